#include "popwind/LibAddStaForm.h"

#include "editor/EditorControls.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Prompter.h"
#include "popwind/LibMainForm.h"
#include "popwind/LibraryCatalogue.h"
#include "popwind/LibraryWindows.h"
#include "popwind/TypingRuleFilter.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>

using namespace EditorControls;

namespace {

using Keys = TypingRule::Keys;

// A box of the add window: its control, its label, the catalogue field it fills (none for the
// name box, which fills the key), whether the field takes a number, and what typing may put in
// it. The window drops the apostrophe from every box.
struct Box {
    const char* name;
    const char* caption;
    const char* field;
    bool number;
    TypingRule rule;
};

const QString Apostrophe = QStringLiteral("'");

TypingRule rule(int maxLength, int backspaceOnlyAt = 0, Keys keys = Keys::Any,
                bool upperCase = false) {
    return {maxLength, backspaceOnlyAt, keys, upperCase, Apostrophe};
}

const Box PopulationBoxes[] = {
    {"FileText", "Filename", nullptr, false, rule(8, 0, Keys::Any, true)},
    {"Loctext", "Location", "LOCATION", false, rule(44)},
    {"CityText", "City", "CITY", false, rule(16)},
    {"Statetext", "State", "STATE", false, rule(2, 0, Keys::Any, true)},
    {"CensusText", "Census", "CENSUS", false, rule(10)},
};

const Box WindBoxes[] = {
    {"NameText", "Station Name", "STATION_NA", false, rule(34, 34)},
    {"stationText", "Station ID", nullptr, false, rule(8, 8)},
    {"StateText", "State", "STATE", false, rule(2, 2, Keys::Any, true)},
    {"LongText", "Longitude", "LONG", true, rule(8, 0, Keys::Decimal)},
    {"Lattext", "Latitude", "LAT", true, rule(7, 0, Keys::Decimal)},
    {"TZText", "Time Zone", "ZONE", false, rule(2, 2, Keys::Digits)},
    {"PeriodText", "Period of Record", "PERIOD", false, rule(36, 30)},
    {"TempText", "Avg.Temperature(C)", "TEMP", true, rule(8, 7, Keys::Decimal)},
};

std::span<const Box> boxesOf(const LibraryKind& kind) {
    if (kind.file == Catalogues::FileKind::Population) return PopulationBoxes;
    return WindBoxes;
}

} // namespace

LibAddStaForm::LibAddStaForm(const LibraryWindows& windows, QWidget* parent)
    : ChildForm(parent), heading(label(windows.kind.addHeading)), CommentText(new QPlainTextEdit),
      CanButt(button("CanButt", QStringLiteral("Cancel"))),
      okbutt(button("okbutt", QStringLiteral("OK"))), windows_(windows) {
    setWindowTitle(windows.kind.addWindowCaption);
    setDialogFrame();
    CommentText->setObjectName(QStringLiteral("CommentText"));
    CommentText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CommentText->setTabChangesFocus(true);
    applyTypingRule(CommentText, rule(0));

    auto* grid = new QGridLayout;
    int row = 0;
    for (const Box& b : boxesOf(windows.kind)) {
        QLineEdit* edit = textBox(b.name);
        applyTypingRule(edit, b.rule);
        if (!b.field) nameBox = edit;
        boxes << edit;
        grid->addWidget(label(QLatin1String(b.caption), edit), row, 0);
        grid->addWidget(edit, row++, 1);
    }
    grid->addWidget(label(QStringLiteral("Comments"), CommentText), row, 0, Qt::AlignTop);
    grid->addWidget(CommentText, row, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CanButt);
    buttons->addStretch();
    buttons->addWidget(okbutt);
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->addWidget(heading);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    setFixedContents(
        contents,
        QSize(twips(5700),
              twips(windows.kind.file == Catalogues::FileKind::Population ? 4800 : 6000)));

    connect(okbutt, &QPushButton::clicked, this, &LibAddStaForm::okbutt_Click);
    connect(CanButt, &QPushButton::clicked, this, &LibAddStaForm::CanButt_Click);
}

QLineEdit* LibAddStaForm::box(const QString& name) const {
    for (QLineEdit* b : boxes)
        if (b->objectName() == name) return b;
    return nullptr;
}

void LibAddStaForm::ShowForm(Controller* inController) {
    handled("ShowForm", windows_.kind.addModule, [&] { showWith(inController); });
}

void LibAddStaForm::Form_Load() {
    handled("Form_Load", windows_.kind.addModule, [&] { move(twips(800), twips(800)); });
}

void LibAddStaForm::refuse(const QString& message) {
    prompter().beep();
    prompter().msgBox(message, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Error"));
}

// The browser comes back first and stays whatever the checks find.
void LibAddStaForm::okbutt_Click() {
    handled("okbutt_Click", windows_.kind.addModule, [&] {
        LibMainForm* browser = windows_.loadBrowser(*controller());
        if (!browser) return;
        const QString problem =
            LibraryCatalogue::nameProblem(windows_.kind, nameBox->text(), browser->shownView());
        if (!problem.isEmpty()) return refuse(problem);
        if (windows_.kind.file == Catalogues::FileKind::Wind) {
            const QString value = LibraryCatalogue::windValueProblem(
                box(QStringLiteral("TZText"))->text(), box(QStringLiteral("Lattext"))->text(),
                box(QStringLiteral("LongText"))->text(), box(QStringLiteral("TempText"))->text());
            if (!value.isEmpty()) return refuse(value);
        }
        if (!addChosenFile(browser->shownView())) return;
        windows_.recycleBrowser(*controller());
        hide();
    });
}

// Asks for the file and adds it with the entry; false when the user cancelled or the file was
// refused.
bool LibAddStaForm::addChosenFile(Recordset& view) {
    const QString name = rt::Trim(nameBox->text());
    FileDialogRequest request;
    request.title = QStringLiteral("File To Add");
    request.folder = *windows_.kind.workingFolder;
    request.filter = windows_.kind.fileFilter.arg(name);
    const QString chosen = prompter().openFileName(request);
    if (chosen.isEmpty()) return false;
    const QString problem = LibraryCatalogue::chosenFileProblem(windows_.kind, name, chosen);
    if (!problem.isEmpty()) {
        refuse(problem);
        return false;
    }
    // Texts as typed; a number that does not read as one leaves its field as a new row has it.
    LibraryCatalogue::NewEntry entry{nameBox->text(), {}};
    const std::span<const Box> table = boxesOf(windows_.kind);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const Box& b = table[std::size_t(i)];
        const QString text = boxes[i]->text();
        if (!b.field || (b.number && !rt::IsNumeric(text))) continue;
        entry.fields << qMakePair(QLatin1String(b.field),
                                  b.number ? QVariant(rt::ToDouble(text)) : QVariant(text));
    }
    entry.fields << qMakePair(QStringLiteral("COMMENT"), QVariant(CommentText->toPlainText()));
    LibraryCatalogue::addEntry(windows_.kind, view, entry, chosen);
    return true;
}

void LibAddStaForm::CanButt_Click() {
    handled("CanButt_Click", windows_.kind.addModule, [&] {
        hide();
        windows_.loadBrowser(*controller());
    });
}

LibPopAddStaForm::LibPopAddStaForm(QWidget* parent) : LibAddStaForm(populationWindows(), parent) {
    setObjectName(QStringLiteral("LibPopAddStaForm"));
}

LibWindAddStaForm::LibWindAddStaForm(QWidget* parent) : LibAddStaForm(windWindows(), parent) {
    setObjectName(QStringLiteral("LibWindAddStaForm"));
}
