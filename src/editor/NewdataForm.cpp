#include "editor/NewdataForm.h"

#include "database/DE.h"
#include "datasets/DatasetCatalogue.h"
#include "datasets/DatasetNames.h"
#include "datasets/PassOver.h"
#include "datasets/TitleLine.h"
#include "editor/EntryRuleWidgets.h"
#include "editor/FolderLists.h"
#include "frame/Controller.h"
#include "frame/DatasetEditor.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "frame/MarkRefusal.h"
#include "frame/Prompter.h"
#include "runtime/PathCase.h"
#include "runtime/Text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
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
      folders_(new FolderLists(Drive1, Dir1, this)) {
    setObjectName(QStringLiteral("NewdataForm"));
    setWindowTitle(QStringLiteral("New Dataset Information"));
    setDialogFrame();

    applyEntryRule(DatasetNameText, DatasetTitleRule);
    applyEntryRule(PrefixText, DatasetPrefixRule);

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

void NewdataForm::ShowForm(Controller* inController) {
    handled("ShowForm", Module, [&] { showWith(inController); });
}

void NewdataForm::Form_Load() {
    handled("Form_Load", Module, [&] {
        move(twips(200), twips(200));
        CommentLabel->show();
        Comment1Text->show();
        Comment2Text->show();
        PrefixText->clear();
        folders_->showDrivesHolding(ProgDir);
        setDir1Path(DatasetsDir);
    });
}

const QString& NewdataForm::dir1Path() const {
    return folders_->folder();
}

void NewdataForm::setDir1Path(const QString& folder) {
    folders_->setFolder(folder);
}

// A drive that cannot be read leaves the folder as it was.
void NewdataForm::Drive1_Change() {
    handled("Drive1_Change", Module, [&] { folders_->chooseDrive(); });
}

void NewdataForm::OKBut_Click() {
    handled("OKBut_Click", Module, [&] {
        const Entries entries{rt::Trim(DatasetNameText->text()), rt::Trim(PrefixText->text()),
                              folderWithSlash(dir1Path()), Comment1Text->toPlainText(),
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
    if (isProgramFileName(entries.folder, entries.prefix)) {
        sayProgramFileName();
        return false;
    }
    // Before the file is copied, registered or saved, and before it is asked about.
    const QString file = rt::resolveCase(entries.file());
    if (const QString marked = markedFileRefusal(QStringLiteral("dataset file"), file);
        !marked.isEmpty()) {
        prompter().beep();
        prompter().msgBox(marked + QLatin1Char('\r') +
                              liftTheMarkOr(file, QStringLiteral("choose another file name"),
                                            QStringLiteral("choose another folder")),
                          MsgButtons::OKOnly, MsgIcon::Exclamation,
                          QStringLiteral("Dataset Not Writable"));
        return false;
    }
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
    if (!MhCopyFile(ProgDir + QStringLiteral("Blank.Dat"), file, rt::ReplacingFile::Link::Followed))
        return;
    registerEntries(entries);
    ChangeDataSetName(entries.title, entries.prefix, file);
    controller()->ResetMenu1();
    DatasetEditor* editor = controller()->LoadDataInfoForm();
    hide();
    if (!editor) {
        controller()->ResetMenu2(); // the editor said why it could not open the file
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
    editor->takeNewName();
    editor->setComments({entries.comment1, entries.comment2});
    const bool saved = editor->SaveDataInfo(entries.file());
    hide();
    if (!saved) editor->selectFirstTab();
    controller()->ResetMenu1();
    editor->ShowForm(controller()); // in front again, with the focus
}

void NewdataForm::CancelBut_Click() {
    handled("CancelBut_Click", Module, [&] {
        if (isSaveAs())
            controller()->ResetMenu3();
        else
            controller()->ResetMenu2();
        hide();
        if (DatasetEditor* editor = isSaveAs() ? controller()->openEditor() : nullptr)
            editor->ShowForm(controller());
    });
}
