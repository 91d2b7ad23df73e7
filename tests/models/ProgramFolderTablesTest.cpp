#include "decay/DecayData.h"
#include "frame/Global.h"
#include "models/CoefficientTables.h"
#include "models/InputDat.h"
#include "models/ModelFolder.h"
#include "models/NuclideLibrary.h"
#include "models/Programs.h"
#include "runtime/RuntimeError.h"
#include "runtime/TextFile.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <sys/stat.h>

using namespace models;

namespace {

using Edit = std::function<void(QStringList&)>;

class ProgramFolderTablesTest : public ModelFolderTest {
protected:
    // What reading the program folder's tables finds wrong, as Prestep reads them.
    static QStringList problems() {
        QStringList found;
        CoefficientTables::read(ProgDir, found);
        NuclideLibrary::read(ProgDir, found);
        try {
            DecayData::read(ProgDir + "DecayData.csv");
        } catch (const RuntimeError& e) {
            found << e.description();
        }
        return found;
    }

    static void edit(const char* table, const Edit& change) {
        QStringList lines = rt::readLines(ProgDir + table);
        change(lines);
        writeLines(ProgDir + table, lines);
    }
};

// Replaces `from` by `to` in line `line` (from 1).
Edit replace(int line, const QString& from, const QString& to) {
    return [=](QStringList& lines) {
        ASSERT_TRUE(lines[line - 1].contains(from)) << lines[line - 1].toStdString();
        lines[line - 1].replace(from, to);
    };
}

Edit append(const QString& row) {
    return [=](QStringList& lines) { lines << row; };
}

// The mend of a table of the program folder: a user of the program folder has its distribution.
QString restore(const QString& table) {
    return " Restore it: copy " + table +
           " from the TORIX-PC distribution of this version (a program folder as it was "
           "installed) into the program folder, replacing the copy there.";
}

constexpr const char* External = "ExternalDoseCoefficients.csv";
constexpr const char* Inhalation = "InhalationCoefficients.csv";
constexpr const char* Decay = "DecayData.csv";
constexpr const char* Library = "NuclideLibrary.csv";
constexpr const char* Classes = "NuclideClasses.csv";

// Each damage is refused with its file and line, and the shipped tables are sound.
TEST_F(ProgramFolderTablesTest, DamagedTablesAreRefusedNamingFileAndLine) {
    const QString ext = "The dose coefficient table ExternalDoseCoefficients.csv ";
    const QString inh = "The dose coefficient table InhalationCoefficients.csv ";
    const QString lib = "The nuclide library NuclideLibrary.csv ";
    // The tables the program folder ships give the mend with each damage the reader finds.
    const struct {
        const char* what;
        const char* table;
        Edit edit;
        QString problem;
    } cases[] = {
        {"an extra field in every row", External,
         [](QStringList& l) {
             for (qsizetype i = 1; i < l.size(); ++i)
                 l[i].insert(l[i].indexOf(','), ",extra");
         },
         ext + "line 2: the row holds 4 fields where the header names 3."},
        {"a missing field", Inhalation, replace(108, ",particulate", ""),
         inh + "line 108: the row holds 5 fields where the header names 6."},
        {"a row without its daughter", Decay, replace(94, "U-238,Th-234,1", "U-238,1"),
         "DecayData.csv line 94: the row holds 2 fields where the header names 3"},
        {"a decay row given twice", Decay, append("u-238,TH-234,1"),
         "DecayData.csv line 106: a second row for Parent u-238, Daughter TH-234 (the first is "
         "line 94)"},
        {"an external row given twice with another value", External,
         append("Cs-137,3.890E-15,7.850E-18"),
         ext + "line 125: a second row for NUCLIDE Cs-137 (the first is line 47)."},
        {"an inhalation row given twice with another value", Inhalation,
         append("cs-137,m,9.7E-08,0.1,particulate,none"),
         inh + "line 275: a second row for NUCLIDE cs-137, TYPE m (the first is line 108)."},
        {"branching fractions above 1", Decay, replace(44, "0.3594", "0.4594"),
         "DecayData.csv line 44: the branching fractions of Bi-212 add up to 1.1, more than 1"},
        {"a negative branching fraction", Decay, replace(87, "0.0016", "-0.0016"),
         "DecayData.csv line 87: the branching fraction from Pa-234m to Pa-234 is -0.0016, not "
         "a fraction from 0 to 1"},
        {"a renamed column", External, replace(1, "GROUND_SURFACE", "GROUND"),
         ext + "line 1: the header names no column GROUND_SURFACE_Sv_m2_per_Bq_s."},
        {"a missing column", Decay, replace(1, ",Daughter", ""),
         "DecayData.csv line 1: the header names no column Daughter"},
        {"a column named twice", Inhalation, replace(1, "FORM", "f1"),
         inh + "line 1: the header names the column F1 twice."},
        {"a letter O in an exponent", External, replace(47, "3.890E-16", "4.500e-O8"),
         ext + "line 47: AIR_SUBMERSION_Sv_m3_per_Bq_s is \"4.500e-O8\", not a number."},
        {"nan", External, replace(47, "7.850E-18", "nan"),
         ext + "line 47: GROUND_SURFACE_Sv_m2_per_Bq_s is \"nan\", not a number."},
        {"inf", Inhalation, replace(108, "9.7E-09", "inf"),
         inh + "line 108: E_INH_Sv_per_Bq is \"inf\", not a number."},
        {"a blank gut transfer", Inhalation, replace(108, ",0.1,", ", ,"),
         inh + "line 108: F1 is blank, not a number."},
        {"a blank nuclide", External, replace(47, "Cs-137", " "),
         ext + "line 47: NUCLIDE is blank."},
        {"a blank branching fraction", Decay, replace(94, ",1", ","),
         "DecayData.csv line 94: Branching is blank, not a number"},
        {"an empty file", Decay, [](QStringList& l) { l.clear(); },
         "DecayData.csv is empty: it holds not even its header line"},
        {"a library decay constant that is no number", Library,
         replace(19, "0.259524685389", "0.2595.24"),
         lib + "line 19: lamda is \"0.2595.24\", not a number."},
        {"a library class given twice", Classes, append("rn-222,g,Gas,0,0,0,0"),
         "The nuclide library NuclideClasses.csv line 346: a second row for NUCLIDE rn-222, FMS "
         "g (the first is line 234)."},
        {"a library cut to its header", Library, [](QStringList& l) { l = l.mid(0, 1); },
         lib + "holds its header line and no row: the program folder's copy is damaged."},
        {"a library without its default size", Library, replace(19, ",1.0,", ",,"),
         lib + "line 19: DEF_SIZE is blank, not a number."},
    };
    const char* tables[] = {External, Inhalation, Decay, Library, Classes};
    QList<QStringList> shipped;
    for (const char* table : tables)
        shipped << rt::readLines(ProgDir + table);
    ASSERT_EQ(problems(), QStringList());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        edit(c.table, c.edit);
        EXPECT_EQ(problems(), QStringList(c.problem + (c.table == Decay ? "" : restore(c.table))));
        for (int t = 0; t < int(std::size(tables)); ++t)
            writeLines(ProgDir + tables[t], shipped[t]);
    }
    QFile::remove(ProgDir + Classes);
    EXPECT_EQ(problems(), QStringList("The nuclide library NuclideClasses.csv is missing from the "
                                      "program folder." +
                                      restore(Classes)));
    // What stands at a table's name is named: it is no table that is missing.
    ASSERT_TRUE(QDir().mkdir(ProgDir + Classes));
    EXPECT_EQ(problems(),
              QStringList("The nuclide library NuclideClasses.csv cannot be read: it is "
                          "a folder." +
                          restore(Classes)));
}

// Columns are found by their names, in any order and letter case; further columns, blank lines
// and a parent's fractions that exceed 1 by the source's rounding are accepted.
TEST_F(ProgramFolderTablesTest, ColumnsAreFoundByName) {
    writeLines(ProgDir + External, {"ground_surface_sv_m2_per_bq_s,Note,Nuclide,"
                                    "Air_Submersion_Sv_m3_per_Bq_s",
                                    "7.850E-18,\"from a, b\",Cs-137,3.890E-16", "", "   "});
    writeLines(ProgDir + Decay,
               {"BRANCHING,daughter,parent", "6E-05,At-219,Fr-223", "1,Ra-223,Fr-223"});
    QStringList found;
    const CoefficientTables tables = CoefficientTables::read(ProgDir, found);
    EXPECT_EQ(found, QStringList());
    ASSERT_NE(tables.external("cs-137"), nullptr);
    EXPECT_DOUBLE_EQ(tables.external("cs-137")->airSubmersion, 3.890e-16);
    EXPECT_DOUBLE_EQ(tables.external("cs-137")->groundSurface, 7.850e-18);

    const QList<DecayData::Branch> branches = DecayData::read(ProgDir + Decay).branchesOf("FR-223");
    ASSERT_EQ(branches.size(), 2);
    EXPECT_EQ(branches[0].daughter, "At-219");
    EXPECT_DOUBLE_EQ(branches[0].fraction, 6e-5);
    EXPECT_DOUBLE_EQ(branches[1].fraction, 1);
}

// Prestep names the damaged table and runs nothing: a table cut to its header as well, whose
// run went on without every value of the table; empty decay data is named as such, not as a
// chain section that does not follow from its nuclide blocks; a fifo or a folder at a table's
// name is named for what it is, not as a table that is missing.
TEST_F(ProgramFolderTablesTest, PrestepRefusesADamagedTable) {
    const Edit header = [](QStringList& l) { l = l.mid(0, 1); };
    const QString damaged = " holds its header line and no row: the program folder's copy is "
                            "damaged.";
    using Damage = std::function<void()>;
    const auto edited = [](const char* table, const Edit& change) {
        return [=] { edit(table, change); };
    };
    // The table taken away, and a fifo or a folder put at its name.
    const auto gone = [](const char* table) { return [=] { QFile::remove(ProgDir + table); }; };
    const Damage fifoAtDecay = [] {
        QFile::remove(ProgDir + Decay);
        ASSERT_EQ(::mkfifo(QFile::encodeName(ProgDir + Decay).constData(), 0666), 0);
    };
    const Damage folderAtExternal = [] {
        QFile::remove(ProgDir + External);
        ASSERT_TRUE(QDir().mkdir(ProgDir + External));
    };
    const struct {
        const char* table;
        Damage damage;
        QString problem;
    } cases[] = {
        {External, edited(External, replace(47, "7.850E-18", "7.850E-18,0")),
         "The dose coefficient table ExternalDoseCoefficients.csv line 47: the row holds 4 "
         "fields where the header names 3." +
             restore(External)},
        {Decay, edited(Decay, replace(94, "U-238,Th-234,1", "U-238,1")),
         "The decay data cannot be read: DecayData.csv line 94: the row holds 2 fields where "
         "the header names 3."},
        {External, edited(External, header),
         "The dose coefficient table ExternalDoseCoefficients.csv" + damaged + restore(External)},
        {Inhalation, edited(Inhalation, header),
         "The dose coefficient table InhalationCoefficients.csv" + damaged + restore(Inhalation)},
        {Decay, edited(Decay, header), "The decay data DecayData.csv" + damaged + restore(Decay)},
        {Decay, gone(Decay),
         "The decay data DecayData.csv is missing from the program folder." + restore(Decay)},
        {Decay, fifoAtDecay,
         "The decay data DecayData.csv cannot be read: it is a named pipe (fifo)." +
             restore(Decay)},
        {External, folderAtExternal,
         "The dose coefficient table ExternalDoseCoefficients.csv cannot be read: it is a "
         "folder." +
             restore(External)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem.toStdString());
        const QStringList shipped = rt::readLines(ProgDir + c.table);
        putSample();
        c.damage();

        EXPECT_EQ(runPrestep(ProgDir), 1);
        EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil"),
                  QStringList({"Prestep could not complete the run:", c.problem}));
        EXPECT_FALSE(QFile::exists(ProgDir + PreparedInputFile));
        EXPECT_EQ(outputs(), QStringList({"TORIX.SYN"}));
        QDir(ProgDir + c.table).removeRecursively();
        QFile::remove(ProgDir + c.table);
        writeLines(ProgDir + c.table, shipped);
    }
}

// A table left without a row for a nuclide of the run is named with each nuclide in the general
// data and the synopsis, not only as a pathway not computed; where that lowers the totals, the
// synopsis's total and the summaries' totals say so right under them.
TEST_F(ProgramFolderTablesTest, ATableWithoutARowForANuclideOfTheRunIsNamedWithIt) {
    const struct {
        const char* what;
        const char* table;
        QString warning;
        bool lowersTotals; // the dataset's inhalation factor stands in for a missing row
    } cases[] = {
        {"the external table without Th-231's row", External,
         "The program folder's table ExternalDoseCoefficients.csv has no row for these "
         "nuclides, so their air submersion and ground surface doses are not computed and the "
         "totals leave them out: Th-231.",
         true},
        {"the inhalation table without Th-231's rows", Inhalation,
         "The program folder's table InhalationCoefficients.csv has no row for these nuclides, "
         "so the dataset's inhalation factor is used for them: Th-231 (type M).",
         false},
    };
    const QString leftOut = "Not in these totals: the air submersion and ground surface doses of "
                            "Th-231, which the program folder's table "
                            "ExternalDoseCoefficients.csv has no row for";
    // The lines under the total row of a file's dose table, up to the blank line that ends it.
    const auto underTotal = [](const char* file) {
        const QStringList lines = rt::readLines(OutputDir + file);
        QStringList under;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith("  Total "))
                for (qsizetype k = i + 1; k < lines.size() && !lines[k].isEmpty(); ++k)
                    under << lines[k];
        return under.join(' ').simplified();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList shipped = rt::readLines(ProgDir + c.table);
        putSample();
        edit(c.table, [](QStringList& l) {
            l.removeIf([](const QString& row) { return row.startsWith("Th-231,"); });
        });

        ASSERT_EQ(runPrestep(ProgDir), 0);
        ASSERT_EQ(runPlumex(ProgDir), 0);
        ASSERT_EQ(runSummex(ProgDir), 0);

        for (const char* file : {"TORIX.GEN", "TORIX.SYN"}) {
            const QString text = rt::readLines(OutputDir + file).join(' ').simplified();
            EXPECT_TRUE(text.contains(c.warning)) << file << ": " << text.toStdString();
        }
        for (const char* file : {"TORIX.SYN", "TORIX.SUM"}) {
            const QString under = underTotal(file);
            EXPECT_EQ(under.contains(leftOut), c.lowersTotals)
                << file << ": " << under.toStdString();
        }
        // The summaries' other totals: by source and by sector and distance, of the person and
        // collective.
        const QString summary = rt::readLines(OutputDir + "TORIX.SUM").join(' ').simplified();
        EXPECT_EQ(summary.count(leftOut), c.lowersTotals ? 4 : 0);
        writeLines(ProgDir + c.table, shipped);
    }
}

} // namespace
