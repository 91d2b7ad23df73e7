#include "DecayChainFinder.h"

#include "decay/DecayData.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>

#include <algorithm>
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
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found: ") + path);
    const QByteArray content = file.readAll();
    if (!cache || cache->content != content)
        cache = Cached{content, DecayData::parse(content, QFileInfo(path).fileName())};
    return cache->data;
}

class FileDecayChainFinder : public DecayChainFinder {
public:
    QString findChain(const QString& nuclide, const QString& progDir, int size,
                      BranchingMatrix& matrix) override {
        const DecayData& data = decayData(progDir);
        const QString start = nuclide.trimmed().toLower();
        if (!data.holds(start)) return nuclide;

        // Every nuclide the start decays into, in the order they are first reached.
        QStringList members{start};
        for (qsizetype i = 0; i < members.size(); ++i)
            for (const DecayData::Branch& b : data.branchesOf(members[i]))
                if (!members.contains(b.daughter.toLower())) members << b.daughter.toLower();

        // Parents before progeny: a member is placed once all of its parents in the chain
        // are placed; among the ready ones the first reached goes first.
        QHash<QString, int> parentsLeft;
        for (const QString& m : std::as_const(members))
            for (const DecayData::Branch& b : data.branchesOf(m))
                ++parentsLeft[b.daughter.toLower()];
        // A member that decays back into the start (or into itself) is placed once all the same.
        QStringList order;
        QStringList ready{start};
        while (!ready.isEmpty()) {
            std::sort(ready.begin(), ready.end(), [&](const QString& a, const QString& b) {
                return members.indexOf(a) < members.indexOf(b);
            });
            const QString next = ready.takeFirst();
            order << next;
            for (const DecayData::Branch& b : data.branchesOf(next)) {
                const QString daughter = b.daughter.toLower();
                if (--parentsLeft[daughter] == 0 && !order.contains(daughter)) ready << daughter;
            }
        }

        const int count = std::clamp(int(order.size()), 1, std::clamp(size, 1, 25));
        order = order.mid(0, count);
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names << data.spelling(order[i]);
            for (const DecayData::Branch& b : data.branchesOf(order[i])) {
                const int j = int(order.indexOf(b.daughter.toLower()));
                if (j >= 0) matrix[i][j] = b.fraction;
            }
        }
        return names.join(QLatin1Char(','));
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
