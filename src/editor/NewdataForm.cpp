#include "editor/NewdataForm.h"

#include "datasets/DatasetCatalogue.h"
#include "datasets/PassOver.h"
#include "datasets/TitleLine.h"
#include "editor/DriveList.h"
#include "editor/EntryRuleWidgets.h"
#include "frame/DE.h"
#include "frame/DatasetEditor.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "frame/MainForm.h"
#include "frame/Prompter.h"
#include "frame/ResetMenu.h"
#include "runtime/Text.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

namespace {

constexpr const char* Module = "NewDataForm";

template <class Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPlainTextEdit* commentBox(const char* name) {
    auto* box = named(new QPlainTextEdit, name);
    box->setFixedHeight(twips(600));
    applyEntryRule(box, DatasetCommentRule);
    return box;
}

bool isSaveAs() {
    return NewDataMode == QLatin1String("SaveAs");
}

} // namespace

// What the user entered, as OK takes it.
struct NewdataForm::Entries {
    QString title;
    QString prefix;
    QString folder; // ends in "/"
    QString comment1;
    QString comment2;

    QString file() const { return folder + prefix + QStringLiteral(".dat"); }
};

NewdataForm::NewdataForm(QWidget* parent)
    : ChildForm(parent), Drive1(named(new QComboBox, "Drive1")), Dir1(named(new QTreeView, "Dir1")),
      DatasetNameText(named(new QLineEdit, "DatasetNameText")),
      PrefixText(named(new QLineEdit, "PrefixText")),
      CommentLabel(named(new QLabel(QStringLiteral("Comments")), "CommentLabel")),
      Comment1Text(commentBox("Comment1Text")), Comment2Text(commentBox("Comment2Text")),
      OKBut(named(new QPushButton(QStringLiteral("OK")), "OKBut")),
      CancelBut(named(new QPushButton(QStringLiteral("Cancel")), "CancelBut")),
      folders_(new QFileSystemModel(this)) {
    setObjectName(QStringLiteral("NewdataForm"));
    setWindowTitle(QStringLiteral("New Dataset Information"));
    setDialogFrame();

    applyEntryRule(DatasetNameText, DatasetTitleRule);
    applyEntryRule(PrefixText, DatasetPrefixRule);

    // Folders only, without the hidden ones; the tree shows names alone.
    folders_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    Dir1->setModel(folders_);
    for (int column = 1; column < folders_->columnCount(); ++column)
        Dir1->hideColumn(column);
    Dir1->header()->hide();
    Dir1->setSortingEnabled(true);
    Dir1->sortByColumn(0, Qt::AscendingOrder);
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NewdataForm::Dir1_Change);
    connect(Drive1, &QComboBox::activated, this, &NewdataForm::Drive1_Change);
    connect(OKBut, &QPushButton::clicked, this, &NewdataForm::OKBut_Click);
    connect(CancelBut, &QPushButton::clicked, this, &NewdataForm::CancelBut_Click);

    auto* contents = new QWidget;
    auto* grid = new QGridLayout(contents);
    grid->addWidget(new QLabel(QStringLiteral("Drive")), 0, 0);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Directories")), 2, 0);
    grid->addWidget(Dir1, 3, 0, 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("Enter Dataset Name")), 0, 1);
    grid->addWidget(DatasetNameText, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Enter Dataset Filename")), 2, 1);
    grid->addWidget(PrefixText, 3, 1);
    grid->addWidget(CommentLabel, 4, 1);
    grid->addWidget(Comment1Text, 5, 1);
    grid->addWidget(Comment2Text, 6, 1);
    grid->setRowStretch(7, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBut);
    buttons->addWidget(CancelBut);
    grid->addLayout(buttons, 8, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    setFixedContents(contents, QSize(twips(7800), twips(4800)));
}

void NewdataForm::ShowForm(MainForm* inController) {
    handled("ShowForm", Module, [&] { showWith(inController); });
}

void NewdataForm::Form_Load() {
    handled("Form_Load", Module, [&] {
        move(twips(200), twips(200));
        CommentLabel->show();
        Comment1Text->show();
        Comment2Text->show();
        PrefixText->clear();
        const QStringList drives = mountedDrives();
        Drive1->addItems(drives);
        const QString drive = driveHolding(drives, ProgDir);
        Drive1->setCurrentIndex(int(drives.indexOf(drive)));
        showDrive(drive);
        setDir1Path(DatasetsDir);
    });
}

// Roots the folder tree at `drive`.
void NewdataForm::showDrive(const QString& drive) {
    folders_->setRootPath(drive);
    Dir1->setRootIndex(folders_->index(drive));
}

void NewdataForm::setDir1Path(const QString& folder) {
    dir1Path_ = folder;
    const QModelIndex index = folders_->index(folder);
    if (!index.isValid()) return;
    const QSignalBlocker keep(Dir1->selectionModel());
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index);
}

void NewdataForm::Dir1_Change(const QModelIndex& current) {
    if (current.isValid()) dir1Path_ = folders_->filePath(current);
}

// A drive that cannot be read leaves the folder as it was.
void NewdataForm::Drive1_Change() {
    handled("Drive1_Change", Module, [&] {
        const QString drive = Drive1->currentText();
        const QFileInfo info(drive);
        if (!info.isDir() || !info.isReadable())
            throw RuntimeError(ErrNo::PathNotFound, QStringLiteral("Path not found"));
        showDrive(drive);
        setDir1Path(drive);
    });
}

void NewdataForm::OKBut_Click() {
    handled("OKBut_Click", Module, [&] {
        const Entries entries{rt::Trim(DatasetNameText->text()), rt::Trim(PrefixText->text()),
                              folderWithSlash(dir1Path_), Comment1Text->toPlainText(),
                              Comment2Text->toPlainText()};
        if (!accepted(entries)) return;
        if (isSaveAs())
            saveAs(entries);
        else
            createNew(entries);
    });
}

// Each refusal leaves the dialog open with the entries as typed.
bool NewdataForm::accepted(const Entries& entries) {
    const auto refuse = [](const char* message, const char* title) {
        prompter().beep();
        prompter().msgBox(QLatin1String(message), MsgButtons::OKOnly, MsgIcon::Exclamation,
                          QLatin1String(title));
        return false;
    };
    if (entries.title.isEmpty())
        return refuse("A Dataset name must be entered before continuing", "No Dataset Name");
    if (rt::Trim(entries.comment1).isEmpty() || rt::Trim(entries.comment2).isEmpty())
        return refuse("Please enter comments in both fields before continuing", "No comment.");
    if (entries.prefix.isEmpty())
        return refuse("A Filename for the Dataset File must be entered before continuing",
                      "No Filename Name");
    if (!MhFileExists(entries.file())) return true;
    prompter().beep();
    return prompter().msgBox(QStringLiteral("The file name selected already exists in this "
                                            "directory.\r\nContinue?"),
                             MsgButtons::YesNo, MsgIcon::Question,
                             QStringLiteral("File Exists")) == MsgResult::Yes;
}

// Writes the catalogue row of the entries, then makes them the open dataset's identity.
void NewdataForm::registerEntries(const Entries& entries) {
    DE& de = dataAccess();
    passOverFailure([&] { de.DATASET(); });
    CatalogueEntry row;
    row.Dataset = entries.title;
    row.Directory = entries.folder;
    row.Prefix = entries.prefix;
    row.COMMENT1 = rt::Trim(entries.comment1);
    row.COMMENT2 = rt::Trim(entries.comment2);
    registerDataset(de.rsDATASET, row);
    DatasetName = entries.title;
    DatasetPrefix = entries.prefix;
    DatasetDir = entries.folder;
}

// The template is copied first: when that fails nothing is registered and the dialog stays.
void NewdataForm::createNew(const Entries& entries) {
    const QString file = entries.file();
    if (!MhCopyFile(ProgDir + QStringLiteral("Blank.Dat"), file)) return;
    registerEntries(entries);
    ChangeDataSetName(entries.title, entries.prefix, file);
    ResetMenu1(*controller());
    DatasetEditor* editor = controller()->LoadDataInfoForm();
    hide();
    if (!editor) {
        ResetMenu2(*controller()); // the editor said why it could not open the file
        return;
    }
    editor->setComments({rt::Trim(entries.comment1), rt::Trim(entries.comment2)});
}

// The comments typed here go into the editor first, so the save writes them into the file and
// the catalogue row.
void NewdataForm::saveAs(const Entries& entries) {
    DatasetEditor* editor = controller()->LoadDataInfoForm();
    if (!editor) throw RuntimeError(ErrNo::ObjectRequired, QStringLiteral("Object required"));
    registerEntries(entries);
    editor->setComments({entries.comment1, entries.comment2});
    const bool saved = editor->SaveDataInfo(entries.file());
    hide();
    if (!saved) editor->selectFirstTab();
    ResetMenu1(*controller());
}

void NewdataForm::CancelBut_Click() {
    handled("CancelBut_Click", Module, [&] {
        if (isSaveAs())
            ResetMenu3(*controller());
        else
            ResetMenu2(*controller());
        hide();
    });
}
