#include "filesafety/WatchedFifo.h"
#include "frame/ExecCmd.h"
#include "frame/Global.h"
#include "models/DispersionTables.h"
#include "models/InputDat.h"
#include "models/ModelFolder.h"
#include "models/PreparedInput.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include <unistd.h>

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
    static int run(const char* program, const QStringList& arguments = {}) {
        const ExecResult r = ExecCmd(ProgDir + program, arguments, ProgDir);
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

// Replaces `from` by `to` in line `line` (from 1) of the program folder's file `name`.
void editProgramFile(const char* name, int line, const QString& from, const QString& to) {
    QStringList lines = rt::readLines(ProgDir + name);
    ASSERT_TRUE(lines[line - 1].contains(from)) << lines[line - 1].toStdString();
    lines[line - 1].replace(from, to);
    ModelFolderTest::writeLines(ProgDir + name, lines);
}

// Problems name the user's files: the sample dataset TORIX.dat and the wind and population
// files its lines 3 and 4 name, not the copies Input.Dat, INPUT.WND and INPUT.POP.
TEST_F(ComputationProgramsTest, EachFailedCheckStopsPrestepWithItsReasonAndNoResult) {
    const QString tables = rt::readLines(ProgDir + "InhalationCoefficients.csv").join("\n");
    const QString windMend = " Mend the wind file: make it anew from its STAR file with \"Create "
                             "Wind File For TORIX-PC\" of the Stability Array/Wind File Generator, "
                             "or correct the value in a text editor.";
    const struct {
        const char* what;
        std::function<void(const ComputationProgramsTest&)> arrange;
        QStringList reasons;
    } cases[] = {
        {"no wind file",
         [](const ComputationProgramsTest& t) {
             t.putSample();
             QFile::remove(ProgDir + "INPUT.WND");
         },
         {"The wind file RURALWND.WND (TORIX.dat line 3) is missing: the program folder holds "
          "no copy of it as INPUT.WND."}},
        {"direction shares that do not total 1",
         [](const ComputationProgramsTest& t) {
             t.putSample();
             t.putWind([](QStringList& l) { setField(l[2], 6, 1, "0.100"); });
         },
         {"RURALWND.WND line 3: the shares total 1.0500, not 1." + windMend}},
        {"class shares of a direction that do not total 1",
         [](const ComputationProgramsTest& t) {
             t.putSample();
             t.putWind([](QStringList& l) { setField(l[20], 10, 7, "0.0099"); });
         },
         {"RURALWND.WND line 21: the shares total 0.9558, not 1." + windMend}},
        {"a wind speed too large for a number",
         [](const ComputationProgramsTest& t) {
             t.putSample();
             t.putWind([](QStringList& l) { setField(l[3], 5, 1, "1e400"); });
         },
         {"RURALWND.WND line 4: speed 1 is \"1e400\" and not a number."}},
        // The save computes the chain section from it: U-234's node is negative as well.
        {"a wind speed of 1D300",
         [](const ComputationProgramsTest& t) {
             t.putSample();
             t.putWind([](QStringList& l) { setField(l[3], 5, 1, "1D300"); });
         },
         {"RURALWND.WND line 4: speed 1 is 1E+300, not a number from 0 to 150 m/s." + windMend}},
        {"a negative release",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) {
                 setField(l[28], 10, 2, "-3.210E-04");
                 setField(l[137], 10, 2, "-3.210E-04");
                 setField(l[138], 10, 2, "-1.388E-02");
             });
         },
         {"Nuclide U-234 (TORIX.dat line 29): the release of source 2 is negative (-3.210E-04); "
          "the chain section's activities of source 2 follow from it. Mend it in the editor: "
          "Nuclide Data tab, source tab 2, column \"Rel. Rate (Ci/yr)\" of U-234."}},
        {"a release too large to compute with",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[28], 10, 1, "9.999E+299"); });
         },
         {"Nuclide U-234 (TORIX.dat line 29): the release of source 1 is 9.999E+299, above "
          "1E+20 Ci/y, beyond any real release. Mend it in the editor: Nuclide Data tab, source "
          "tab 1, column \"Rel. Rate (Ci/yr)\" of U-234."}},
        {"a transfer factor with a typo",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[42], 10, 5, "4.500e-O8"); });
         },
         {"Nuclide U-238 (TORIX.dat line 43): the milk transfer factor F_m is \"4.500e-O8\", not "
          "a number."}},
        // Each source field the general data prints is bounded, whatever the plume type.
        {"a stack diameter of 1D300",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[19], 10, 2, "1D300"); });
         },
         {"TORIX.dat line 20: the diameter of source 1 is 1D300, not a number from 0 to 100 m. "
          "Mend it in the editor: Source Data tab, box \"Diameter (m)\" of source 1."}},
        {"a heat release of -1E+300 that the momentum plume does not use",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[20], 10, 4, "-1E+300"); });
         },
         {"TORIX.dat line 21: the heat release of source 2 is -1E+300, not a number from 0 to "
          "1E+12 cal/s. Mend it in the editor: Source Data tab, plume box of source 2 with the "
          "plume Buoyant."}},
        {"an area source of 1E+09 m2",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) {
                 l[12][19] = '1';
                 setField(l[19], 10, 2, "1.000E+09");
             });
         },
         {"TORIX.dat line 20: the area of source 1 is 1.000E+09, not a number from 0 to 1E+08 "
          "m2. Mend it in the editor: Source Data tab, box \"Area (m2)\" of source 1."}},
        // Quoted as the file holds it: "3.500E+02" would read as the bound itself.
        {"an air temperature just above 350 K",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[16], 10, 2, "350.01"); });
         },
         {"TORIX.dat line 17: the air temperature is 350.01, not a number from 180 to 350 K. "
          "Mend it in the editor: Met Data tab, box \"Annual Ambient\" (200 or less is taken "
          "as Celsius)."}},
        {"an air temperature of 15 typed into the file as if Celsius",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[16], 10, 2, "15"); });
         },
         {"TORIX.dat line 17: the air temperature is 15, not a number from 180 to 350 K. Mend it "
          "in the editor: Met Data tab, box \"Annual Ambient\" (200 or less is taken as "
          "Celsius)."}},
        // A column shift: the library's 5.480e-05 per day reads 5.48 per day.
        {"a surface removal constant of 5.48 per day",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[61], 10, 6, "5.480e+00"); });
         },
         {"Nuclide U-235 (TORIX.dat line 62): the surface removal constant LAMSUR is 5.480e+00, "
          "not a number from 0 to 1 1/d. Open the dataset in the editor and save it, which "
          "writes the library's value."}},
        {"a particulate's surface removal constant left blank",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[61], 10, 6, ""); });
         },
         {"Nuclide U-235 (TORIX.dat line 62 of the chain section; its nuclide block at line 32) "
          "lacks a value for: LAMSUR (is it in the nuclide library?). A particulate (type M) needs "
          "its surface removal constant LAMSUR: open "
          "the dataset in the editor and save it, which writes the library's value."}},
        {"a scavenging coefficient of 8.9 per second",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[64], 10, 1, "8.900e+00"); });
         },
         {"Nuclide U-235 (TORIX.dat line 65): the scavenging coefficient is 8.900e+00, not a "
          "number from 0 to 0.01 1/s. Open the dataset in the editor and save it, which writes "
          "the library's value."}},
        {"a decay constant of 1E+300 per day",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[70], 10, 7, "1.000E+300"); });
         },
         {"Nuclide Th-231 (TORIX.dat line 71): the decay constant is 1.000E+300, not a number "
          "from 0 to 1E+12 1/d. Open the dataset in the editor and save it, which writes the "
          "library's value."}},
        {"two node names of the chain section swapped",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) {
                 l[66].replace(0, 8, "Th-234  ");
                 l[121].replace(0, 8, "Th-231  ");
             });
         },
         {"TORIX.dat line 67: chain node 2 (Th-234) is no nuclide of the nuclide blocks and no "
          "daughter, by the decay data, of a node before it: the chain section does not follow "
          "from the nuclide blocks. Open the dataset in the editor and save it: the save writes "
          "the chain section from the nuclide blocks."}},
        {"a doubled line of activities after the short decay time",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[117], 10, 1, "4.760E-04"); });
         },
         {"TORIX.dat line 118: chain node 12 (U-238) has 4.760E-04 as its activity after the "
          "short decay time from source 1, where the save computes 2.380E-04 from the releases "
          "of nuclide block U-238 (line 41): the chain section does not follow node by node "
          "from the nuclide blocks. Open the dataset in the editor and save it: the save writes "
          "the chain section from the nuclide blocks."}},
        // The editor shows no box for it and writes what it read.
        {"a short decay time of two years",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { l[11] = "100.0000,63115200"; });
         },
         {"TORIX.dat line 12: the short decay time is 63115200 s, not a number of seconds from 0 "
          "to one year (31557600 s). The editor shows no box for it: mend the number after the "
          "comma on this line of the dataset file (a new dataset has 500), then open the "
          "dataset in the editor and save it, which computes the chain section anew."}},
        // The members formed in the air would never leave the stack.
        {"a short decay time of 0 with chain members",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { l[11] = "100.0000,0.0000"; });
         },
         {"TORIX.dat line 12: the short decay time is 0 s, so the chain members that the "
          "releases form in the air would leave the stack without activity and never grow in "
          "flight. Mend the number after the comma on this line of the dataset file (a new "
          "dataset has 500), then open the dataset in the editor and save it, which computes "
          "the chain section anew."}},
        {"a short decay time left blank with chain members",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { l[11] = "100.0000,"; });
         },
         {"TORIX.dat line 12: the short decay time is blank, so the chain members that the "
          "releases form in the air would leave the stack without activity and never grow in "
          "flight. Write the number of seconds after the comma on this line of the dataset file "
          "(a new dataset has 500), then open the dataset in the editor and save it, which "
          "computes the chain section anew."}},
        {"a food fraction left blank",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[43], 10, 1, ""); });
         },
         {"TORIX.dat: the home-grown fraction of vegetables is blank, not a number from 0 to "
          "1. Mend it in the editor: Agri. Data tab, box \"Fraction home produced:\" under "
          "\"Vegetable\" (with the scenario Entered)."}},
        {"a chain section without the time step of its build-up",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { l[l.indexOf("--DecayStep--1")] = "--DecayStep--"; });
         },
         {"TORIX.dat: the time step of the build-up (after --DecayStep--) is \"\", not a number "
          "of days from 1E-290 to 1E+290. Mend it in the editor: Nuclide Data tab, box \"Time "
          "Step Days\"."}},
        // A digit typed into the field pushes its exponent out: " 3.5000e-0" reads as 3.5 Sv/Bq.
        {"a dose coefficient shifted by one column",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[27], 10, 4, "3.5000e-0"); });
         },
         {"Nuclide U-234 (TORIX.dat line 28): the inhalation dose coefficient is 3.5000e-0, not "
          "a number from 0 to 0.001 Sv/Bq. Open the dataset in the editor and save it, which "
          "writes the library's value."}},
        // As the save writes a lid too long for its five columns: the line shifts.
        {"a lid of 1E-300 m",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { l[16] = "     1E-300" + l[16].mid(10); });
         },
         {"TORIX.dat line 17: the air temperature is \"0    283.1\", not a number.",
          "TORIX.dat line 17: the precipitation is \"6     89.0\", not a number.",
          "TORIX.dat line 17: the absolute humidity is \"0      8.0\", not a number."}},
        {"a stack higher than 1000 m",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[20], 10, 1, "1500.00"); });
         },
         {"TORIX.dat line 21: the height of source 2 is 1500.00, not a number from 0 to 1000 m. "
          "Mend it in the editor: Source Data tab, box \"Height (m)\" of source 2."}},
        {"a distance beyond 200 km",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { l[14].replace(14, 6, "250000"); });
             t.putPopulation();
         },
         {"TORIX.dat line 15: distance 10 is 250000, not a number from 1 to 200000 m. The save "
          "writes it as the midpoint of ring 10 of the population file chosen on the editor's "
          "Run Options tab.",
          "RURALPOP.POP: distance 10 of the dataset (250000 m) is not the midpoint of ring 10 "
          "(60000 m): the dataset was not saved with this population file."}},
        {"a deposition velocity above 1 m/s",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { setField(l[29], 10, 2, "1.5"); });
         },
         {"Nuclide U-234 (TORIX.dat line 30): the deposition velocity VD is 1.5, not a number "
          "from 0 to 1 m/s. Open the dataset in the editor and save it, which writes the "
          "library's value."}},
        {"a negative coefficient in the program folder's table",
         [](const ComputationProgramsTest& t) {
             t.putSample();
             editProgramFile("InhalationCoefficients.csv", 3, "4.5E-11", "-4.5E-11");
         },
         {"The dose coefficient table InhalationCoefficients.csv line 3: the inhalation dose "
          "coefficient of H-3 type M is -4.5E-11, not a number from 0 to 0.001 Sv/Bq."}},
        {"a chain section cut short",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { l.remove(158, 3); });
         },
         {"TORIX.dat line 61: the node count 20 needs 100 lines of chain nodes; the chain "
          "section holds 97: it is cut short or damaged. Open the dataset in the editor and "
          "save it: the save writes these sections whole."}},
        {"a dataset cut short after its element blocks",
         [](const ComputationProgramsTest& t) {
             t.putSample([](QStringList& l) { l = l.mid(0, 60); });
         },
         {"TORIX.dat holds no chain section after its element blocks (the nodes of the decay "
          "chains with their releases): it was cut short or not written by the save, and "
          "without it the progeny's doses would be left out. Open the dataset in the editor "
          "and save it."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        writeLines(ProgDir + "InhalationCoefficients.csv", tables.split('\n'));
        c.arrange(*this);

        EXPECT_EQ(run("Prestep"), 1);

        EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil").join('\n').toStdString(),
                  ("Prestep could not complete the run:\n" + c.reasons.join('\n')).toStdString());
        EXPECT_EQ(outputs(), QStringList({"TORIX.SYN"}));
        const QString synopsis = flattened(OutputDir + "TORIX.SYN");
        EXPECT_TRUE(synopsis.contains("The run did not complete. Prestep could not complete the "
                                      "run: - " +
                                      c.reasons[0].simplified()))
            << synopsis.toStdString();
        EXPECT_FALSE(QFile::exists(ProgDir + "Prepared.bin"));
    }
}

// The execute step names the dataset's file as Prestep's one argument: problems name it so.
TEST_F(ComputationProgramsTest, PrestepNamesTheDatasetByTheFileItIsGiven) {
    startAfresh();
    putSample([](QStringList& l) { setField(l[28], 10, 2, "-3.210E-04"); });
    QFile::remove(ProgDir + "INPUT.WND");

    EXPECT_EQ(run("Prestep", {"Datasets/torix.dat"}), 1);

    EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil"),
              QStringList({"Prestep could not complete the run:",
                           "The wind file RURALWND.WND (Datasets/torix.dat line 3) is missing: "
                           "the program folder holds no copy of it as INPUT.WND.",
                           "Nuclide U-234 (Datasets/torix.dat line 29): the release of source 2 "
                           "is negative (-3.210E-04). Mend it in the editor: Nuclide Data tab, "
                           "source tab 2, column \"Rel. Rate (Ci/yr)\" of U-234."}));
}

// Where Error.Fil cannot be written the program still fails, and says why on the standard error.
TEST_F(ComputationProgramsTest, AProgramThatCannotWriteErrorFilSaysWhyOnTheStandardError) {
    startAfresh();
    putSample([](QStringList& l) { setField(l[28], 10, 2, "-3.210E-04"); });
    const ReadOnlyFolder readOnly(ProgDir);
    if (!readOnly.isActive()) GTEST_SKIP() << "the program folder cannot be made read-only here";

    QProcess prestep;
    prestep.setWorkingDirectory(ProgDir);
    prestep.start(ProgDir + "Prestep", {});
    ASSERT_TRUE(prestep.waitForFinished(-1));

    EXPECT_EQ(prestep.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(prestep.exitCode(), 1);
    const QStringList said =
        QString::fromLocal8Bit(prestep.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(said.size(), 3) << said.join('\n').toStdString();
    EXPECT_EQ(said[0], "Prestep could not complete the run:");
    EXPECT_TRUE(said[1].startsWith("Nuclide U-234 (TORIX.dat line 29): the release of source 2"));
    // Root is kept out by the folder's immutable mark, a user by its permissions.
    EXPECT_TRUE(said[2].startsWith(ProgDir + "Error.Fil cannot be written: " +
                                   (::geteuid() == 0 ? "its folder " : "the folder ")))
        << said[2].toStdString();
    EXPECT_FALSE(QFile::exists(ProgDir + "Error.Fil"));
}

// The prefix names the result files: one that is not a plain name is refused, and the failure
// writes no synopsis by it.
TEST_F(ComputationProgramsTest, APrefixThatIsNoPlainNameIsRefusedWithoutASynopsis) {
    startAfresh();
    putSample([](QStringList& l) { l[1] = "Sample Facility               sub/TORIX."; });
    QDir().mkpath(OutputDir + "sub");

    EXPECT_EQ(run("Prestep"), 1);

    EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil").join('\n').toStdString(),
              "Prestep could not complete the run:\nInput.Dat line 2: the prefix \"sub/TORIX\" is "
              "not 1 to 8 letters, digits or underscores, so it cannot name the result files.");
    EXPECT_TRUE(QDir(OutputDir + "sub").isEmpty());
}

// Replaces in the file every double `from` by `to`, as the file holds it (QDataStream's
// big-endian numbers, or a table's values in the machine's order), and leaves its checksum as
// it was: a value changed within its bounds after its writer sealed the file.
void changeInPlace(const QString& path, double from, double to, bool bigEndian) {
    const auto bytesOf = [&](double value) {
        if (bigEndian) value = qToBigEndian(value);
        return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
    };
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    ASSERT_TRUE(bytes.contains(bytesOf(from))) << from;
    bytes.replace(bytesOf(from), bytesOf(to));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Plumex and Summex check what they are handed before they use it: a file whose content does
// not match the checksum its writer sealed it with, even where a value changed within its
// bounds, and one written anew (checksum and all) with values that are not finite or out of
// bounds, are refused with the field named.
TEST_F(ComputationProgramsTest, AHandOnFileThatDoesNotMatchWhatItsWriterWroteIsRefused) {
    const QString stampPath = ProgDir + "Input.Dat";
    const auto readPrepared = [&] {
        QStringList problems;
        auto prepared = readPreparedInput(ProgDir + "Prepared.bin", stampOf(stampPath), problems);
        EXPECT_TRUE(prepared) << problems.join(' ').toStdString();
        return prepared.value_or(PreparedInput());
    };
    const auto readTables = [&] {
        QStringList problems;
        auto tables =
            readDispersionTables(ProgDir + "Dispersion.bin", stampOf(stampPath), problems);
        EXPECT_TRUE(tables) << problems.join(' ').toStdString();
        return tables.value_or(DispersionTables());
    };
    const auto editPrepared = [&](const std::function<void(PreparedInput&)>& edit) {
        PreparedInput prepared = readPrepared();
        edit(prepared);
        writePreparedInput(ProgDir + "Prepared.bin", prepared);
    };
    const auto editTables = [&](const std::function<void(DispersionTables&)>& edit) {
        DispersionTables tables = readTables();
        edit(tables);
        writeDispersionTables(ProgDir + "Dispersion.bin", readPrepared().stamp, tables);
    };
    const auto notWritten = [](const char* file, const char* writer) {
        return QStringLiteral("%1 cannot be used, as its content does not match what %2 wrote "
                              "(its checksum differs): run the programs again from Prestep.")
            .arg(QLatin1String(file), QLatin1String(writer));
    };
    const QString preparedCannot = "The prepared input of Prestep (Prepared.bin) cannot be used, "
                                   "as its content does not match what Prestep wrote (run the "
                                   "programs again from Prestep): ";
    const QString tablesCannot = "The dispersion tables of Plumex (Dispersion.bin) cannot be "
                                 "used, as its content does not match what Plumex wrote (run the "
                                 "programs again from Prestep): ";
    const struct {
        const char* what;
        const char* program; // the one that refuses
        std::function<void()> damage;
        QString reason;
    } cases[] = {
        {"cut short", "Plumex",
         [&] {
             QFile file(ProgDir + "Prepared.bin");
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.resize(file.size() / 2);
         },
         notWritten("The prepared input of Prestep (Prepared.bin)", "Prestep")},
        // Within every bound: a decay constant of 0 doubled a dose.
        {"a decay constant made 0", "Plumex",
         [&] {
             changeInPlace(ProgDir + "Prepared.bin", readPrepared().nodes.nodes[1].decayConstant, 0,
                           true);
         },
         notWritten("The prepared input of Prestep (Prepared.bin)", "Prestep")},
        // Within the bound of 1E+05: a D/Q of 3.5E-11 made 2E+04 gave 3.2E+05 Sv/y.
        {"a D/Q made 2E+04", "Summex",
         [&] {
             const DispersionTables tables = readTables();
             const std::vector<double>& dq = tables.depleted[0].deposition[0].values;
             changeInPlace(ProgDir + "Dispersion.bin", *std::max_element(dq.begin(), dq.end()), 2e4,
                           false);
         },
         notWritten("The dispersion tables of Plumex (Dispersion.bin)", "Plumex")},
        {"a distance that is not a number", "Plumex",
         [&] { editPrepared([](PreparedInput& p) { p.distances[2] = std::nan(""); }); },
         preparedCannot + "its distance 3 is undefined (NaN), not a number from 1 to 200000 m."},
        {"a negative decay constant", "Plumex",
         [&] { editPrepared([](PreparedInput& p) { p.nodes.nodes[1].decayConstant = -1; }); },
         preparedCannot + "its decay constant of node 2 (Th-231) is -86400, not a number from 0 "
                          "to 1E+12 1/d."},
        {"a release of 1E+200", "Plumex",
         [&] { editPrepared([](PreparedInput& p) { p.nodes.nodes[0].release[0] = 1e200; }); },
         preparedCannot + "its release of node 1 (U-235), source 1 is 1E+200, not a number from "
                          "0 to 1E+20 Ci/y."},
        // A byte of the text damaged: the results would print "P????culate".
        {"a chemical form that no line of the input holds", "Plumex",
         [&] {
             editPrepared([](PreparedInput& p) {
                 p.nodes.nodes[5].chemicalForm.replace(1, 4, QString(4, QChar(0x4E00)));
             });
         },
         preparedCannot +
             "its text \"P????culate\" holds the character U+4E00, which no line of "
             "the input holds.\n" +
             preparedCannot +
             "its chemical form of node 6 (Fr-223) is \"P????culate\", not its "
             "input's \"Particulate\"."},
        {"a lid of 1E-300 m", "Plumex",
         [&] { editPrepared([](PreparedInput& p) { p.input.lidHeight = 1e-300; }); },
         preparedCannot + "TORIX.dat line 17: the lid height is 1E-300; the wind file's classes "
                          "A to D need one of 10 m or more. Mend it in the editor: Met Data tab, "
                          "box \"Height of Lid\"."},
        {"a parent that is no node", "Plumex",
         [&] {
             editPrepared([](PreparedInput& p) { p.nodes.nodes[5].parents << NodeParent{99, 1}; });
         },
         preparedCannot + "its parent of node 6 (Fr-223) is 100, not one of the 20 entries."},
        {"a dataset's first line other than the stamp", "Plumex",
         [&] { editPrepared([](PreparedInput& p) { p.input.firstLine[0] = '2'; }); },
         preparedCannot + "the first line of its dataset differs from its stamp."},
        {"a table of too few values", "Summex",
         [&] { editTables([](DispersionTables& t) { t.undepleted[1].values.pop_back(); }); },
         tablesCannot + "its chi/Q of source 2 holds 159 values of 10 distances, not 160 of 10."},
        {"a chi/Q of 1E+300", "Summex",
         [&] { editTables([](DispersionTables& t) { t.undepleted[0].at(0, 0) = 1e300; }); },
         tablesCannot + "its chi/Q of source 1 at sector N, distance 1 is 1E+300, not a number "
                        "from 0 to 10000 s/m3."},
        {"a transit other than the node's", "Summex",
         [&] {
             editTables([](DispersionTables& t) {
                 t.depleted[0].depletion.transit.paths[0].members[0].decayConstant = 1e300;
             });
         },
         tablesCannot + "its depletions (deposition, scavenging and transit) are not those that "
                        "the nodes of the prepared input and their origins need."},
        {"an infinite D/Q", "Summex",
         [&] {
             editTables([](DispersionTables& t) {
                 t.depleted[0].deposition[0].at(3, 4) = std::numeric_limits<double>::infinity();
             });
         },
         tablesCannot + "its D/Q of depletion 1 of source 1 at sector WNW, distance 5 is "
                        "infinite, not a number from 0 to 100000 1/m2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        putSample();
        ASSERT_EQ(run("Prestep"), 0);
        if (QByteArray(c.program) == "Summex") {
            ASSERT_EQ(run("Plumex"), 0);
        }
        c.damage();

        EXPECT_EQ(run(c.program), 1);

        EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil").join('\n').toStdString(),
                  (QString(c.program) + " could not complete the run:\n" + c.reason).toStdString());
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
                           "The prepared input of Prestep (Prepared.bin) cannot be used: it "
                           "belongs to another run than Input.Dat (its first line differs); run "
                           "the programs in order, from Prestep."}));
    EXPECT_EQ(outputs(), QStringList({"TORIX.SYN"}));

    // The hand-on files of another dataset or wind file that shares line 1: refused by the
    // digests of the input they were made from. Dispersion tables of other input beside this
    // input's prepared input are refused by Summex.
    const QString otherInput = " cannot be used: it does not belong to this run's input, as the "
                               "program folder's ";
    const QString runAgain = " it was made from; run the programs in order, from Prestep.";
    startAfresh();
    putSample();
    EXPECT_EQ(run("Prestep"), 0);
    EXPECT_EQ(run("Plumex"), 0);
    const QString tablesPath = ProgDir + "Dispersion.bin";
    ASSERT_TRUE(QFile::rename(tablesPath, tablesPath + ".other"));
    putSample([](QStringList& l) { setField(l[16], 10, 2, "290.0"); });
    EXPECT_EQ(run("Prestep"), 0);
    putWind([](QStringList& l) { setField(l[3], 5, 1, "9.99"); });
    EXPECT_EQ(run("Plumex"), 1);
    EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil").value(1),
              "The prepared input of Prestep (Prepared.bin)" + otherInput +
                  "INPUT.WND is not the file" + runAgain);
    putWind();
    ASSERT_TRUE(QFile::rename(tablesPath + ".other", tablesPath));
    EXPECT_EQ(run("Summex"), 1);
    EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil").value(1),
              "The dispersion tables of Plumex (Dispersion.bin)" + otherInput +
                  "Input.Dat is not the file" + runAgain);
    putPopulation();
    QFile population(ProgDir + "INPUT.POP");
    ASSERT_TRUE(population.open(QIODevice::Append));
    population.write("\r\n");
    population.close();
    EXPECT_EQ(run("Summex"), 1);
    EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil").value(1),
              "The prepared input of Prestep (Prepared.bin)" + otherInput +
                  "INPUT.POP is not the file" + runAgain);

    // Prestep takes back its prepared input when it fails, so Plumex has none.
    startAfresh();
    QFile::remove(ProgDir + "INPUT.WND");
    EXPECT_EQ(run("Prestep"), 1);
    EXPECT_EQ(run("Plumex"), 1);
    EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil").value(1),
              "The prepared input of Prestep (Prepared.bin) cannot be found: the program before "
              "this one did not complete.");

    // A fifo at the hand-on file's name, or at an input file the hand-on file holds the digest
    // of, is never waited on.
    startAfresh();
    putSample();
    EXPECT_EQ(run("Prestep"), 0);
    QFile::remove(ProgDir + "INPUT.WND");
    {
        const WatchedFifo wind(ProgDir + "INPUT.WND");
        EXPECT_EQ(run("Plumex"), 1);
        EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil").value(1),
                  "The wind file RURALWND.WND (TORIX.dat line 3) cannot be read from its copy "
                  "INPUT.WND in the program folder: it is a named pipe (fifo).");
        EXPECT_EQ(wind.readersLetGo(), 0);
    }
    QFile::remove(ProgDir + "INPUT.WND");
    putWind();
    QFile::remove(ProgDir + "Prepared.bin");
    const WatchedFifo prepared(ProgDir + "Prepared.bin");
    EXPECT_EQ(run("Plumex"), 1);
    EXPECT_EQ(
        rt::readLines(ProgDir + "Error.Fil").value(1),
        "The prepared input of Prestep (Prepared.bin) cannot be read: it is a named pipe (fifo).");
    EXPECT_EQ(prepared.readersLetGo(), 0);
}

// A fifo, a folder, a device or a link to nothing at the name of an input or hand-on file is
// named for what it is: the file is not missing, nor did the program before fail to complete.
// Whatever stands at Output but a folder, or a link to one, is named the same way, and what
// stands at the name of a result of Prestep that its writer would not replace, with what to do.
TEST_F(ComputationProgramsTest, WhatStandsAtAnInputFilesNameIsNamed) {
    enum Stand { Fifo, Folder, File, Device, Nowhere, FolderLink };
    const QString noOutput = "Output in the program folder is no folder to write the results "
                             "into: %1. Put the folder Output in its place.";
    const struct {
        const char* program;
        const char* file;
        Stand stand;
        QString problem; // empty where the program completes
    } cases[] = {
        {"Prestep", "Input.Dat", Folder,
         "The model input Input.Dat cannot be read: it is a folder."},
        {"Prestep", "Input.Dat", Nowhere,
         "The model input Input.Dat cannot be read: it links to <folder>gone, which does not "
         "exist."},
        {"Prestep", "INPUT.WND", Fifo,
         "The wind file RURALWND.WND (TORIX.dat line 3) cannot be read from its copy INPUT.WND in "
         "the program folder: it is a named pipe (fifo)."},
        {"Prestep", "INPUT.POP", Device,
         "The population file of the population run RURALPOP.POP (TORIX.dat line 4) cannot be "
         "read from its copy INPUT.POP in the program folder: it links to /dev/null, which is a "
         "device."},
        {"Plumex", "Input.Dat", Fifo,
         "The model input Input.Dat cannot be read: it is a named pipe (fifo)."},
        // Named for what it is, not as input the prepared input was not made from.
        {"Plumex", "INPUT.WND", Folder,
         "The wind file RURALWND.WND (TORIX.dat line 3) cannot be read from its copy INPUT.WND in "
         "the program folder: it is a folder."},
        {"Plumex", "INPUT.POP", Device,
         "The population file of the population run RURALPOP.POP (TORIX.dat line 4) cannot be "
         "read from its copy INPUT.POP in the program folder: it links to /dev/null, which is a "
         "device."},
        {"Summex", "INPUT.WND", Nowhere,
         "The wind file RURALWND.WND (TORIX.dat line 3) cannot be read from its copy INPUT.WND in "
         "the program folder: it links to <folder>gone, which does not exist."},
        {"Summex", "INPUT.POP", Fifo,
         "The population file of the population run RURALPOP.POP (TORIX.dat line 4) cannot be "
         "read from its copy INPUT.POP in the program folder: it is a named pipe (fifo)."},
        {"Plumex", "Prepared.bin", Folder,
         "The prepared input of Prestep (Prepared.bin) cannot be read: it is a folder."},
        {"Plumex", "Prepared.bin", Nowhere,
         "The prepared input of Prestep (Prepared.bin) cannot be read: it links to <folder>gone, "
         "which "
         "does not exist."},
        {"Summex", "Dispersion.bin", Device,
         "The dispersion tables of Plumex (Dispersion.bin) cannot be read: it links to "
         "/dev/null, which is a device."},
        {"Prestep", "Output", File, noOutput.arg("it is a regular file")},
        {"Prestep", "Output", Fifo, noOutput.arg("it is a named pipe (fifo)")},
        {"Prestep", "Output", Device, noOutput.arg("it links to /dev/null, which is a device")},
        {"Prestep", "Output", Nowhere,
         noOutput.arg("it links to <folder>gone, which does not exist")},
        {"Prestep", "Output", FolderLink, {}},
        // Named with what to do, before anything is written.
        {"Prestep", "Output/TORIX.GEN", Folder,
         "The result file Output/TORIX.GEN cannot be written: it is a folder. Remove it, then run "
         "the programs again from Prestep."},
        {"Prestep", "Output/TORIX.WEA", Fifo,
         "The result file Output/TORIX.WEA cannot be written: it is a named pipe (fifo). Remove "
         "it, then run the programs again from Prestep."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + ", " + c.file + ", " + std::to_string(c.stand));
        startAfresh();
        putSample();
        // The later programs read what the earlier ones hand on.
        if (std::string_view(c.program) != "Prestep") {
            ASSERT_EQ(run("Prestep"), 0);
            ASSERT_EQ(run("Plumex"), 0);
        }
        const QString path = ProgDir + c.file, moved = ProgDir + "moved",
                      elsewhere = ProgDir + "elsewhere";
        // A link is removed, never what it leads to.
        const auto clear = [&] {
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        };
        clear();
        std::optional<WatchedFifo> fifo;
        switch (c.stand) {
        case Fifo:
            fifo.emplace(path);
            break;
        case Folder:
            ASSERT_TRUE(QDir().mkdir(path));
            break;
        case File:
            ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
            break;
        case Device:
            ASSERT_TRUE(QFile::link("/dev/null", path));
            break;
        case Nowhere: // a chain of links whose last leads to nothing
            ASSERT_TRUE(QFile::link(moved, path) && QFile::link(ProgDir + "gone", moved));
            break;
        case FolderLink:
            ASSERT_TRUE(QDir().mkdir(elsewhere) && QFile::link(elsewhere, path));
            break;
        }
        EXPECT_EQ(run(c.program), c.problem.isEmpty() ? 0 : 1);
        if (c.problem.isEmpty()) {
            EXPECT_FALSE(QFile::exists(ProgDir + "Error.Fil"));
        } else {
            EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil").value(1),
                      QString(c.problem).replace("<folder>", ProgDir));
        }
        if (fifo) {
            EXPECT_EQ(fifo->readersLetGo(), 0);
        }
        fifo.reset();
        clear();
        QFile::remove(moved);
        QDir(elsewhere).removeRecursively();
        QDir().mkpath(OutputDir);
    }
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
                EXPECT_EQ(tables->depleted[0].deposition[i].at(s, n) > 0, s == south);
            }
}

} // namespace
