#include "journeys/JourneyFixture.h"

#include "frame/Global.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "support/RecordingPrinter.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>

namespace {

using NewDatasetJourney = JourneyTest;

std::string chainQuestion(const std::string& nuclide) {
    return "Nuclide " + nuclide + " is part of the " + nuclide +
           " Chain.\rDo you wish to enter the rest of the chain?";
}

// A result file's pages as they print: a line that begins with a form feed begins a page.
QList<QStringList> pagesOf(const QString& path) {
    QList<QStringList> pages{{}};
    for (const QString& line : rt::readLines(path)) {
        const QString trimmed = rt::Trim(line);
        if (!trimmed.startsWith(QChar(12))) {
            pages.last() << line;
            continue;
        }
        pages.append(QStringList());
        if (trimmed.size() > 1) pages.last() << trimmed.mid(1);
    }
    return pages;
}

// A population run made from nothing: named, typed on every tab, two stacks, Cs-137 and the
// U-238 chain from the nuclide dialog; saved and closed, executed, previewed and printed.
TEST_F(NewDatasetJourney, FromTheNamingDialogToThePrintedResults) {
    QFile::remove(inProgDir("Config.Me"));
    start();

    command("NewDataOpt");
    QWidget& naming = window("NewdataForm");
    type(naming, "DatasetNameText", "River Plant");
    type(naming, "PrefixText", "river1");
    type(naming, "Comment1Text", "Stack releases");
    type(naming, "Comment2Text", "Population run");
    click(naming, "OKBut");

    QWidget& editor = window("DataInfoForm");
    showTab(editor, "DatasetTab", "Facility Data");
    type(editor, "FacilText", "River Plant Works");
    type(editor, "Add1Text", "1 Mill Road");
    type(editor, "CityText", "Riverton");
    choose(editor, "StateCombo", "OH");
    type(editor, "ZipText", "43001");
    type(editor, "YearCombo", "1995");
    type(editor, "SrcCatText", "Fuel processing");

    showTab(editor, "DatasetTab", "Run Options");
    click(editor, "PopRadBut");
    click(editor, "PopDirRadBut");
    choose(editor, "File2Combo", "RURALPOP");

    showTab(editor, "DatasetTab", "Met Data");
    click(editor, "WinDirRadBut");
    choose(editor, "FileCombo", "RURALWND");

    showTab(editor, "DatasetTab", "Source Data");
    click(editor, "StackRadBut");
    choose(editor, "SrcCntCombo", "2");
    type(editor, "ExitGridH_0", "30");
    type(editor, "ExitGridD_0", "2");
    type(editor, "ExitGridH_1", "15");
    type(editor, "ExitGridD_1", "1");
    click(editor, "MomRadBut");
    type(editor, "PlumeGrid_0", "10");
    type(editor, "PlumeGrid_1", "5");

    showTab(editor, "DatasetTab", "Nuclide Data");
    const auto addWithChain = [this, &editor](const char* nuclide, const char* rate) {
        whenModal("frmNuclideEntry", [=, this](QWidget& dialog) {
            choose(dialog, "cmbNuclides", nuclide);
            type(dialog, "txtReleaseRate", rate);
            click(dialog, "cmdOKClose");
        });
        prompter.answers = {MsgResult::Yes};
        click(editor, "cmdAddNuclide");
    };
    addWithChain("Cs-137", "2.5E-02");
    showTab(editor, "RadTab", "2");
    addWithChain("U-238", "1.0E-03");
    EXPECT_EQ(control<QLabel>(editor, "NumRadLabel").text(), "Number of Radionuclides: 22");

    command("menuSaveAndClose");
    EXPECT_EQ(main().openEditor(), nullptr);

    onDataset("ExecOpt", "River Plant");

    onDataset("PreviewOpt", "River Plant");
    QWidget& preview = window("PreviewForm");
    EXPECT_EQ(preview.windowTitle(), "Dataset:River Plant, Filename:river1");

    // The ticked reports print one job each, a sheet per page of the file; the current view
    // goes to a PDF file.
    {
        RecordingPrinter recorder;
        click(preview, "printCheck_0");
        click(preview, "printCheck_6");
        click(preview, "OKBut");
        ASSERT_EQ(recorder.jobs.size(), 2u);
        EXPECT_EQ(recorder.jobs[0]->sheets, pagesOf(OutputDir + "river1.SYN"));
        EXPECT_EQ(recorder.jobs[1]->sheets, pagesOf(OutputDir + "river1.CHI"));
    }
    const QString pdf = ProgDir + "general.pdf";
    main().printer().setOutputFormat(QPrinter::PdfFormat);
    main().printer().setOutputFileName(pdf);
    showTab(preview, "PreviewTab", "General");
    click(preview, "PrintBut");
    EXPECT_EQ(pdfPageCount(pdf), pagesOf(OutputDir + "river1.GEN").size());
    click(preview, "CancelBut");

    EXPECT_EQ(messages(), std::vector({chainQuestion("Cs-137"), chainQuestion("U-238")}));
    expectGolden(DatasetsDir + "river1.dat", "new_dataset/river1.dat");
    for (const char* result : {".SYN", ".GEN", ".WEA", ".SUM", ".FAC", ".CON", ".CHI"})
        expectGolden(OutputDir + "river1" + result, QStringLiteral("new_dataset/river1") + result);
}

} // namespace
