#include "editor/SelectDataForm.h"

#include "database/DE.h"
#include "datasets/DatasetCatalogue.h"
#include "datasets/DatasetNames.h"
#include "datasets/ExecuteStep.h"
#include "datasets/PassOver.h"
#include "frame/Controller.h"
#include "frame/DatasetEditor.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "frame/Misc.h"
#include "frame/NamingStep.h"
#include "frame/Prompter.h"
#include "frame/RunLock.h"
#include "popwind/FileMaintenance.h"
#include "runtime/PathCase.h"
#include "runtime/Text.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

namespace {

constexpr const char* Module = "SelectDataForm";
const QChar CR = QLatin1Char('\r');

// The hourglass for the life of the object.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

QLabel* caption(const char* text) {
    return new QLabel(QLatin1String(text));
}

QLabel* valueLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* button(const char* name, const char* text) {
    auto* b = new QPushButton(QLatin1String(text));
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

SelectDataForm::SelectDataForm(QWidget* parent)
    : ChildForm(parent), PrefixCombo(new QComboBox),
      lblDatasetFilename(valueLabel("lblDatasetFilename")), lblDatasetDirectory(new QPlainTextEdit),
      lblComment1(valueLabel("lblComment1")), lblComment2(valueLabel("lblComment2")),
      cmdOpenFile(button("cmdOpenFile", "Open From File")), OKBut(button("OKBut", "OK")),
      CancelBut(button("CancelBut", "Cancel")) {
    setObjectName(QStringLiteral("SelectDataForm"));
    setWindowTitle(QStringLiteral("Select Dataset"));
    setDialogFrame();

    PrefixCombo->setObjectName(QStringLiteral("PrefixCombo"));
    PrefixCombo->installEventFilter(this);
    connect(PrefixCombo, &QComboBox::currentIndexChanged, this, &SelectDataForm::PrefixCombo_Click);
    lblDatasetDirectory->setObjectName(QStringLiteral("lblDatasetDirectory"));
    lblDatasetDirectory->setEnabled(false);
    lblDatasetDirectory->setFixedHeight(twips(600));
    connect(OKBut, &QPushButton::clicked, this, &SelectDataForm::OKBut_Click);
    connect(CancelBut, &QPushButton::clicked, this, &SelectDataForm::CancelBut_Click);
    connect(cmdOpenFile, &QPushButton::clicked, this, &SelectDataForm::cmdOpenFile_Click);

    auto* contents = new QWidget;
    auto* grid = new QGridLayout(contents);
    grid->addWidget(caption("Dataset Name"), 0, 0);
    grid->addWidget(PrefixCombo, 0, 1);
    grid->addWidget(caption("Dataset Filename"), 1, 0);
    grid->addWidget(lblDatasetFilename, 1, 1);
    grid->addWidget(caption("Dataset Directory"), 2, 0, Qt::AlignTop);
    grid->addWidget(lblDatasetDirectory, 2, 1);
    grid->addWidget(caption("Comments"), 3, 0);
    grid->addWidget(lblComment1, 3, 1);
    grid->addWidget(lblComment2, 4, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOpenFile);
    buttons->addStretch();
    buttons->addWidget(OKBut);
    buttons->addWidget(CancelBut);
    grid->addLayout(buttons, 6, 0, 1, 2);
    setFixedContents(contents, QSize(twips(6600), twips(3000)));
}

void SelectDataForm::ShowForm(Controller* inController) {
    handled("ShowForm", Module, [&] {
        showWith(inController);
        const bool open = SelectMode == QLatin1String("Open");
        cmdOpenFile->setVisible(open);
        cmdOpenFile->setEnabled(open);
    });
}

void SelectDataForm::Form_Load() {
    m_frmLoaded = handled("Form_Load", Module, [&] {
        move(twips(200), twips(200));
        return loadCatalogue();
    });
    OKBut->setEnabled(PrefixCombo->count() > 0);
}

// Lists the titles of the rows whose file still exists, in table order, the first one chosen.
bool SelectDataForm::loadCatalogue() {
    DE& de = dataAccess();
    passOverFailure([&] { de.DATASET(); });
    Recordset& rs = de.rsDATASET;
    if (rs.recordCount() == 0) return offerFileFromDisk();
    removeRowsWithoutFile(rs);
    if (rs.recordCount() == 0) return offerFileFromDisk();
    {
        const QSignalBlocker filling(PrefixCombo);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const CatalogueEntry entry = currentEntry(rs);
            PrefixCombo->addItem(entry.Dataset, entry.RecID);
        }
        PrefixCombo->setCurrentIndex(0);
    }
    PrefixCombo_Click();
    return true;
}

// True when the user wants an empty chooser to pick a file from disk.
bool SelectDataForm::offerFileFromDisk() {
    const MsgResult answer = prompter().msgBox(
        QStringLiteral("Nothing to Open!  Would you like to select a file from disk?"),
        MsgButtons::YesNo);
    if (answer != MsgResult::Yes) return false;
    const QSignalBlocker emptying(PrefixCombo);
    PrefixCombo->clear();
    return true;
}

// The catalogue row of the chosen entry, found by its RecID.
CatalogueEntry SelectDataForm::chosenEntry() {
    Recordset& rs = dataAccess().rsDATASET;
    if (!findRecID(rs, PrefixCombo->currentData()))
        throw RuntimeError(ErrNo::NoCurrentRow, QStringLiteral("No current record."));
    return currentEntry(rs);
}

// Typing cannot change the choice; only the list can.
bool SelectDataForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PrefixCombo && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(event)->text().isEmpty())
        return true; // PrefixCombo_KeyPress: the key becomes 0
    return ChildForm::eventFilter(watched, event);
}

void SelectDataForm::PrefixCombo_Click() {
    handled("PrefixCombo_Click", Module, [&] {
        const CatalogueEntry entry = chosenEntry();
        lblComment1->setText(entry.COMMENT1);
        lblComment2->setText(entry.COMMENT2);
        lblDatasetFilename->setText(entry.Prefix);
        lblDatasetDirectory->setPlainText(entry.Directory);
    });
}

void SelectDataForm::OKBut_Click() {
    handled("OKBut_Click", Module, [&] {
        const CatalogueEntry entry = chosenEntry();
        DatasetName = entry.Dataset;
        DatasetPrefix = entry.Prefix;
        DatasetDir = rt::resolveCase(folderWithSlash(entry.Directory));

        const QString& mode = SelectMode;
        if (mode == QLatin1String("Open"))
            openChosen();
        else if (mode == QLatin1String("Preview"))
            previewChosen();
        else if (mode == QLatin1String("Execute"))
            executeChosen();
        else if (mode == QLatin1String("Archive"))
            archiveChosen(entry);
        else if (mode == QLatin1String("Delete"))
            deleteChosen(entry);
        else if (mode == QLatin1String("Rename"))
            renameChosen(entry);
        else
            createInputFile(entry);
    });
}

void SelectDataForm::openChosen() {
    const Hourglass hourglass;
    controller()->ResetMenu1();
    hide();
    openEditor();
}

// The editor on the identity just set; the menus go idle when none came up (it said why).
DatasetEditor* SelectDataForm::openEditor() {
    DatasetEditor* editor = controller()->LoadDataInfoForm();
    if (!editor) controller()->ResetMenu2();
    return editor;
}

// Print Preview: without result files LoadPreview has said so and the chooser stays up for
// another choice.
void SelectDataForm::previewChosen() {
    if (LoadPreview(*controller())) hide();
}

// Execute: the question about old results, then the run; the chooser stays visible meanwhile.
void SelectDataForm::executeChosen() {
    ExecuteChosenDataset();
    hide();
    controller()->ResetMenu2();
}

// Asks where to archive to, then hands the dataset to the naming step, which copies it.
void SelectDataForm::archiveChosen(const CatalogueEntry& entry) {
    FileDialogRequest request;
    request.title = QStringLiteral("Archive Dataset to:");
    request.filter = QStringLiteral("Dataset(*.Dat)|*.Dat|All Files(*.*)|*.*");
    request.filterIndex = 1;
    request.fileName = rt::Trim(entry.Prefix) + QStringLiteral(".Dat");
    const QString target = prompter().saveFileName(request);
    if (target.isEmpty()) return;
    NamingStep* step = controller()->LoadNewPopWndForm();
    if (!step) return;
    const QFileInfo chosen(target);
    step->setActionLab(QStringLiteral("Archive"));
    step->setFromLab(entry.file());
    step->setTypeLab(QStringLiteral("Dataset"));
    step->setOldFileLab(folderWithSlash(chosen.path()));
    step->setNewNameText(rt::Trim(chosen.fileName()).toUpper().section(QLatin1Char('.'), 0, 0));
    hide();
}

void SelectDataForm::deleteChosen(const CatalogueEntry& entry) {
    // The file as it lies on disk: an upper-cased path names another file on Linux.
    const QString shown = entry.file();
    prompter().beep();
    const MsgResult answer =
        prompter().msgBox(QStringLiteral("Delete ") + shown +
                              QStringLiteral(" and associated Output files permanently?"),
                          MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Delete File"));
    if (answer != MsgResult::Yes) return;
    FileMaintenance::run(FileMaintenance::planDatasetDelete(entry), dataAccess());
    hide();
    backToMaintenance();
}

// The naming step takes the name it shows as the old prefix when it learns the type, so the
// name is set before the type.
void SelectDataForm::renameChosen(const CatalogueEntry& entry) {
    NamingStep* step = controller()->LoadNewPopWndForm();
    if (!step) return;
    const QString file = entry.file();
    step->setOldFileLab(file);
    step->setActionLab(QStringLiteral("Rename"));
    step->setNewNameText(rt::Trim(entry.Prefix));
    step->setFromLab(file);
    step->setTypeLab(QStringLiteral("Dataset"));
    hide();
}

// Input.Dat is the model input of a run in the program folder: no copy while one holds it, nor
// while the lock's file cannot be used, which is named with why. The lock is let go before any
// message, a failed copy's logged one included.
void SelectDataForm::createInputFile(const CatalogueEntry& entry) {
    controller()->ResetMenu2();
    std::optional<RunLockRefusal> refused;
    const bool copied = handled("OKBut_Click", Module, [&] {
        std::optional<RunLock> lock;
        if ((refused = takeRunLock(lock, entry.Dataset, entry.Prefix))) return false;
        copyFileReplacing(entry.file(), ProgDir + QStringLiteral("Input.Dat"));
        return true;
    });
    prompter().beep();
    if (refused) {
        const QString mend = refused->mend(QStringLiteral(", then create INPUT.DAT again."));
        prompter().msgBox(QStringLiteral("INPUT.DAT Has Not Been Created") + CR + refused->why +
                              (mend.isEmpty() ? QString() : CR + mend),
                          MsgButtons::OKOnly, MsgIcon::Exclamation, refused->title);
    } else if (copied) {
        prompter().msgBox(QStringLiteral("INPUT.DAT Has Been Created"), MsgButtons::OKOnly,
                          MsgIcon::Information, QStringLiteral("Finished"));
    } else {
        prompter().msgBox(
            QStringLiteral("Error") + CR + QStringLiteral("INPUT.DAT Has Not Been Created"),
            MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("File Not Created"));
    }
    hide();
}

// File maintenance goes on in the dialog state; the menus go idle only when it cannot open.
void SelectDataForm::backToMaintenance() {
    if (!controller()->LoadMaintenForm()) controller()->ResetMenu2();
}

void SelectDataForm::CancelBut_Click() {
    handled("CancelBut_Click", Module, [&] {
        hide();
        const QString& mode = SelectMode;
        if (mode == QLatin1String("Delete") || mode == QLatin1String("Archive") ||
            mode == QLatin1String("Rename"))
            backToMaintenance();
        else
            controller()->ResetMenu2();
    });
}

// A failure drops whatever was opened: no editor, no chooser, idle menus.
void SelectDataForm::cmdOpenFile_Click() {
    const bool completed = handled("cmdOpenFile_Click", Module, [&] {
        openFromFile();
        return true;
    });
    if (completed) return;
    hide();
    controller()->ResetMenu2();
    controller()->AbortLoad();
}

void SelectDataForm::openFromFile() {
    FileDialogRequest request;
    request.folder = DatasetsDir;
    const QString path = prompter().openFileName(request);
    if (path.isEmpty()) return;
    // The prefix names the run's result files, which are deleted as prefix + ".*".
    const QFileInfo chosen(path);
    const QString prefix = prefixOfDatasetFile(chosen.fileName());
    if (prefix.isEmpty()) {
        prompter().msgBox(QStringLiteral("The file name must be 1 to 8 letters, digits or "
                                         "underscores followed by .dat."),
                          MsgButtons::OKOnly, MsgIcon::Exclamation);
        return;
    }
    if (isProgramFileName(chosen.path(), prefix)) {
        sayProgramFileName();
        return;
    }

    SetFileVariables(path);
    DatasetEditor* editor;
    {
        const Hourglass hourglass;
        controller()->ResetMenu1();
        hide();
        const QString registered = LookupDatasetName();
        if (!registered.isEmpty()) {
            prompter().msgBox(
                QStringLiteral("The filename you selected is already in the database.  Please "
                               "select ") +
                registered +
                QStringLiteral(" from the drop down list on the select dataset form."));
            controller()->ResetMenu2();
            controller()->AbortLoad();
            return;
        }
        editor = openEditor();
    }
    if (!editor) return; // the file could not be read; nothing is registered

    const QString name = askDatasetName();
    if (name.isEmpty()) {
        controller()->AbortLoad();
        controller()->ResetMenu2();
        return;
    }
    DE& de = dataAccess();
    const DatasetComments comments = editor->comments();
    CatalogueEntry entry;
    entry.Dataset = name;
    entry.Directory = DatasetDir;
    entry.Prefix = DatasetPrefix;
    entry.COMMENT1 = comments.Comm1Text;
    entry.COMMENT2 = comments.Comm2Text;
    registerDataset(de.rsDATASET, entry);
    DatasetName = name;
    editor->showDatasetName();
}

// The chosen file is the open dataset, which has no name until the user gives it one: the name
// of the dataset open before would label this one.
void SelectDataForm::SetFileVariables(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    DatasetName.clear();
    DatasetDir = path.left(slash + 1);
    DatasetPrefix = path.mid(slash + 1).chopped(4);
}

// The title of the catalogue row that names the chosen file already; empty when none does.
QString SelectDataForm::LookupDatasetName() {
    DE& de = dataAccess();
    de.DATASET();
    if (!findDatasetRow(de.rsDATASET, DatasetDir, DatasetPrefix)) return {};
    return nullAsBlank(de.rsDATASET.value(QStringLiteral("Dataset")));
}

// Asks until a name is accepted: shorter than 16 characters and no other dataset's title.
// The empty text when the user gives up.
QString SelectDataForm::askDatasetName() {
    Recordset& rs = dataAccess().rsDATASET;
    for (;;) {
        const QString name =
            rt::Trim(prompter().inputBox(QStringLiteral("Please enter a name for the dataset"),
                                         QStringLiteral("Enter Dataset Name")));
        if (name.isEmpty()) {
            if (prompter().msgBox(QStringLiteral("Do you want to abort loading the dataset?"),
                                  MsgButtons::YesNo) == MsgResult::Yes)
                return {};
        } else if (name.size() >= 16) {
            prompter().msgBox(QStringLiteral("The name must be less then 16 characters"));
        } else if (findTitle(rs, name)) {
            prompter().msgBox(QStringLiteral("The name wasn't unique"));
        } else {
            return name;
        }
    }
}
