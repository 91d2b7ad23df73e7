#include "popwind/NewPopWndForm.h"

#include "editor/EditorControls.h"
#include "frame/ErrorLog.h"
#include "frame/HelpTopics.h"
#include "frame/MainForm.h"
#include "popwind/FileMaintenance.h"
#include "popwind/TypingRuleFilter.h"
#include "runtime/Text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace EditorControls;

namespace {

constexpr const char* Module = "NewPopWindForm";

QLabel* namedLabel(const char* name, const char* text) {
    auto* l = new QLabel(QLatin1String(text));
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The headings by action and type: the old file's, then the name box's.
struct Headings {
    const char* select;
    const char* newName;
};

Headings headingsFor(const QString& action, const QString& type) {
    const bool wind = type == QLatin1String("Wind");
    const bool dataset = type == QLatin1String("Dataset");
    if (action == QLatin1String("Restore")) {
        if (wind) return {"Selected Wind File", "New Wind Filename"};
        if (dataset) return {"Selected Dataset File", "New Dataset Filename"};
        return {"Selected Population File", "New Population Filename"};
    }
    if (action == QLatin1String("Archive")) {
        if (wind) return {"Selected Directory to Archive to", "Wind Filename To Archive As"};
        if (dataset) return {"Selected Directory to Archive to", "Dataset Filename To Archive As"};
        return {"Selected Directory to Archive to", "Population Filename To Archive As"};
    }
    if (wind) return {"Selected Wind File to Rename", "New Wind Filename"};
    if (dataset) return {"Selected Dataset File to Rename", "New Dataset Filename"};
    return {"Selected Population File to Rename", "New Population Filename"};
}

bool isNamingAction(const QString& action) {
    return action == QLatin1String("Restore") || action == QLatin1String("Archive") ||
           action == QLatin1String("Rename");
}

} // namespace

NewPopWndForm::NewPopWndForm(QWidget* parent)
    : ChildForm(parent), SelectLab(namedLabel("SelectLab", "Selected Dataset File")),
      OldFileLab(namedLabel("OldFileLab", "")), NewLab(namedLabel("NewLab", "New Dataset Name")),
      NewNameText(textBox("NewNameText")), OKBut(button("OKBut", QStringLiteral("OK"))),
      CancelBut(button("CancelBut", QStringLiteral("Cancel"))),
      FromLab(namedLabel("FromLab", "From File")), ActionLab(namedLabel("ActionLab", "Action")),
      TypeLab(namedLabel("TypeLab", "File Type")) {
    setObjectName(NamingStepName);
    setWindowTitle(QStringLiteral("Select Prefix......."));
    setDialogFrame();
    OldFileLab->setFrameShape(QFrame::Panel);
    OldFileLab->setFrameShadow(QFrame::Sunken);
    OldFileLab->setAutoFillBackground(true);
    QPalette yellow = OldFileLab->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    OldFileLab->setPalette(yellow);
    OldFileLab->setWordWrap(true);
    OldFileLab->setMinimumHeight(2 * OldFileLab->fontMetrics().height() + 6);
    applyTypingRule(NewNameText, {8, 0, TypingRule::Keys::Any, true, QStringLiteral(" \"'")});
    for (QLabel* hidden : {FromLab, ActionLab, TypeLab})
        hidden->hide();

    auto* contents = new QWidget;
    auto* grid = new QGridLayout(contents);
    grid->addWidget(SelectLab, 0, 0, 1, 2);
    grid->addWidget(OldFileLab, 1, 0, 1, 2);
    grid->addWidget(NewLab, 2, 0);
    grid->addWidget(NewNameText, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBut);
    buttons->addWidget(CancelBut);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->addWidget(FromLab, 4, 0);
    grid->addWidget(ActionLab, 4, 1);
    grid->addWidget(TypeLab, 5, 0);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    setFixedContents(contents, QSize(twips(6900), twips(2400)));

    connect(OKBut, &QPushButton::clicked, this, &NewPopWndForm::OKBut_Click);
    connect(CancelBut, &QPushButton::clicked, this, &NewPopWndForm::CancelBut_Click);
}

void NewPopWndForm::ShowForm(MainForm* inController) {
    handled("ShowForm", Module, [&] { showWith(inController); });
}

void NewPopWndForm::Form_Load() {
    handled("Form_Load", Module, [&] { move(twips(200), twips(200)); });
}

void NewPopWndForm::setActionLab(const QString& caption) {
    ActionLab->setText(caption);
}

void NewPopWndForm::setTypeLab(const QString& caption) {
    TypeLab->setText(caption);
    TypeLab_Change();
}

void NewPopWndForm::setFromLab(const QString& caption) {
    FromLab->setText(caption);
    FromLab_Change();
}

void NewPopWndForm::setOldFileLab(const QString& caption) {
    OldFileLab->setText(caption);
}

void NewPopWndForm::setNewNameText(const QString& text) {
    NewNameText->setText(text);
}

// The headings and title follow the action and type; a rename notes the name it starts from.
void NewPopWndForm::TypeLab_Change() {
    handled("TypeLab_Change", Module, [&] {
        const QString action = rt::Trim(ActionLab->text());
        const QString type = rt::Trim(TypeLab->text());
        if (isNamingAction(action)) {
            const Headings headings = headingsFor(action, type);
            SelectLab->setText(QLatin1String(headings.select));
            NewLab->setText(QLatin1String(headings.newName));
            showSourceInTitle(action);
        }
        if (action == QLatin1String("Rename")) m_sOldName = NewNameText->text();
        const int topic = type == QLatin1String("Wind")      ? 6001
                          : type == QLatin1String("Dataset") ? 6005
                                                             : 6004;
        HelpTopics::setHelpTopic(NewNameText, topic);
    });
}

// The title shows the source as it is spelt: on a file system that tells letter case apart,
// another spelling would name another file.
void NewPopWndForm::FromLab_Change() {
    handled("FromLab_Change", Module, [&] {
        const QString action = rt::Trim(ActionLab->text());
        if (isNamingAction(action)) showSourceInTitle(action);
    });
}

void NewPopWndForm::showSourceInTitle(const QString& action) {
    setWindowTitle(action + QLatin1Char(':') + rt::Trim(FromLab->text()));
}

// A refused name leaves the window up for another; a failed operation has taken back what it
// did and leaves it up as well.
void NewPopWndForm::OKBut_Click() {
    handled("OKBut_Click", Module, [&] {
        const FileMaintenance::Request request{
            rt::Trim(ActionLab->text()),  rt::Trim(TypeLab->text()),     rt::Trim(FromLab->text()),
            rt::Trim(OldFileLab->text()), rt::Trim(NewNameText->text()), rt::Trim(m_sOldName)};
        DE& de = dataAccess();
        const FileMaintenance::Plan plan = FileMaintenance::planNaming(request, de);
        if (plan.refusal != FileMaintenance::Refusal::None)
            return FileMaintenance::sayRefusal(plan.refusal);
        FileMaintenance::run(plan, de);
        backToMaintenance();
    });
}

void NewPopWndForm::CancelBut_Click() {
    handled("CancelBut_Click", Module, [&] { backToMaintenance(); });
}

void NewPopWndForm::backToMaintenance() {
    hide();
    controller()->LoadMaintenForm();
}
