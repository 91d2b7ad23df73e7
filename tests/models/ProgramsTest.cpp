#include "frame/ExecCmd.h"
#include "frame/Global.h"
#include "models/DispersionTables.h"
#include "models/InputDat.h"
#include "models/ModelFolder.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <QDir>
#include <QFile>

using namespace models;

namespace {

class ComputationProgramsTest : public ModelFolderTest {
protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        installPrograms();
    }

    // Runs a program of the program folder there, as the execute step does; its exit code, or
    // -1 when it did not end normally.
    static int run(const char* program) {
        const ExecResult r = ExecCmd(ProgDir + program, {}, ProgDir);
        return r.ending == ExecResult::Ending::Exited ? r.exitCode : -1;
    }

    static QString flattened(const QString& path) {
        return rt::readLines(path).join(QLatin1Char(' ')).simplified();
    }

    void startAfresh() const {
        QDir(OutputDir).removeRecursively();
        QDir().mkpath(OutputDir);
        QFile::remove(ProgDir + "Error.Fil");
    }
};

// Replaces field k (from 1) of a line of fields `width` wide.
void setField(QString& line, int width, int k, const QString& value) {
    line = rt::padRight(line, width * k);
    line.replace(width * (k - 1), width, rt::padLeft(value, width));
}

TEST_F(ComputationProgramsTest, EachFailedCheckStopsPrestepWithItsReasonAndNoResult) {
    const struct {
        const char* what;
        std::function<void(const ComputationProgramsTest&)> arrange;
        QString reason;
    } cases[] = {
        {"no wind file",
         [](const ComputationProgramsTest& t) {
             t.putSample();
             QFile::remove(ProgDir + "INPUT.WND");
         },
         "The wind file INPUT.WND is missing from the program folder."},
        {"direction shares that do not total 1",
         [](const ComputationProgramsTest& t) {
             t.putSample();
             t.putWind([](QStringList& l) { setField(l[2], 6, 1, "0.100"); });
         },
         "INPUT.WND line 3: the shares total 1.0500, not 1."},
        {"class shares of a direction that do not total 1",
         [](const ComputationProgramsTest& t) {
             t.putSample();
             t.putWind([](QStringList& l) { setField(l[20], 10, 7, "0.0099"); });
         },
         "INPUT.WND line 21: the shares total 0.9558, not 1."},
        {"a negative release",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[28], 10, 2, "-3.210E-04"); });
         },
         "Nuclide U-234 (Input.Dat line 28): the release of source 2 is negative (-3.210E-04)."},
        {"a food fraction left blank",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[43], 10, 1, ""); });
         },
         "Input.Dat: the home-grown fraction of vegetables is blank, not a number from 0 to 1."},
        {"a chain section without the time step of its build-up",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { l[l.indexOf("--DecayStep--1")] = "--DecayStep--"; });
         },
         "Input.Dat: the time step of the build-up (after --DecayStep--) is \"\", not a number of "
         "days from 1E-290 to 1E+290."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        c.arrange(*this);

        EXPECT_EQ(run("Prestep"), 1);

        EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil"),
                  QStringList({"Prestep could not complete the run:", c.reason}));
        EXPECT_EQ(outputs(), QStringList({"TORIX.SYN"}));
        const QString synopsis = flattened(OutputDir + "TORIX.SYN");
        EXPECT_TRUE(synopsis.contains("The run did not complete. Prestep could not complete the "
                                      "run: - " +
                                      c.reason))
            << synopsis.toStdString();
        EXPECT_FALSE(QFile::exists(ProgDir + "Prepared.bin"));
    }
}

TEST_F(ComputationProgramsTest, EachProgramGoesOnOnlyFromTheFilesOfThisRun) {
    startAfresh();
    putSample();
    EXPECT_EQ(run("Prestep"), 0);
    EXPECT_EQ(run("Plumex"), 0);
    EXPECT_EQ(run("Summex"), 0);
    EXPECT_EQ(outputs(), QStringList({"TORIX.CHI", "TORIX.CON", "TORIX.FAC", "TORIX.GEN",
                                      "TORIX.SUM", "TORIX.SYN", "TORIX.WEA"}));
    EXPECT_FALSE(QFile::exists(ProgDir + "Error.Fil"));

    // Input.Dat of another run: the prepared input is refused.
    startAfresh();
    putInput(sampleLines(), [](QStringList& l) { l[0].replace(31, 3, "Dec"); });
    EXPECT_EQ(run("Plumex"), 1);
    EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil"),
              QStringList({"Plumex could not complete the run:",
                           "The prepared input of Prestep cannot be used: it belongs to another "
                           "run than Input.Dat (its first line differs); run the programs in "
                           "order, from Prestep."}));
    EXPECT_EQ(outputs(), QStringList({"TORIX.SYN"}));

    // Prestep takes back its prepared input when it fails, so Plumex has none.
    startAfresh();
    QFile::remove(ProgDir + "INPUT.WND");
    EXPECT_EQ(run("Prestep"), 1);
    EXPECT_EQ(run("Plumex"), 1);
    EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil").value(1),
              "The prepared input of Prestep (Prepared.bin) cannot be found: the program before "
              "this one did not complete.");
}

// The wind file's columns count where the wind blows from: a wind only from the north carries
// the releases of every source only into the south sector.
TEST_F(ComputationProgramsTest, AWindOnlyFromTheNorthReachesOnlyTheSouthSector) {
    startAfresh();
    putSample();
    putWind([](QStringList& l) {
        for (int c = 1; c <= 16; ++c)
            setField(l[2], 6, c, c == 1 ? "1.000" : "0.000");
    });
    ASSERT_EQ(run("Prestep"), 0);
    ASSERT_EQ(run("Plumex"), 0);

    QStringList problems;
    const auto tables =
        readDispersionTables(ProgDir + "Dispersion.bin", stampOf(ProgDir + "Input.Dat"), problems);
    ASSERT_TRUE(tables) << problems.join(' ').toStdString();
    const int south = 8;
    for (int i = 0; i < tables->sourceCount(); ++i)
        for (int s = 0; s < 16; ++s)
            for (int n = 0; n < tables->distances.size(); ++n) {
                EXPECT_EQ(tables->undepleted[i].at(s, n) > 0, s == south) << i << " " << s;
                EXPECT_EQ(tables->ofNode(0).deposition[i].at(s, n) > 0, s == south);
            }
}

} // namespace
