#include "popwind/LibSetDirForm.h"

#include "datasets/DatasetCatalogue.h"
#include "editor/EditorControls.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "popwind/LibraryWindows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace EditorControls;

namespace {

QLabel* namedLabel(const char* name, const QString& text = QString()) {
    auto* l = new QLabel(text);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

LibSetDirForm::LibSetDirForm(const LibraryWindows& windows, QWidget* parent)
    : ChildForm(parent), FileLabel(namedLabel("FileLabel")), Namelabel(namedLabel("Namelabel")),
      Label1(namedLabel("Label1", windows.kind.extractHeading)), Dirlabel(namedLabel("Dirlabel")),
      Label2(namedLabel("Label2", QStringLiteral("The Extracted file will be copied to this "
                                                 "directory unless a new directory is selected."))),
      selbutt(button("selbutt", QStringLiteral("Select"))),
      CanButt(button("CanButt", QStringLiteral("Cancel"))),
      okbutt(button("okbutt", QStringLiteral("Extract"))), windows_(windows) {
    setWindowTitle(QStringLiteral("Extract Data"));
    setUnloadingFrame();
    Namelabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (windows.kind.file == Catalogues::FileKind::Wind) Label1->setAlignment(Qt::AlignCenter);
    Dirlabel->setFrameShape(QFrame::Box);
    Dirlabel->setWordWrap(true);
    Dirlabel->setMinimumHeight(2 * Dirlabel->fontMetrics().height() + 6);
    Label2->setWordWrap(true);

    auto* names = new QHBoxLayout;
    names->addWidget(FileLabel);
    names->addStretch();
    names->addWidget(Namelabel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(selbutt);
    buttons->addStretch();
    buttons->addWidget(CanButt);
    buttons->addWidget(okbutt);
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->addLayout(names);
    layout->addWidget(Label1);
    layout->addWidget(Dirlabel);
    layout->addWidget(Label2);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedContents(contents, QSize(twips(6600), twips(2700)));

    connect(okbutt, &QPushButton::clicked, this, &LibSetDirForm::okbutt_Click);
    connect(selbutt, &QPushButton::clicked, this, &LibSetDirForm::selbutt_Click);
    connect(CanButt, &QPushButton::clicked, this, &LibSetDirForm::CanButt_Click);
}

void LibSetDirForm::ShowForm(Controller* inController) {
    handled("ShowForm", windows_.kind.setDirModule, [&] { showWith(inController); });
}

void LibSetDirForm::Form_Load() {
    handled("Form_Load", windows_.kind.setDirModule, [&] {
        move(twips(800), twips(800));
        Dirlabel->setText(*windows_.kind.workingFolder);
    });
}

void LibSetDirForm::extract(const LibraryCatalogue::Extracted& entry) {
    entry_ = entry;
    FileLabel->setText(QStringLiteral("Filename: ") + entry.name + windows_.kind.extension);
    Namelabel->setText(QStringLiteral("Location: ") + entry.description);
}

// The browser comes back once the file is copied; a copy that fails, or that the user declines,
// registers nothing and leaves this window up in front, with the browser still hidden.
void LibSetDirForm::okbutt_Click() {
    handled("okbutt_Click", windows_.kind.setDirModule, [&] {
        if (!LibraryCatalogue::copyExtracted(windows_.kind, entry_,
                                             folderWithSlash(Dirlabel->text())))
            return;
        windows_.loadBrowser(*controller());
        if (!LibraryCatalogue::registerExtracted(windows_.kind, entry_, dataAccess())) return;
        hide();
    });
}

void LibSetDirForm::selbutt_Click() {
    handled("selbutt_Click", windows_.kind.setDirModule, [&] {
        hide();
        windows_.loadGetDirForm(*controller());
    });
}

void LibSetDirForm::CanButt_Click() {
    handled("CanButt_Click", windows_.kind.setDirModule, [&] {
        hide();
        windows_.loadBrowser(*controller());
    });
}

LibPopSetDirForm::LibPopSetDirForm(QWidget* parent) : LibSetDirForm(populationWindows(), parent) {
    setObjectName(QStringLiteral("LibPopSetDirForm"));
}

LibWindSetDirForm::LibWindSetDirForm(QWidget* parent) : LibSetDirForm(windWindows(), parent) {
    setObjectName(QStringLiteral("LibWindSetDirForm"));
}
