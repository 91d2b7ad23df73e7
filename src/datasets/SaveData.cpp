#include "datasets/SaveData.h"

#include "datasets/DatasetWriter.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

bool SaveData(const QString& path, DatasetValues& values, DE& de) {
    rt::LineWriter out(rt::Trim(path), rt::LineWriter::Output);
    writeDataset(out, values, de);
    out.commit();
    return true;
}
