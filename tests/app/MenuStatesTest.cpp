#include "editor/NewdataForm.h"
#include "editor/SelectDataForm.h"
#include "popwind/ListMaintForm.h"
#include "popwind/MaintenForm.h"
#include "support/MainFormFixture.h"

#include <QPushButton>

namespace {

// Enabled menu items and toolbar buttons of the four states, in menu and toolbar order.
const QStringList IdleItems = {"NewDataOpt", "OpenDataOPt", "PsetupOpt", "PreviewOpt", "MaintOpt",
                               "ConvertOpt", "CreateOpt",   "ExitOpt",   "ExecOpt",    "ScanPopOPt",
                               "PopEdOpt",   "PFLOPt",      "ScanOpt",   "MetDataOpt", "STAROpt"};
const QStringList IdleButtons = {"Button_Exit",       "Button_New",          "Button_Open",
                                 "Button_PrintSetup", "Button_PrintPreview", "Button_Execute",
                                 "Button_PopScan",    "Button_PopEdit",      "Button_PopLib",
                                 "Button_WindScan",   "Button_WindLib",      "Button_STAR",
                                 "Button_Help"};
const QStringList OpenItems = {"CloseDataOpt", "SaveDataOpt", "menuSaveAndClose", "SaveAsOpt"};
const QStringList OpenButtons = {"Button_Save", "Button_Close", "Button_Help"};
// Back at the open dataset after a cancelled Save As: Exit and the file tools are on too, while
// New, Open, Execute, Create and Maintenance, which go through the chooser or the naming dialog,
// stay off.
const QStringList BackItems = OpenItems + QStringList{"ExitOpt", "ScanPopOPt", "PopEdOpt", "PFLOPt",
                                                      "ScanOpt", "MetDataOpt", "STAROpt"};
const QStringList BackButtons = {
    "Button_Exit",   "Button_Save",     "Button_Close",   "Button_PopScan", "Button_PopEdit",
    "Button_PopLib", "Button_WindScan", "Button_WindLib", "Button_STAR",    "Button_Help"};
const QStringList DialogButtons = {"Button_Help"};

struct Transition {
    const char* name;
    void (*steps)(MainFormTest&);
    QStringList items;
    QStringList buttons;
};

void PrintTo(const Transition& t, std::ostream* os) {
    *os << t.name;
}

void closeAnswering(MainFormTest& t, MsgResult answer, bool saves) {
    t.openDataset()->saveResult = saves;
    t.script().answers.push_back(answer);
    t.form().CloseDataOpt_Click();
}

const Transition Transitions[] = {
    {"StartUp", [](MainFormTest&) {}, IdleItems, IdleButtons},
    {"ResetMenu1", [](MainFormTest& t) { t.form().ResetMenu1(); }, OpenItems, OpenButtons},
    {"ResetMenu2AfterResetMenu1",
     [](MainFormTest& t) {
         t.form().ResetMenu1();
         t.form().ResetMenu2();
     },
     IdleItems, IdleButtons},
    {"ResetMenu4FromIdle", [](MainFormTest& t) { t.form().ResetMenu4(); }, {}, DialogButtons},
    // The preview leaves only Print Setup on, for the printer it prints on.
    {"ResetMenuPreview",
     [](MainFormTest& t) {
         t.form().ResetMenu4();
         t.form().ResetMenuPreview();
     },
     {"PsetupOpt"},
     {"Button_PrintSetup", "Button_Help"}},
    {"ResetMenu4FromOpenDataset",
     [](MainFormTest& t) {
         t.form().ResetMenu1();
         t.form().ResetMenu4();
     },
     {},
     DialogButtons},
    // Save As passes through ResetMenu2 while its naming dialog is up; Cancel gives ResetMenu3.
    {"SaveAsCancelled",
     [](MainFormTest& t) {
         t.form().ResetMenu1();
         t.form().ResetMenu2();
         t.form().ResetMenu3();
     },
     BackItems, BackButtons},
    {"ResetMenu3AfterADialog",
     [](MainFormTest& t) {
         t.form().ResetMenu4();
         t.form().ResetMenu3();
     },
     BackItems, BackButtons},
    {"CloseDatasetNo", [](MainFormTest& t) { closeAnswering(t, MsgResult::No, true); }, IdleItems,
     IdleButtons},
    {"CloseDatasetYesSaved", [](MainFormTest& t) { closeAnswering(t, MsgResult::Yes, true); },
     IdleItems, IdleButtons},
    {"CloseDatasetYesRefused", [](MainFormTest& t) { closeAnswering(t, MsgResult::Yes, false); },
     OpenItems, OpenButtons},
    {"CloseDatasetCancel", [](MainFormTest& t) { closeAnswering(t, MsgResult::Cancel, true); },
     OpenItems, OpenButtons},
    {"SaveAndClose",
     [](MainFormTest& t) {
         t.openDataset();
         t.form().menuSaveAndClose_Click();
     },
     IdleItems, IdleButtons},
    {"SaveAndCloseRefused",
     [](MainFormTest& t) {
         t.openDataset()->saveResult = false;
         t.form().menuSaveAndClose_Click();
     },
     OpenItems, OpenButtons},
    {"SaveDataset",
     [](MainFormTest& t) {
         t.openDataset();
         t.form().SaveDataOpt_Click();
     },
     OpenItems, OpenButtons},
    // The chooser is up (empty, the user chose to pick a file from disk).
    {"OpenDataset", [](MainFormTest& t) { t.form().OpenDataOPt_Click(); }, {}, DialogButtons},
    {"FileMaintenance", [](MainFormTest& t) { t.form().FMainOpt_Click(); }, {}, DialogButtons},
    {"SaveAs",
     [](MainFormTest& t) {
         t.openDataset();
         t.form().SaveAsOpt_Click();
     },
     {},
     DialogButtons},
    {"SaveAsThenCancel",
     [](MainFormTest& t) {
         t.openDataset();
         t.form().SaveAsOpt_Click();
         t.form().registry().find<NewdataForm>()->CancelBut->click();
     },
     BackItems, BackButtons},
    {"CommandsThatKeepTheState",
     [](MainFormTest& t) {
         t.openDataset();
         t.form().PsetupOpt_Click();
         t.form().ContentsOpt_Click();
         t.form().AboutOpt_Click();
         t.form().TOnOffOpt_Click();
         t.form().menuItem("ConvertOpt").trigger();
         t.form().menuItem("TResetOpt").trigger();
     },
     OpenItems, OpenButtons},
};

class MenuStatesTest : public MainFormTest, public testing::WithParamInterface<Transition> {};

TEST_P(MenuStatesTest, SetsItemsAndButtons) {
    GetParam().steps(*this);
    EXPECT_EQ(enabledItems(), GetParam().items);
    EXPECT_EQ(enabledButtons(), GetParam().buttons);
}

INSTANTIATE_TEST_SUITE_P(Transitions, MenuStatesTest, testing::ValuesIn(Transitions),
                         [](const auto& info) { return std::string(info.param.name); });

class MenuStatesDialogTest : public MainFormTest {};

// Each dataset command switches everything off while its dialog is up and sets its mode word;
// the dialog's Cancel brings the idle state back. With an empty catalogue the chooser offers a
// file from disk, and comes up empty.
TEST_F(MenuStatesDialogTest, DatasetDialogsHoldTheDialogStateUntilCancelled) {
    struct Case {
        void (MainForm::*command)();
        const QString* modeWord;
        const char* mode;
    };
    const Case cases[] = {
        {&MainForm::NewDataOpt_Click, &NewDataMode, "New"},
        {&MainForm::OpenDataOPt_Click, &SelectMode, "Open"},
        {&MainForm::PreviewOpt_Click, &SelectMode, "Preview"},
        {&MainForm::CreateOpt_Click, &SelectMode, "Create"},
        {&MainForm::ExecOpt_Click, &SelectMode, "Execute"},
    };
    for (const Case& c : cases) {
        (form().*c.command)();
        EXPECT_EQ(*c.modeWord, c.mode);
        EXPECT_TRUE(enabledItems().isEmpty()) << c.mode;
        EXPECT_EQ(enabledButtons(), DialogButtons) << c.mode;
        if (c.modeWord == &NewDataMode)
            form().registry().find<NewdataForm>()->CancelBut->click();
        else
            form().registry().find<SelectDataForm>()->CancelBut->click();
        EXPECT_EQ(enabledItems(), IdleItems) << c.mode;
    }
}

// File maintenance and list maintenance hold the dialog state until their own Cancel.
TEST_F(MenuStatesDialogTest, MaintenanceWindowsHoldTheDialogStateUntilCancelled) {
    form().FMainOpt_Click();
    EXPECT_TRUE(enabledItems().isEmpty());
    form().registry().find<MaintenForm>()->CancelBut->click();
    EXPECT_EQ(enabledItems(), IdleItems);
    form().LMainOPt_Click();
    EXPECT_TRUE(enabledItems().isEmpty());
    form().registry().find<ListMaintForm>()->CancelBut->click();
    EXPECT_EQ(enabledItems(), IdleItems);
    EXPECT_EQ(enabledButtons(), IdleButtons);
}

} // namespace
