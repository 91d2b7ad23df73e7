#include "frame/HelpForm.h"
#include "support/MainFormFixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

class MainFormCommandsTest : public MainFormTest {
public:
    // The menu tree as "name caption" lines in display order, submenus indented, "-" for
    // separators.
    static void listMenu(const QMenu* menu, const QString& indent, QStringList& out) {
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                out << indent + "-";
                continue;
            }
            const QMenu* sub = a->menu();
            out << indent + (sub ? sub->objectName() : a->objectName()) + " " + a->text();
            if (sub) listMenu(sub, indent + "  ", out);
        }
    }
};

TEST_F(MainFormCommandsTest, MenusHaveTheirItemsCaptionsAndNamesInOrder) {
    QStringList tree;
    for (const QAction* top : form().menuBar()->actions()) {
        tree << top->menu()->objectName() + " " + top->text();
        listMenu(top->menu(), "  ", tree);
    }
    const QStringList expected = {
        "FileOPt &File",
        "  NewDataOpt &New Dataset",
        "  OpenDataOPt &Open Dataset",
        "  -",
        "  CloseDataOpt &Close Dataset",
        "  SaveDataOpt &Save Dataset",
        "  menuSaveAndClose Save And Close",
        "  SaveAsOpt Save Dataset &As",
        "  -",
        "  PsetupOpt P&rint Setup",
        "  PreviewOpt Print Pre&view",
        "  -",
        "  MaintOpt &Maintenance",
        "    FMainOpt &File Maintenance",
        "    LMainOPt &List Maintenance",
        "  -",
        "  ConvertOpt Convert .SCR &File",
        "  -",
        "  CreateOpt Create &INPUT.DAT File",
        "  -",
        "  ExitOpt E&xit",
        "RunOPt &Run",
        "  ExecOpt &Execute",
        "  -",
        "  ScanPopOPt S&can Population File Format",
        "  PopEdOpt &Population File Editor",
        "  PFLOPt P&opulation File Libray",
        "  -",
        "  ScanOpt &Scan Wind File Format",
        "  MetDataOpt &Wind File Library",
        "  STAROpt S&tability Array/Wind File Generator",
        "HelpOpt &Help",
        "  ContentsOpt &Contents",
        "  TbarOpt &Toolbar",
        "    TOnOffOpt Toolbar On/Off",
        "    TResetOpt Toolbar Reset",
        "  AboutOpt &About TORIX-PC Version 3.0",
    };
    EXPECT_EQ(tree, expected);
    for (const QAction* item : form().menuBar()->findChildren<QAction*>())
        EXPECT_TRUE(item->shortcut().isEmpty()) << item->objectName().toStdString();
}

TEST_F(MainFormCommandsTest, ToolbarHasItsButtonsKeysAndTooltipsInOrder) {
    QStringList buttons;
    for (const QAction* a : form().toolbar()->actions())
        buttons << a->objectName() + (a->isSeparator() ? "" : " | " + a->toolTip());
    const QStringList expected = {
        "Button_Exit | Exit TORIX-PC",
        "Button_New | New Dataset",
        "Button_Open | Open Dataset",
        "Button_Save | Save Dataset",
        "Button_Close | Close Dataset",
        "Button_PrintSetup | Print Setup",
        "Button_PrintPreview | Print Preview",
        "sep1",
        "Button_Execute | Execute TORIX-PC",
        "Button_PopScan | Scan Population Files",
        "Button_PopEdit | Population File Editor",
        "Button_PopLib | Population File Library",
        "Button_WindScan | Scan Wind Files",
        "Button_WindLib | Wind File Library",
        "Button_STAR | STAR Distribution Program",
        "sep2",
        "Button_Help | Help",
    };
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(form().toolbar()->height(), 32); // 480 twips
}

// Clicking a button runs its menu item's command; keys are compared exactly.
TEST_F(MainFormCommandsTest, ToolbarClicksRunTheMatchingCommands) {
    form().toolbarButton("Button_PrintSetup").trigger();
    EXPECT_EQ(prompter.of(ScriptedPrompter::Kind::PrinterSetup).size(), 1u);

    form().toolbarButton("Button_Help").trigger();
    ASSERT_NE(form().registry().find<HelpForm>(), nullptr);
    EXPECT_EQ(form().registry().find<HelpForm>()->PassedDataText->text(), form().helpFile());

    const struct {
        const char* key;
        const QString* modeWord;
        const char* mode;
    } modes[] = {{"Button_New", &NewDataMode, "New"},
                 {"Button_Open", &SelectMode, "Open"},
                 {"Button_PrintPreview", &SelectMode, "Preview"},
                 {"Button_Execute", &SelectMode, "Execute"}};
    for (const auto& m : modes) {
        form().TorixTB_ButtonClick(&form().toolbarButton(m.key));
        EXPECT_EQ(*m.modeWord, m.mode) << m.key;
    }

    FakeEditor* editor = openDataset();
    form().toolbarButton("Button_Save").trigger();
    EXPECT_EQ(editor->savedFiles.size(), 1);
    const std::size_t messages = prompter.messages().size();
    prompter.answers = {MsgResult::Cancel};
    form().toolbarButton("Button_Close").trigger();
    EXPECT_EQ(prompter.messages().size(), messages + 1);

    QAction stranger;
    for (const char* key : {"button_save", "Button_Save ", "sep1", ""}) {
        stranger.setObjectName(key);
        form().TorixTB_ButtonClick(&stranger);
    }
    EXPECT_EQ(editor->savedFiles.size(), 1);
}

TEST_F(MainFormCommandsTest, ToolbarOnOffHidesAndShowsTheToolbarWithTheTick) {
    QAction& item = form().menuItem("TOnOffOpt");
    ASSERT_TRUE(item.isChecked());
    item.trigger();
    EXPECT_TRUE(form().toolbar()->isHidden());
    EXPECT_FALSE(item.isChecked());
    item.trigger();
    EXPECT_FALSE(form().toolbar()->isHidden());
    EXPECT_TRUE(item.isChecked());
}

TEST_F(MainFormCommandsTest, CancelledPrintSetupIsNoFailure) {
    prompter.acceptPrinterSetup = false;
    form().menuItem("PsetupOpt").trigger();
    EXPECT_EQ(prompter.requests.size(), 1u); // the dialog, no error message
}

} // namespace
