#include "app/MainForm.h"

#include "app/MenuStates.h"
#include "database/DE.h"
#include "datasets/RunResults.h"
#include "datasets/SampleDataset.h"
#include "editor/NewdataForm.h"
#include "editor/SelectDataForm.h"
#include "frame/BusyGuard.h"
#include "frame/DatasetEditor.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/HelpForm.h"
#include "frame/HelpTopics.h"
#include "frame/Icons.h"
#include "frame/Prompter.h"
#include "popwind/EditPopMainFrm.h"
#include "popwind/GetPopWndForm.h"
#include "popwind/ListMaintForm.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPrinter>
#include <QScopeGuard>
#include <QShortcut>
#include <QToolBar>

namespace {

constexpr const char* Module = "MainForm";

// Larger than the designed 10980 x 8985 twips: the NCDC run set-up window, laid out for the
// system's font, is taller than the frame's document area was, and every child window opens
// whole inside it.
constexpr int InitialWidth = 11400 / 15;
constexpr int InitialHeight = 10080 / 15;

using Handler = void (MainForm::*)();

// The command each menu item runs; a toolbar button runs the command of its item. Convert .SCR
// File and Toolbar Reset do nothing.
struct Command {
    const char* item;
    Handler handler;
};
constexpr Command Commands[] = {
    {"NewDataOpt", &MainForm::NewDataOpt_Click},
    {"OpenDataOPt", &MainForm::OpenDataOPt_Click},
    {"CloseDataOpt", &MainForm::CloseDataOpt_Click},
    {"SaveDataOpt", &MainForm::SaveDataOpt_Click},
    {"menuSaveAndClose", &MainForm::menuSaveAndClose_Click},
    {"SaveAsOpt", &MainForm::SaveAsOpt_Click},
    {"PsetupOpt", &MainForm::PsetupOpt_Click},
    {"PreviewOpt", &MainForm::PreviewOpt_Click},
    {"FMainOpt", &MainForm::FMainOpt_Click},
    {"LMainOPt", &MainForm::LMainOPt_Click},
    {"CreateOpt", &MainForm::CreateOpt_Click},
    {"ExitOpt", &MainForm::ExitOpt_Click},
    {"ExecOpt", &MainForm::ExecOpt_Click},
    {"PopEdOpt", &MainForm::PopEdOpt_Click},
    {"ScanPopOPt", &MainForm::ScanPopOpt_Click},
    {"ScanOpt", &MainForm::ScanOpt_Click},
    {"PFLOPt", &MainForm::PFLOPt_Click},
    {"MetDataOpt", &MainForm::MetDataOpt_Click},
    {"STAROpt", &MainForm::STAROpt_Click},
    {"ContentsOpt", &MainForm::ContentsOpt_Click},
    {"TOnOffOpt", &MainForm::TOnOffOpt_Click},
    {"AboutOpt", &MainForm::AboutOpt_Click},
};

Handler handlerOf(const QString& item) {
    for (const Command& c : Commands)
        if (item == QLatin1String(c.item)) return c.handler;
    return nullptr;
}

QMenu* addMenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

MainForm::MainForm(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), programFolder_(programFolder), mdiArea_(new QMdiArea(this)),
      TorixTB(new QToolBar(this)), registry_(*this) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("TORIX-PC Version 3.0"));
    setWindowIcon(programIcon());
    resize(InitialWidth, InitialHeight);
    // The toolbar is shown and hidden by Toolbar On/Off only, not by a context menu.
    setContextMenuPolicy(Qt::NoContextMenu);
    mdiArea_->setObjectName(QStringLiteral("MDIArea"));
    mdiArea_->setBackground(palette().brush(QPalette::Dark));
    // A frame made smaller than its first size scrolls to the parts of a child it cuts off.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    buildMenus();
    buildToolbar();

    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, this, &MainForm::showHelpForFocus);
}

// The windows go before the data-access object whose recordsets their grids show.
MainForm::~MainForm() {
    registry_.releaseAll();
    de_.reset();
}

// The items' enabled states at design equal the idle state.
void MainForm::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileOPt"));
    addItem(file, "NewDataOpt", QStringLiteral("&New Dataset"));
    addItem(file, "OpenDataOPt", QStringLiteral("&Open Dataset"));
    file->addSeparator();
    addItem(file, "CloseDataOpt", QStringLiteral("&Close Dataset"), false);
    addItem(file, "SaveDataOpt", QStringLiteral("&Save Dataset"), false);
    addItem(file, "menuSaveAndClose", QStringLiteral("Save And Close"), false);
    addItem(file, "SaveAsOpt", QStringLiteral("Save Dataset &As"), false);
    file->addSeparator();
    addItem(file, "PsetupOpt", QStringLiteral("P&rint Setup"));
    addItem(file, "PreviewOpt", QStringLiteral("Print Pre&view"));
    file->addSeparator();
    QMenu* maintenance = addMenu(file, "MaintOpt", QStringLiteral("&Maintenance"));
    maintenance->menuAction()->setObjectName(QStringLiteral("MaintOpt"));
    menuItems_.insert(QStringLiteral("MaintOpt"), maintenance->menuAction());
    addItem(maintenance, "FMainOpt", QStringLiteral("&File Maintenance"));
    addItem(maintenance, "LMainOPt", QStringLiteral("&List Maintenance"));
    file->addSeparator();
    addItem(file, "ConvertOpt", QStringLiteral("Convert .SCR &File"));
    file->addSeparator();
    addItem(file, "CreateOpt", QStringLiteral("Create &INPUT.DAT File"));
    file->addSeparator();
    addItem(file, "ExitOpt", QStringLiteral("E&xit"));

    QMenu* run = menuBar()->addMenu(QStringLiteral("&Run"));
    run->setObjectName(QStringLiteral("RunOPt"));
    addItem(run, "ExecOpt", QStringLiteral("&Execute"));
    run->addSeparator();
    addItem(run, "ScanPopOPt", QStringLiteral("S&can Population File Format"));
    addItem(run, "PopEdOpt", QStringLiteral("&Population File Editor"));
    addItem(run, "PFLOPt", QStringLiteral("P&opulation File Libray"));
    run->addSeparator();
    addItem(run, "ScanOpt", QStringLiteral("&Scan Wind File Format"));
    addItem(run, "MetDataOpt", QStringLiteral("&Wind File Library"));
    addItem(run, "STAROpt", QStringLiteral("S&tability Array/Wind File Generator"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpOpt"));
    addItem(help, "ContentsOpt", QStringLiteral("&Contents"));
    QMenu* toolbarMenu = addMenu(help, "TbarOpt", QStringLiteral("&Toolbar"));
    addItem(toolbarMenu, "TOnOffOpt", QStringLiteral("Toolbar On/Off"))->setCheckable(true);
    addItem(toolbarMenu, "TResetOpt", QStringLiteral("Toolbar Reset"));
    addItem(help, "AboutOpt", QStringLiteral("&About TORIX-PC Version 3.0"));
}

QAction* MainForm::addItem(QMenu* menu, const char* name, const QString& caption, bool enabled) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setEnabled(enabled);
    if (const Handler handler = handlerOf(item->objectName()))
        connect(item, &QAction::triggered, this, handler);
    menuItems_.insert(item->objectName(), item);
    return item;
}

void MainForm::buildToolbar() {
    TorixTB->setObjectName(QStringLiteral("TorixTB"));
    TorixTB->setMovable(false);
    // 480 twips high.
    TorixTB->setIconSize(QSize(24, 24));
    TorixTB->setFixedHeight(480 / 15);
    for (const MenuStates::ToolbarButton& b : MenuStates::toolbarButtons()) {
        QAction* button = b.isSeparator() ? TorixTB->addSeparator() : TorixTB->addAction(QString());
        button->setObjectName(b.key);
        if (!b.isSeparator()) {
            button->setToolTip(b.tooltip);
            button->setIcon(toolbarIcon(b.key));
        }
        buttons_.insert(b.key, button);
    }
    connect(TorixTB, &QToolBar::actionTriggered, this, &MainForm::TorixTB_ButtonClick);
    addToolBar(Qt::TopToolBarArea, TorixTB);
}

QAction& MainForm::menuItem(const QString& name) const {
    QAction* item = menuItems_.value(name);
    if (!item) throw RuntimeError(ErrNo::InvalidCall, QStringLiteral("No menu item ") + name);
    return *item;
}

QAction& MainForm::toolbarButton(const QString& key) const {
    QAction* button = buttons_.value(key);
    if (!button) throw RuntimeError(ErrNo::InvalidCall, QStringLiteral("No toolbar button ") + key);
    return *button;
}

QPrinter& MainForm::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

void MainForm::MDIForm_Load() {
    handled("MDIForm_Load", Module, [&] {
        formFolderPaths(programFolder_);
        LoadIntroForm(true);
        settleUnfinishedRuns();

        const QString marker = rt::resolveCase(ProgDir + QStringLiteral("Config.Me"));
        // The marker goes once the sample was written, also when writing it failed and was
        // logged; a program without a sample yet keeps it for the first start that has one.
        if (QFileInfo(marker).isFile() &&
            createNewDATFile([this]() -> DE& { return dataAccess(); }))
            QFile::remove(marker);

        // The menu items start in the idle state; the toolbar buttons follow them.
        toolbarButton(QStringLiteral("Button_Save")).setEnabled(false);
        toolbarButton(QStringLiteral("Button_Close")).setEnabled(false);
        helpFile_ = ProgDir + HelpTopics::contentsPage();
        IntroUnloaded = false;
        menuItem(QStringLiteral("TOnOffOpt")).setChecked(true);
    });
    // The start-up object is shown even when a step failed.
    show();
}

// ---- Commands --------------------------------------------------------------------------------

// Runs a command that puts a dialog up: switches to its menu state, then `open` sets the mode
// word and opens the dialog. When no dialog came up (its load procedure failed and logged why),
// the menus go back to the states they had, so the user is never left with every command off.
void MainForm::runDialogCommand(void (MainForm::*state)(), const std::function<QWidget*()>& open) {
    QHash<QString, bool> before;
    for (const QString& item : MenuStates::governedItems())
        before.insert(item, menuItem(item).isEnabled());
    bool opened = false;
    const auto restore = qScopeGuard([&] {
        if (opened) return;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            menuItem(it.key()).setEnabled(it.value());
        setButtons();
    });
    (this->*state)();
    opened = open() != nullptr;
}

void MainForm::NewDataOpt_Click() {
    handled("NewDataOpt_Click", Module, [&] {
        runDialogCommand(&MainForm::ResetMenu4, [&]() -> QWidget* {
            NewDataMode = QStringLiteral("New");
            LoadNewdataForm();
            return shownNamingDialog();
        });
    });
}

// Opens the dataset chooser for an operation on a catalogued dataset.
void MainForm::chooseDataset(const QString& mode) {
    runDialogCommand(&MainForm::ResetMenu4, [&]() -> QWidget* {
        SelectMode = mode;
        if (QWidget* chooser = LoadSelectDataForm()) return chooser;
        return shownNamingDialog(); // with nothing to choose from, the naming dialog came up
    });
}

// The naming dialog while it is up.
QWidget* MainForm::shownNamingDialog() const {
    QWidget* dialog = registry_.find<NewdataForm>();
    return dialog && !dialog->isHidden() ? dialog : nullptr;
}

void MainForm::OpenDataOPt_Click() {
    handled("OpenDataOpt_Click", Module, [&] { chooseDataset(QStringLiteral("Open")); });
}

void MainForm::PreviewOpt_Click() {
    handled("PreviewOpt_Click", Module, [&] { chooseDataset(QStringLiteral("Preview")); });
}

void MainForm::CreateOpt_Click() {
    handled("CreateOpt_Click", Module, [&] { chooseDataset(QStringLiteral("Create")); });
}

void MainForm::ExecOpt_Click() {
    handled("ExecOpt_Click", Module, [&] { chooseDataset(QStringLiteral("Execute")); });
}

void MainForm::FMainOpt_Click() {
    handled("FMainOpt_Click", Module,
            [&] { runDialogCommand(&MainForm::ResetMenu4, [&] { return LoadMaintenForm(); }); });
}

void MainForm::LMainOPt_Click() {
    handled("LMainOPt_Click", Module, [&] {
        runDialogCommand(&MainForm::ResetMenu4, [&]() -> QWidget* { return LoadListMaintForm(); });
    });
}

// Save Dataset's steps; true when the editor wrote the dataset.
bool MainForm::saveDataset() {
    // Saving never opens an editor of its own.
    DatasetEditor* editor = openEditor() ? LoadDataInfoForm() : nullptr;
    if (!editor) return false;
    editor->selectFirstTab();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto normalCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    return editor->SaveDataInfo(DatasetDir + DatasetPrefix + QStringLiteral(".dat"));
}

void MainForm::SaveDataOpt_Click() {
    // A refused save leaves the editor open as it was; the checks have said why.
    handled("SaveDataOpt_Click", Module, [&] { saveDataset(); });
}

void MainForm::menuSaveAndClose_Click() {
    handled("menuSaveAndClose_Click", Module, [&] {
        DatasetEditor* editor = openEditor();
        if (editor && editor->SaveDataInfo(DatasetDir + DatasetPrefix + QStringLiteral(".dat")))
            dropEditor();
    });
}

// Asks whether to save the open dataset when it holds an edit, then closes its editor. False when
// the dataset stays open: on Cancel, and when the checks refuse the save, so the user's edits
// are never lost.
bool MainForm::closeDataset() {
    DatasetEditor* editor = openEditor();
    if (!editor || !editor->hasUnsavedChanges()) {
        dropEditor();
        return true;
    }
    prompter().beep();
    const MsgResult answer =
        prompter().msgBox(QStringLiteral("Would you like to save your changes before closing?"),
                          MsgButtons::YesNoCancel);
    if (answer == MsgResult::Cancel) return false;
    if (answer == MsgResult::Yes && !saveDataset()) return false;
    dropEditor();
    return true;
}

void MainForm::CloseDataOpt_Click() {
    handled("CloseDataOpt_Click", Module, [&] { closeDataset(); });
}

void MainForm::dropEditor() {
    registry_.drop(DatasetEditorName);
    ResetMenu2();
}

void MainForm::SaveAsOpt_Click() {
    handled("SaveAsOpt_Click", Module, [&] {
        // Everything but Help is off while the dialog is up; its Cancel brings back the
        // open dataset's items alone.
        runDialogCommand(&MainForm::ResetMenu4, [&]() -> QWidget* {
            if (DatasetEditor* editor = openEditor()) editor->selectFirstTab();
            NewDataMode = QStringLiteral("SaveAs");
            LoadNewdataForm();
            return shownNamingDialog();
        });
    });
}

void MainForm::PsetupOpt_Click() {
    handled("PsetupOpt_Click", Module, [&] { prompter().printerSetup(printer()); });
}

void MainForm::PopEdOpt_Click() {
    handled("PopEdOpt_Click", Module, [&] { LoadEditPopMainFrm(); });
}

void MainForm::STAROpt_Click() {
    LoadNewStarMAINForm();
}

// The file chooser opened for Scan: the action first, then the kind, which fills its list.
void MainForm::scanFiles(const QString& kind) {
    if (GetPopWndForm* chooser = LoadGetPopWndForm()) {
        chooser->setActionLab(QStringLiteral("Scan"));
        chooser->setTypeLab(kind);
    }
}

void MainForm::ScanPopOpt_Click() {
    handled("ScanPopOpt_Click", Module, [&] { scanFiles(QStringLiteral("Population")); });
}

void MainForm::ScanOpt_Click() {
    handled("ScanOpt_Click", Module, [&] { scanFiles(QStringLiteral("Wind")); });
}

void MainForm::PFLOPt_Click() {
    handled("PFLOPt_Click", Module, [&] { LoadLibPopMainForm(); });
}

void MainForm::MetDataOpt_Click() {
    handled("MetDataOpt_Click", Module, [&] { LoadLibWindMAINForm(); });
}

// The population editor's unsaved changes are offered for saving before the program ends.
bool MainForm::populationEditorLetsGo() {
    EditPopMainFrm* editor = registry_.find<EditPopMainFrm>();
    return !editor || editor->queryEnd();
}

void MainForm::ExitOpt_Click() {
    handled("ExitOpt_Click", Module, [&] {
        // Exit is on beside an open dataset after a cancelled Save As: its edits are asked
        // about as when the frame closes.
        if (!populationEditorLetsGo() || (openEditor() && !closeDataset())) return;
        registry_.releaseAll();
        de_.reset();
        QCoreApplication::exit(0);
    });
}

void MainForm::ContentsOpt_Click() {
    handled("ContentsOPt_Click", Module, [&] { showHelpPage(helpFile_); });
}

// F1: the help page of the focused control's topic, or of the nearest window around it that
// has one; the contents page when none has.
void MainForm::showHelpForFocus() {
    handled("ShowHelpTopic", Module, [&] {
        const int topic = HelpTopics::helpTopicOf(QApplication::focusWidget());
        showHelpPage(ProgDir + HelpTopics::pageFor(topic));
    });
}

void MainForm::showHelpPage(const QString& page) {
    if (HelpForm* help = LoadHelpForm()) {
        help->PassedDataText->setText(page);
        help->setWindowTitle(HelpTopics::caption());
    }
}

void MainForm::TOnOffOpt_Click() {
    handled("TOnOffOpt_Click", Module, [&] {
        const bool show = TorixTB->isHidden();
        TorixTB->setVisible(show);
        menuItem(QStringLiteral("TOnOffOpt")).setChecked(show);
    });
}

void MainForm::AboutOpt_Click() {
    handled("AboutOpt_Click", Module, [&] { LoadIntroForm(false); });
}

void MainForm::runCommand(const QString& item) {
    if (const Handler handler = handlerOf(item)) (this->*handler)();
}

void MainForm::TorixTB_ButtonClick(QAction* button) {
    handled("TorixTB_ButtonClick", Module, [&] {
        if (const MenuStates::ToolbarButton* b = MenuStates::buttonWithKey(button->objectName()))
            runCommand(b->item);
    });
}

void MainForm::closeEvent(QCloseEvent* event) {
    if (BusyGuard::refusesClose()) {
        event->ignore();
        return;
    }
    const bool close = handled("MDIForm_QueryUnload", Module, [&] {
        return populationEditorLetsGo() && (!openEditor() || closeDataset());
    });
    event->setAccepted(close);
}
