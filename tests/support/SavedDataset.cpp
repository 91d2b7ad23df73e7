#include "support/SavedDataset.h"

#include "database/DE.h"
#include "datasets/ChainLookup.h"
#include "datasets/ChainProgress.h"
#include "datasets/DatasetValues.h"
#include "datasets/DatasetWriter.h"
#include "datasets/Ingrowth.h"
#include "frame/Global.h"
#include "runtime/TextFile.h"

QStringList savedDataset(DatasetValues values, const QString& path) {
    DE de(DataDir);
    DecayChainLookup lookup;
    ChainProgress quiet;
    rt::LineWriter out(path, rt::LineWriter::Output);
    writeDataset(out, values, de, chainSectionWriter(values, de, lookup, quiet));
    out.commit();
    return rt::readLines(path);
}

NuclideRow nuclideRow(const QString& name, const QString& size, const QString& type,
                      const QString& form, const std::array<QString, 6>& rates) {
    return NuclideRow{name, rates, size, QStringLiteral("0"), type, form};
}
