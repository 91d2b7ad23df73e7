#include "editor/frmMaxIndividual.h"

#include "editor/DataInfoForm.h"
#include "editor/FieldRules.h"
#include "editor/RunOptionsTab.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/HelpTopics.h"
#include "frame/Prompter.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* Module = "frmMaxIndividual";

template <class Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// The index must be a whole number from 1 to `highest`; the message names the index.
bool accepted(const QLineEdit* box, const char* index, int highest) {
    if (FieldRules::locationIndexAccepted(box->text(), highest)) return true;
    prompter().msgBox(QLatin1String(index) + QStringLiteral(" must be between 1 and ") +
                          QString::number(highest) + QLatin1Char('.'),
                      MsgButtons::OKOnly, MsgIcon::Critical, QStringLiteral("Invalid Value"));
    return false;
}

} // namespace

frmMaxIndividual::frmMaxIndividual(QWidget* parent)
    : ChildForm(parent), ILOCText(named(new QLineEdit(QStringLiteral("0")), "ILOCText")),
      JLOCText(named(new QLineEdit(QStringLiteral("0")), "JLOCText")),
      OKBut(named(new QPushButton(QStringLiteral("OK")), "OKBut")),
      AutoBut(named(new QPushButton(QStringLiteral("Let ZURUDAR determine ILOC and JLOC.")),
                    "AutoBut")),
      CancelBut(named(new QPushButton(QStringLiteral("Cancel")), "CancelBut")) {
    setObjectName(QStringLiteral("frmMaxIndividual"));
    setWindowTitle(QStringLiteral("Location of Max Exposed Individual"));
    // Closed through its frame, the dialog is released and loads anew at the next opening.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* contents = new QWidget;
    auto* explanation = named(
        new QLabel(QStringLiteral(
            "Specify the direction and distance to the maximum exposed individual.  ILOC indexes "
            "the 16 sectors of the compass, where 1 corresponds to North, 2 to North Northwest, "
            "3 to Northwest, up to 16 for North Northeast.  JLOC is an index into the Midpoint "
            "Distances array, where 1 is the first distance, 2 is the second distance, etc. ")),
        "Label4");
    explanation->setWordWrap(true);
    auto* boxes = new QGridLayout;
    boxes->addWidget(named(new QLabel(QStringLiteral("ILOC")), "Label1"), 0, 0);
    boxes->addWidget(ILOCText, 0, 1);
    boxes->addWidget(named(new QLabel(QStringLiteral("JLOC")), "Label2"), 1, 0);
    boxes->addWidget(JLOCText, 1, 1);
    boxes->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {OKBut, AutoBut, CancelBut}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(contents);
    layout->addWidget(explanation);
    layout->addLayout(boxes);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedContents(contents, QSize(twips(6600), twips(3300)));

    connect(OKBut, &QPushButton::clicked, this, &frmMaxIndividual::OKBut_Click);
    connect(AutoBut, &QPushButton::clicked, this, &frmMaxIndividual::AutoBut_Click);
    connect(CancelBut, &QPushButton::clicked, this, &frmMaxIndividual::CancelBut_Click);
}

void frmMaxIndividual::ShowForm(Controller* inController) {
    handled("ShowForm", Module, [&] {
        showWith(inController);
        DataInfoForm* editor = openEditor();
        if (!editor || loadedFrom_ == editor) return;
        if (loadedFrom_) loadedFrom_->removeEventFilter(this);
        loadedFrom_ = editor;
        editor->installEventFilter(this);
        ILOCText->setText(editor->ILocText->text());
        JLOCText->setText(editor->JLocText->text());
    });
}

void frmMaxIndividual::Form_Load() {
    handled("Form_Load", Module, [&] {
        move(twips(200), twips(200));
        HelpTopics::setHelpTopic(this, 9000);
    });
}

// The editor the boxes came from is hidden only when its dataset closes.
bool frmMaxIndividual::eventFilter(QObject* watched, QEvent* event) {
    if (watched == loadedFrom_ && event->type() == QEvent::Hide && !event->spontaneous()) hide();
    return ChildForm::eventFilter(watched, event);
}

DataInfoForm* frmMaxIndividual::openEditor() const {
    return controller() ? dynamic_cast<DataInfoForm*>(controller()->openEditor()) : nullptr;
}

// The editor receives the texts as typed.
void frmMaxIndividual::OKBut_Click() {
    handled("OKBut_Click", Module, [&] {
        if (DataInfoForm* editor = openEditor()) {
            if (!accepted(ILOCText, "ILOC", 16) || !accepted(JLOCText, "JLOC", 20)) return;
            editor->ILocText->setText(ILOCText->text());
            editor->JLocText->setText(JLOCText->text());
        }
        hideForEditor();
    });
}

// The dialog's own boxes keep what they show.
void frmMaxIndividual::AutoBut_Click() {
    handled("AutoBut_Click", Module, [&] {
        if (DataInfoForm* editor = openEditor()) {
            editor->ILocText->setText(QStringLiteral("0"));
            editor->JLocText->setText(QStringLiteral("0"));
        }
        hideForEditor();
    });
}

void frmMaxIndividual::CancelBut_Click() {
    handled("CancelBut_Click", Module, [&] { hideForEditor(); });
}

void frmMaxIndividual::hideForEditor() {
    hide();
    returnToEditor();
}

// Closed by its frame, the dialog gives the editor back as its buttons do.
void frmMaxIndividual::closeEvent(QCloseEvent* event) {
    ChildForm::closeEvent(event);
    if (event->isAccepted()) returnToEditor();
}

// The editor takes the focus back on the button that opened the dialog.
void frmMaxIndividual::returnToEditor() {
    if (DataInfoForm* editor = openEditor())
        editor->takeBackFocus(editor->runOptions->MaxExposedBut);
}
