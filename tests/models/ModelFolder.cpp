/*
 * Fixture helpers that stage a program folder for the model tests. They write Input.Dat, INPUT.WND
 * and INPUT.POP from golden or sample files, each optionally edited first, then run the prestep,
 * Plumex and Summex programs and read back what those programs hand on. Every file is written with
 * CRLF line ends as Latin-1. When a program refuses its input, the test gets a failure carrying
 * the text of Error.Fil.
 */
#include "models/ModelFolder.h"

#include "decay/DecayData.h"
#include "frame/Global.h"
#include "models/ChainNodeChecks.h"
#include "models/CoefficientTables.h"
#include "models/InputDat.h"
#include "models/NuclideLibrary.h"
#include "models/Programs.h"
#include "runtime/TextFile.h"
#include "support/SavedDataset.h"

#include <QDir>
#include <QFile>

QStringList ModelFolderTest::datasetLines(const QString& path) {
    QStringList lines = rt::readLines(path);
    for (QString& line : lines)
        line.replace(QStringLiteral("<ProgDir>"), ProgDir);
    return lines;
}

QStringList ModelFolderTest::sampleLines() {
    QStringList lines = datasetLines(QStringLiteral(":/sample/torix.dat"));
    lines[46] = QStringLiteral("T         T         T         T");
    return lines;
}

void ModelFolderTest::writeLines(const QString& path, const QStringList& lines) {
    QFile file(path);
    // A fatal assertion in a helper returns only from the helper, so the calling test goes on even
    // when the file could not be opened.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    // A CRLF is also appended after the joined lines, so the last line is ended like the others.
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

void ModelFolderTest::putInput(QStringList lines, const Edit& edit) const {
    // The lines are a copy, so the edit never changes the caller's list.
    if (edit) edit(lines);
    writeLines(ProgDir + "Input.Dat", lines);
}

void ModelFolderTest::putWind(const Edit& edit) const {
    QStringList lines = rt::readLines(WndFilesDir + "RURALWND.WND");
    if (edit) edit(lines);
    writeLines(ProgDir + "INPUT.WND", lines);
}

void ModelFolderTest::putPopulation() const {
    // QFile::copy does not overwrite an existing file, so the INPUT.POP left by an earlier test is
    // removed first.
    QFile::remove(ProgDir + "INPUT.POP");
    ASSERT_TRUE(QFile::copy(PopFilesDir + "RURALPOP.POP", ProgDir + "INPUT.POP"));
}

void ModelFolderTest::putSample(const Edit& edit) const {
    putInput(sampleLines(), edit);
    putWind();
    putPopulation();
}

std::optional<ModelFolderTest::HandedOn> ModelFolderTest::runSampleToSummex() const {
    putSample();
    return runToSummex();
}

RunValues ModelFolderTest::runSaved(const DatasetValues& values) const {
    // The output folder is emptied and recreated, so readRunValues sees only this run's files.
    QDir(OutputDir).removeRecursively();
    QDir().mkpath(OutputDir);
    putInput(savedDataset(values, ProgDir + "saved.dat"));
    // The three programs run in order, and the first nonzero status skips the rest. The failure
    // then carries Error.Fil, and an empty RunValues is returned.
    if (models::runPrestep(ProgDir) != 0 || models::runPlumex(ProgDir) != 0 ||
        models::runSummex(ProgDir) != 0) {
        ADD_FAILURE() << rt::readLines(ProgDir + "Error.Fil").join('\n').toStdString();
        return {};
    }
    return readRunValues(OutputDir, DatasetPrefix);
}

std::optional<ModelFolderTest::HandedOn> ModelFolderTest::runToSummex() const {
    if (models::runPrestep(ProgDir) != 0 || models::runPlumex(ProgDir) != 0) {
        ADD_FAILURE() << "the input was refused: "
                      << rt::readLines(ProgDir + "Error.Fil").join('\n').toStdString();
        return std::nullopt;
    }
    QStringList problems;
    // Both hand-on files are read against the stamp of the current Input.Dat.
    const QString stamp = models::stampOf(ProgDir + "Input.Dat");
    auto p = models::readPreparedInput(ProgDir + models::PreparedInputFile, stamp, problems);
    auto t = models::readDispersionTables(ProgDir + models::DispersionTablesFile, stamp, problems);
    // If either file fails to read, the problems gathered from both readers are reported together.
    if (!p || !t) {
        ADD_FAILURE() << problems.join('\n').toStdString();
        return std::nullopt;
    }
    return HandedOn{std::move(*p), std::move(*t)};
}

models::NodeTable ModelFolderTest::nodeTableOf(const models::InputDat& input,
                                               QStringList& problems) {
    const models::NuclideLibrary library = models::NuclideLibrary::read(ProgDir, problems);
    const auto expected = models::expectedChainSectionOf(
        input, DecayData::read(ProgDir + "DecayData.csv"), library, problems);
    const models::CoefficientTables tables = models::CoefficientTables::read(ProgDir, problems);
    // Without an expected chain section, the node table is built from nothing and an empty
    // NodeTable is returned.
    return expected ? models::nodeTableOf(input, *expected, tables) : models::NodeTable();
}

QStringList ModelFolderTest::outputs() const {
    // Only files are listed, sorted by name; subfolders are left out.
    return QDir(OutputDir).entryList(QDir::Files, QDir::Name);
}
