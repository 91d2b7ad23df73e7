#include "datasets/DatasetWriter.h"
#include "datasets/DatasetFixture.h"
#include "frame/Global.h"
#include "runtime/RuntimeError.h"
#include "runtime/TextFile.h"

#include <QFile>

namespace {

QByteArrayList linesOf(const QByteArray& bytes) {
    QByteArrayList lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

} // namespace

using DatasetWriterTest = DatasetTest;

TEST_F(DatasetWriterTest, WritesTheGoldenFiles) {
    for (const GoldenCase& c : goldenCases) {
        DatasetName = c.title;
        DatasetPrefix = c.prefix;
        DatasetValues values = c.values();
        EXPECT_EQ(written(values), goldenBytes(c.file)) << c.file;
        EXPECT_EQ(values.DatasetSaveDate, QDateTime(fixedNow.date(), QTime(14, 7))) << c.file;
    }
}

TEST_F(DatasetWriterTest, NuclideCountLineFlags) {
    const struct {
        QList<NuclideRow> rows;
        const char* line;
    } cases[] = {
        {{{"Rn-222", {}, "", "0", "", ""}}, "         1         1         0"},
        {{{"Rn-222", {}, "", "2", "", ""}, {"Po-218", {}, "", "2", "", ""}},
         "         2         0         1"},
        {{{"Cs-137", {}, "", "0", "", ""}, {"U-234", {}, "", "0", "", ""}},
         "         2         0         0"},
        {{{" Rn-222", {}, "", "0", "", ""}}, "         1         0         0"},
        {{}, "         0         0         0"},
    };
    for (const auto& c : cases) {
        DatasetValues values = editorDefaults();
        values.SrcCntCombo = "1";
        values.Nuclides = c.rows;
        EXPECT_EQ(linesOf(written(values)).value(21), c.line);
    }
}

TEST_F(DatasetWriterTest, TemperaturesAreWrittenInKelvin) {
    const struct {
        const char* typed;
        const char* field;
    } cases[] = {{"15", "    288.16"},     {"-40", "    233.16"}, {"200", "    473.16"},
                 {"200.01", "    200.01"}, {"300", "    300.00"}, {"", "    273.16"}};
    for (const auto& c : cases) {
        DatasetValues values = editorDefaults();
        values.AnnTempText = c.typed;
        EXPECT_EQ(linesOf(written(values)).value(16).mid(10, 10), c.field) << c.typed;
    }
}

TEST_F(DatasetWriterTest, ChainSectionStandsBeforeTheTagsUnlessRadonOnly) {
    const auto write = [&](const char* nuclide) {
        DatasetValues values = editorDefaults();
        values.Nuclides = {{nuclide, {}, "", "0", "", ""}};
        rt::LineWriter out(ProgDir + "chains.dat", rt::LineWriter::Output);
        writeDataset(out, values, *de, [](rt::LineWriter& o) { o.writeLine("CHAINS"); });
        out.commit();
        return linesOf(rt::readText(ProgDir + "chains.dat").toLatin1());
    };
    const QByteArrayList withChains = write("Cs-137");
    ASSERT_GE(withChains.size(), 4);
    EXPECT_EQ(withChains[withChains.size() - 4], "CHAINS");
    EXPECT_FALSE(write("rn-222").contains("CHAINS"));
    EXPECT_TRUE(write("Rn-222 ").contains("CHAINS")); // a padded name is not radon-222
}

TEST_F(DatasetWriterTest, RadonOnlyListsAndTheNameTest) {
    EXPECT_TRUE(radonOnly({}));
    EXPECT_TRUE(radonOnly({{"RN-222", {}, "", "0", "", ""}, {"rn-222", {}, "", "3", "", ""}}));
    EXPECT_FALSE(radonOnly({{"Rn-222", {}, "", "0", "", ""}, {"Po-218", {}, "", "0", "", ""}}));
    EXPECT_FALSE(radonOnly({{" Rn-222", {}, "", "0", "", ""}}));
}

TEST_F(DatasetWriterTest, NuclidesMissingFromTheLibraryAreWarnedOnStandardError) {
    DatasetValues values = editorDefaults();
    values.Nuclides = {{"Xx-999", {}, "1", "0", "F", "Oxide"}};
    testing::internal::CaptureStderr();
    written(values);
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("No POINTER row for nuclide Xx-999"), std::string::npos) << warnings;
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(DatasetWriterTest, PopulationFileThatCannotBeReadFailsTheWrite) {
    QFile shortFile(PopFilesDir + "SHORT.POP");
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("$Short NSEC=16 NRADS= 3\r\n       0.5       1.0       2.0\r\n");
    shortFile.close();
    for (const char* name : {"SHORT", "MISSING"}) {
        DatasetValues values = editorDefaults();
        values.PopRadBut = true;
        values.File2Combo = name;
        rt::LineWriter out(ProgDir + "failed.dat", rt::LineWriter::Output);
        EXPECT_THROW(writeDataset(out, values, *de), RuntimeError) << name;
    }
}
