#include "DecayChainFinder.h"

#include "decay/DecayData.h"
#include "runtime/Csv.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"

#include <QFileInfo>

#include <optional>

namespace {

// The data is parsed once and kept while the file's bytes stay the same: a dataset save asks for
// a chain for every nuclide and source. The bytes, not the file's size and time, tell a change,
// as a file rewritten within the clock's resolution keeps both.
const DecayData& decayData(const QString& progDir) {
    struct Cached {
        QByteArray content;
        DecayData data;
    };
    static std::optional<Cached> cache;
    const QString path = rt::resolveCase(progDir + QStringLiteral("DecayData.csv"));
    const QByteArray content = readCsvBytes(path);
    if (!cache || cache->content != content) {
        DecayData data = DecayData::parse(content, QFileInfo(path).fileName());
        // The file ships whole: one cut to its header would have every save write its chains
        // without a member.
        if (data.isEmpty())
            throw RuntimeError(ErrNo::TypeMismatch,
                               QFileInfo(path).fileName() +
                                   QStringLiteral(" holds its header line and no row: the "
                                                  "program folder's copy is damaged"));
        cache = Cached{content, std::move(data)};
    }
    return cache->data;
}

class FileDecayChainFinder : public DecayChainFinder {
public:
    QString findChain(const QString& nuclide, const QString& progDir, int size,
                      BranchingMatrix& matrix) override {
        const DecayData::Chain chain = decayData(progDir).chainOf(nuclide, size);
        for (int i = 0; i < chain.members.size(); ++i)
            for (int j = 0; j < chain.members.size(); ++j)
                matrix[i][j] = chain.fractions[i][j];
        return chain.members.join(QLatin1Char(','));
    }
};

DecayChainFinderFactory& factory() {
    static DecayChainFinderFactory f;
    return f;
}

} // namespace

std::unique_ptr<DecayChainFinder> createDecayChainFinder() {
    if (factory()) return factory()();
    return std::make_unique<FileDecayChainFinder>();
}

void setDecayChainFinderFactory(DecayChainFinderFactory f) {
    factory() = std::move(f);
}
