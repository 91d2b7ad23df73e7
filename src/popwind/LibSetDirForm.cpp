#include "popwind/LibSetDirForm.h"

#include "datasets/DatasetCatalogue.h"
#include "editor/EditorControls.h"
#include "editor/WidestValue.h"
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

// A library's names are at most 8 characters, as the add window takes them.
constexpr int NameLength = 8;

template <class Label> Label* named(Label* label, const char* name) {
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* namedLabel(const char* name, const QString& text = QString()) {
    return named(new QLabel(text), name);
}

QSize designSize() {
    return {twips(6600), twips(2700)};
}

} // namespace

LibSetDirForm::LibSetDirForm(const LibraryWindows& windows, QWidget* parent)
    : ChildForm(parent),
      FileLabel(named(new ValueLabel({QStringLiteral("Filename: ") + windows.kind.extension,
                                      NameLength, latin1Characters()}),
                      "FileLabel")),
      Namelabel(named(new ValueLabel({QStringLiteral("Location: "), windows.kind.descriptionLength,
                                      latin1Characters()}),
                      "Namelabel")),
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

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(selbutt);
    buttons->addStretch();
    buttons->addWidget(CanButt);
    buttons->addWidget(okbutt);
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    // The name and the location each on a line of their own: at their widest they do not share
    // one.
    layout->addWidget(FileLabel);
    layout->addWidget(Namelabel);
    layout->addWidget(Label1);
    layout->addWidget(Dirlabel);
    layout->addWidget(Label2);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedContents(contents, designSize());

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
        // Wider than designed where the widest name and location need it.
        widget()->setFixedSize(designSize().expandedTo(widget()->layout()->minimumSize()));
        Dirlabel->setText(*windows_.kind.workingFolder);
    });
}

void LibSetDirForm::extract(const LibraryCatalogue::Extracted& entry) {
    entry_ = entry;
    FileLabel->setText(QStringLiteral("Filename: ") + entry.name + windows_.kind.extension);
    Namelabel->setText(QStringLiteral("Location: ") + entry.description);
}

// The browser comes back once the file is copied; a copy that fails, that the user declines or
// that a mark refuses registers nothing and leaves this window up in front, with the browser
// still hidden.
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
