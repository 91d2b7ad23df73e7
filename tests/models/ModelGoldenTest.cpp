// Every dataset golden run through Prestep, Plumex and Summex with the shipped sample wind and
// population files: the result files and Error.Fil against
// tests/golden/models/<case>.<extension>, byte for byte, "<ProgDir>" standing for the program
// folder. A dataset the programs refuse is also run completed, as "<case>_completed": with what
// it lacks (distances, a lid, the rings of the sample population file, radon's size) or without
// what they refuse (a negative release, a nuclide without a library row, an air temperature of
// 500 K),
// and asking for every result file, with a chain section where it has none. TORIX_WRITE_GOLDENS=1
// rewrites the goldens from this run.
#include "frame/Global.h"
#include "models/ModelFolder.h"
#include "models/PartsAddUp.h"
#include "models/PreparedInput.h"
#include "models/Programs.h"
#include "models/StampedFile.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "support/GoldenDatasets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString GoldenDir = QStringLiteral(TORIX_GOLDEN_DIR "/models/");

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Individual-run distances and a lid height.
void addDistancesAndLid(QStringList& l) {
    setDistancesAndLid(l, {500, 1000, 2000, 5000, 10000}, 1000);
}

// The library's size of radon-222's gas, which the nuclide blocks leave blank: the save makes
// no chain node of a block without a size, beside other nuclides or alone.
void giveRadonItsSize(QStringList& l) {
    addDistancesAndLid(l);
    const QRegularExpression header(QStringLiteral("^Rn-222 {13}G.*"),
                                    QRegularExpression::CaseInsensitiveOption);
    for (QString& line : l)
        if (header.match(line).hasMatch()) line.replace(20, 10, QStringLiteral("       0.0"));
}

// The distances the editor writes from the sample population file's rings.
void useSamplePopulationRings(QStringList& l) {
    askForEveryFile(l);
    const QStringList sample = rt::readLines(QStringLiteral(":/sample/torix.dat"));
    l[12] = rt::padRight(rt::Left(l[12], 58), 58) + "10";
    for (int i = 13; i <= 15; ++i)
        l[i] = sample[i];
}

const QMap<QString, ModelFolderTest::Edit>& completions() {
    static const QMap<QString, ModelFolderTest::Edit> edits{
        {"chains_cesium", addDistancesAndLid},
        {"chains_unlimited", addDistancesAndLid},
        {"chains_uranium", addDistancesAndLid},
        {"radon_zero", giveRadonItsSize},
        {"individual_momentum",
         [](QStringList& l) {
             dropUnusableNuclide(l);
             askForEveryFile(l);
             addChainSection(l);
         }},
        {"population_buoyant_custom",
         [](QStringList& l) {
             useSamplePopulationRings(l);
             addChainSection(l);
         }},
        {"population_fixed",
         [](QStringList& l) {
             useSamplePopulationRings(l);
             addChainSection(l);
             l[16].replace(10, 10, "    288.16"); // 500 K lies beyond any air temperature
         }},
    };
    return edits;
}

class ModelGoldenTest : public ModelFolderTest {
protected:
    // Every node's parts by origin add up to its line.
    void expectPartsAddUp() const {
        QStringList problems;
        const auto p = models::readPreparedInput(ProgDir + models::PreparedInputFile,
                                                 models::stampOf(ProgDir + "Input.Dat"), problems);
        ASSERT_TRUE(p) << problems.join('\n').toStdString();
        EXPECT_EQ(linesNotAddedUp(p->nodes.nodes, p->input.shortDecaySeconds.value_or(0))
                      .join('\n')
                      .toStdString(),
                  "");
    }

    // Runs the three programs on the dataset and compares (or writes) what they leave.
    void check(const QString& name, const QStringList& dataset, const Edit& edit = {}) {
        SCOPED_TRACE(name.toStdString());
        QDir(OutputDir).removeRecursively();
        QDir().mkpath(OutputDir);
        QFile::remove(ProgDir + "Error.Fil");
        putInput(dataset, edit);
        putWind();
        putPopulation();
        if (models::runPrestep(ProgDir) == 0 && models::runPlumex(ProgDir) == 0) {
            models::runSummex(ProgDir);
            expectPartsAddUp();
        }

        QMap<QString, QByteArray> actual;
        for (const QString& file : outputs())
            actual.insert(name + "." + QFileInfo(file).suffix(), bytesOf(OutputDir + file));
        if (QFile::exists(ProgDir + "Error.Fil"))
            actual.insert(name + ".Error.Fil", bytesOf(ProgDir + "Error.Fil"));
        for (QByteArray& bytes : actual)
            bytes.replace(ProgDir.toLatin1(), "<ProgDir>");

        const QStringList golden =
            QDir(GoldenDir).entryList({name + ".*"}, QDir::Files, QDir::Name);
        if (qEnvironmentVariableIntValue("TORIX_WRITE_GOLDENS") == 1) {
            for (const QString& stale : golden)
                QFile::remove(GoldenDir + stale);
            for (auto it = actual.cbegin(); it != actual.cend(); ++it) {
                QFile out(GoldenDir + it.key());
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(it.value());
            }
            return;
        }
        EXPECT_EQ(QStringList(actual.keys()), golden);
        for (auto it = actual.cbegin(); it != actual.cend(); ++it)
            EXPECT_TRUE(it.value() == bytesOf(GoldenDir + it.key())) << it.key().toStdString();
    }
};

TEST_F(ModelGoldenTest, EveryDatasetGoldenAsItIsAndCompleted) {
    const QStringList datasets =
        QDir(QStringLiteral(TORIX_GOLDEN_DIR)).entryList({"*.dat"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(datasets.isEmpty());
    for (const QString& file : datasets) {
        const QString name = QFileInfo(file).completeBaseName();
        const QStringList lines = datasetLines(QStringLiteral(TORIX_GOLDEN_DIR "/") + file);
        check(name, lines);
        if (completions().contains(name)) check(name + "_completed", lines, completions()[name]);
    }
}

} // namespace
