#include "popwind/LibGetDirForm.h"

#include "datasets/DatasetCatalogue.h"
#include "editor/EditorControls.h"
#include "editor/FolderLists.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "popwind/LibSetDirForm.h"
#include "popwind/LibraryWindows.h"
#include "runtime/RuntimeError.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

using namespace EditorControls;

LibGetDirForm::LibGetDirForm(const LibraryWindows& windows, QWidget* parent)
    : ChildForm(parent), Label2(label(QStringLiteral("Directory to extract to:"))),
      DirText(textBox("DirText")), Label3(label(QStringLiteral("Select New Directory"))),
      Dir1(new QTreeView), Label1(label(QStringLiteral("Select Drive"))), Drive1(listBox("Drive1")),
      selbutt(button("selbutt", QStringLiteral("Select"))),
      CanButt(button("CanButt", QStringLiteral("Cancel"))), windows_(windows),
      folders_(new FolderLists(Drive1, Dir1, this)) {
    setWindowTitle(QStringLiteral("Select Directory"));
    setUnloadingFrame();
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Dir1->setObjectName(QStringLiteral("Dir1"));

    auto* contents = new QWidget;
    auto* grid = new QGridLayout(contents);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(DirText, 0, 1);
    grid->addWidget(Label3, 1, 0, 1, 2);
    grid->addWidget(Dir1, 2, 0, 1, 2);
    grid->addWidget(Label1, 3, 0, 1, 2);
    grid->addWidget(Drive1, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(selbutt);
    buttons->addWidget(CanButt);
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
    setFixedContents(contents, QSize(twips(5400), twips(4800)));

    connect(folders_, &FolderLists::folderChanged, DirText, &QLineEdit::setText);
    connect(Drive1, &QComboBox::activated, this, &LibGetDirForm::Drive1_Change);
    connect(selbutt, &QPushButton::clicked, this, &LibGetDirForm::selbutt_Click);
    connect(CanButt, &QPushButton::clicked, this, &LibGetDirForm::CanButt_Click);
}

void LibGetDirForm::ShowForm(Controller* inController) {
    handled("ShowForm", windows_.kind.getDirModule, [&] { showWith(inController); });
}

// A missing default folder stops the load with the lists where they were.
void LibGetDirForm::Form_Load() {
    handled("Form_Load", windows_.kind.getDirModule, [&] {
        move(twips(1200), twips(1200));
        const QString folder = *windows_.kind.workingFolder;
        if (!QFileInfo(folder).isDir())
            throw RuntimeError(ErrNo::PathNotFound, QStringLiteral("Path not found"));
        folders_->showDrivesHolding(ProgDir);
        folders_->setFolder(folder);
    });
}

void LibGetDirForm::Drive1_Change() {
    handled("Drive1_Change", windows_.kind.getDirModule, [&] { folders_->chooseDrive(); });
}

void LibGetDirForm::selbutt_Click() {
    handled("selbutt_Click", windows_.kind.getDirModule, [&] {
        if (LibSetDirForm* extraction = windows_.loadSetDirForm(*controller()))
            extraction->Dirlabel->setText(folderWithSlash(folders_->folder()));
        hide();
    });
}

void LibGetDirForm::CanButt_Click() {
    handled("CanButt_Click", windows_.kind.getDirModule, [&] {
        hide();
        windows_.loadSetDirForm(*controller());
    });
}

LibPopGetDirForm::LibPopGetDirForm(QWidget* parent) : LibGetDirForm(populationWindows(), parent) {
    setObjectName(QStringLiteral("LibPopGetDirForm"));
}

LibWindGetDirForm::LibWindGetDirForm(QWidget* parent) : LibGetDirForm(windWindows(), parent) {
    setObjectName(QStringLiteral("LibWindGetDirForm"));
}
