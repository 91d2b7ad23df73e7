#include "editor/EditorGlobals.h"

#include "database/DE.h"
#include "datasets/PassOver.h"
#include "editor/DataInfoForm.h"
#include "editor/FileLists.h"
#include "editor/NuclideTab.h"
#include "editor/SourceDataTab.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/HelpTopics.h"
#include "runtime/Numbers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr const char* Module = "Globals";

// The source count: the number SrcCntCombo shows, 0 while it shows none.
double sourceCount(const DataInfoForm& editor) {
    return rt::Val(editor.sourceData->SrcCntCombo->currentText());
}

// Both lists are built before the list is touched, so a failure leaves it as it was.
void loadFileList(QComboBox* list, bool details, const QString& folder, const QString& pattern,
                  DE& de, Recordset DE::*catalogue, void (DE::*reopen)()) {
    const QStringList names = FileLists::folderNames(folder, pattern);
    FileLists::FileList files;
    if (!names.isEmpty()) {
        passOverFailure([&] { (de.*reopen)(); });
        files = FileLists::catalogued(names, de.*catalogue, details);
    }
    list->clear();
    list->addItems(files.entries);
    list->setCurrentText(files.text);
}

} // namespace

void SetExitGrid(DataInfoForm& editor) {
    handled("SetExitGrid", Module, [&] {
        SourceDataTab& tab = *editor.sourceData;
        const double count = sourceCount(editor);
        for (int i = 0; i < 6; ++i) {
            const bool shown = count >= i + 1;
            tab.ExitGridCaption[i]->setVisible(shown);
            tab.ExitGridH[i]->setVisible(shown);
            tab.ExitGridD[i]->setVisible(shown);
            tab.ExitGridH[i]->setText(editor.shared().SourceHeight[i]);
            tab.ExitGridD[i]->setText(editor.shared().SourceDiameter[i]);
        }
    });
}

void SetPlumeGridtoSources(DataInfoForm& editor) {
    handled("SetPlumeGridtoSources", Module, [&] {
        SourceDataTab& tab = *editor.sourceData;
        const DatasetValues& shared = editor.shared();
        tab.PlumeGridLabel->setText(
            shared.PlumeType == u"Bouyant"
                ? QStringLiteral("Enter the heat release rate (cal/sec) for each source")
                : QStringLiteral("Enter the exit velocity (meters/sec) for each source"));
        const double count = sourceCount(editor);
        for (int i = 0; i < 7; ++i) {
            const bool shown = i < 6 && count > i;
            tab.PlumeGridCaption[i]->setText(QString::number(i + 1));
            HelpTopics::setHelpTopic(tab.PlumeGrid[i], 11005);
            tab.PlumeGrid[i]->setReadOnly(false);
            tab.PlumeGridCaption[i]->setVisible(shown);
            tab.PlumeGrid[i]->setVisible(shown);
            tab.PlumeGrid[i]->setText(plumeBoxText(shared, i, true));
        }
    });
}

void SetPlumeGridtoPasqual(DataInfoForm& editor) {
    handled("SetPlumeGridtoPasqual", Module, [&] {
        SourceDataTab& tab = *editor.sourceData;
        const DatasetValues& shared = editor.shared();
        for (int i = 0; i < 7; ++i) {
            tab.PlumeGridCaption[i]->setText(QChar(u'A' + i));
            tab.PlumeGridCaption[i]->show();
            HelpTopics::setHelpTopic(tab.PlumeGrid[i], 11006);
            tab.PlumeGrid[i]->show();
        }
        const bool zero = shared.PlumeType == u"Zero";
        tab.PlumeGridLabel->setText(
            zero ? QStringLiteral("Plume rise is zero for each Pasquill category")
                 : QStringLiteral("Enter plume rise (meters) for each Pasquill category"));
        for (int i = 0; i < 7; ++i) {
            tab.PlumeGrid[i]->setReadOnly(zero);
            tab.PlumeGrid[i]->setText(plumeBoxText(shared, i, false));
        }
    });
}

void layOutPlumeGrid(DataInfoForm& editor) {
    const QString& type = editor.shared().PlumeType;
    if (type == u"Bouyant" || type == u"Momentum")
        SetPlumeGridtoSources(editor);
    else if (type == u"Fixed" || type == u"Zero")
        SetPlumeGridtoPasqual(editor);
}

// The grid shows the table's rows as they are after the reopening; adding rows in the grid
// itself is never offered, so the table's limit of 120 rows needs nothing here.
void resetNucGrid(DataInfoForm& editor, Controller& controller) {
    handled("resetNucGrid", Module, [&] {
        DE& de = controller.dataAccess();
        passOverFailure([&] { de.rsNuclide.close(); });
        passOverFailure([&] { de.rsNuclide.open(); });
        editor.nuclides->bindGrid(de.recordset(QStringLiteral("Nuclide")));
    });
}

void loadPopCombo(QComboBox* list, bool details, Controller& controller) {
    handled("loadPopCombo", Module, [&] {
        loadFileList(list, details, PopFilesDir, QStringLiteral("*.Pop"), controller.dataAccess(),
                     &DE::rsPOPs, &DE::POPs);
    });
}

void loadWindCombo(QComboBox* list, bool details, Controller& controller) {
    handled("loadWindCombo", Module, [&] {
        loadFileList(list, details, WndFilesDir, QStringLiteral("*.wnd"), controller.dataAccess(),
                     &DE::rsWND, &DE::WND);
    });
}
