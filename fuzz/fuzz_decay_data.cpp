// The decay-chain finder on arbitrary decay data files in the program folder, asked for the chain
// of each of the file's first parents, whole and cut to three members. Oracles: a chain starts
// with the nuclide asked for, holds each member once and no more members than asked, and fills
// only its own part of the branching matrix, with fractions from 0 to 1 that add up to at most 1
// for each member; a refusal names the file.

#include "DecayChainFinder.h"
#include "FuzzCheck.h"
#include "FuzzProgramFolder.h"
#include "decay/DecayData.h"
#include "frame/Global.h"
#include "runtime/Csv.h"
#include "runtime/RuntimeError.h"

#include <QSet>

#include <cstdint>

namespace {

constexpr double Untouched = -7;

// `named`: no name of the file holds a comma, so the joined chain splits into its members.
void checkChain(const QString& nuclide, const QString& folder, int size, bool named) {
    BranchingMatrix matrix;
    for (auto& row : matrix)
        row.fill(Untouched);
    const QString chain = createDecayChainFinder()->findChain(nuclide, folder, size, matrix);
    if (!named) return;
    const QStringList members = chain.split(u',');
    FUZZ_CHECK(members.size() <= size);
    FUZZ_CHECK(members[0].trimmed().toLower() == nuclide.trimmed().toLower());
    QSet<QString> distinct;
    for (const QString& m : members)
        distinct.insert(m.toLower());
    FUZZ_CHECK(distinct.size() == members.size());
    for (size_t i = 0; i < matrix.size(); ++i) {
        double sum = 0;
        for (size_t j = 0; j < matrix.size(); ++j) {
            if (i >= size_t(members.size()) || j >= size_t(members.size())) {
                FUZZ_CHECK(matrix[i][j] == Untouched);
            } else if (matrix[i][j] != Untouched) {
                FUZZ_CHECK(matrix[i][j] >= 0 && matrix[i][j] <= 1);
                sum += matrix[i][j];
            }
        }
        FUZZ_CHECK(sum <= 1 + DecayData::BranchingTolerance);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::startInput();
    const QString path = ProgDir + QStringLiteral("DecayData.csv");
    fuzz::put(path, fuzz::bytesOf(data, size));

    const QList<QStringList> records = readCsvFile(path);
    bool named = true;
    for (const QStringList& record : records)
        named = named && !record.value(0).contains(u',') && !record.value(1).contains(u',');
    QStringList parents;
    for (const QStringList& record : records.mid(1, 3))
        parents << record.value(0);
    try {
        for (const QString& parent : parents) {
            checkChain(parent, ProgDir, 25, named);
            checkChain(parent, ProgDir, 3, named);
        }
    } catch (const RuntimeError& e) { // decay data the finder refuses, with the file named
        FUZZ_CHECK(e.description().startsWith(QStringLiteral("DecayData.csv")));
    }
    return 0;
}
