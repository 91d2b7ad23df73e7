#include "popwind/GetPopWndForm.h"

#include "datasets/PassOver.h"
#include "editor/EditorControls.h"
#include "editor/EditorGlobals.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/HelpTopics.h"
#include "frame/MainForm.h"
#include "frame/NamingStep.h"
#include "frame/Prompter.h"
#include "popwind/Catalogues.h"
#include "popwind/FileMaintenance.h"
#include "popwind/ScanFile.h"
#include "runtime/Text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace EditorControls;

namespace {

constexpr const char* Module = "GetPopWndForm";

QLabel* namedLabel(const char* name) {
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QString fileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// A name up to its first ".".
QString beforePoint(const QString& name) {
    return name.section(QLatin1Char('.'), 0, 0);
}

} // namespace

GetPopWndForm::GetPopWndForm(QWidget* parent)
    : ChildForm(parent), ActionLab(namedLabel("ActionLab")), TypeLab(namedLabel("TypeLab")),
      PopDirRadBut(option("PopDirRadBut", QStringLiteral("Population File Directory"))),
      CusPopRadBut(option("CusPopRadBut", QStringLiteral("Custom Population File"))),
      File2Combo(typingList("File2Combo")), File2But(button("File2But", QStringLiteral("Locate"))),
      File2Lab(namedLabel("File2Lab")), OkBut(button("OkBut", QStringLiteral("OK"))),
      CancelBut(button("CancelBut", QStringLiteral("Cancel"))) {
    setObjectName(QStringLiteral("GetPopWndForm"));
    setWindowTitle(QStringLiteral("Select file to ?"));
    setDialogFrame();
    ActionLab->hide();
    TypeLab->hide();
    File2Lab->setFrameShape(QFrame::Panel);
    File2Lab->setFrameShadow(QFrame::Sunken);
    File2Lab->setWordWrap(true);
    // The list fills its column and is never narrower than its longest name (fitContents).
    File2Combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    File2Combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    optionGroup(this, {PopDirRadBut, CusPopRadBut});

    auto* options = new QVBoxLayout;
    options->addWidget(PopDirRadBut);
    options->addWidget(CusPopRadBut);
    options->addStretch();
    auto* locate = new QHBoxLayout;
    locate->addWidget(File2But, 0, Qt::AlignTop);
    locate->addWidget(File2Lab, 1);
    auto* choice = new QVBoxLayout;
    choice->addWidget(File2Combo);
    choice->addLayout(locate);
    choice->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(options);
    top->addLayout(choice, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelBut);
    buttons->addWidget(OkBut);
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    layout->addWidget(ActionLab);
    layout->addWidget(TypeLab);
    setFixedContents(contents, designSize());

    onChosen(PopDirRadBut, this,
             [this] { handled("PopDirRadBut_Click", Module, [&] { showListMode(true); }); });
    onChosen(CusPopRadBut, this,
             [this] { handled("CusPopRadBut_Click", Module, [&] { showListMode(false); }); });
    connect(File2But, &QPushButton::clicked, this, &GetPopWndForm::File2But_Click);
    connect(OkBut, &QPushButton::clicked, this, &GetPopWndForm::OKBut_Click);
    connect(CancelBut, &QPushButton::clicked, this, &GetPopWndForm::CancelBut_Click);
}

void GetPopWndForm::ShowForm(MainForm* inController) {
    handled("ShowForm", Module, [&] { showWith(inController); });
}

// The first showing is in browse mode.
void GetPopWndForm::Form_Load() {
    handled("Form_Load", Module, [&] {
        move(twips(200), twips(200));
        PopDirRadBut->setChecked(false);
        CusPopRadBut->setChecked(true);
    });
}

void GetPopWndForm::showListMode(bool list) {
    File2Combo->setVisible(list);
    File2But->setVisible(!list);
    File2Lab->setVisible(!list);
    fitContents();
}

QSize GetPopWndForm::designSize() {
    return {twips(6600), twips(2100)};
}

// The design size, wider when the list's longest name needs it.
void GetPopWndForm::fitContents() {
    File2Combo->setMinimumWidth(File2Combo->sizeHint().width());
    widget()->setFixedSize(designSize().expandedTo(widget()->layout()->minimumSize()));
}

bool GetPopWndForm::isWind() const {
    return TypeLab->text() == QLatin1String("Wind");
}

void GetPopWndForm::setActionLab(const QString& caption) {
    ActionLab->setText(caption);
    ActionLab_Change();
}

void GetPopWndForm::setTypeLab(const QString& caption) {
    TypeLab->setText(caption);
    TypeLab_Change();
}

void GetPopWndForm::ActionLab_Change() {
    handled("ActionLab_Change", Module,
            [&] { setWindowTitle(QStringLiteral("Select File to ") + ActionLab->text()); });
}

void GetPopWndForm::TypeLab_Change() {
    handled("TypeLab_Change", Module, [&] {
        const bool wind = isWind();
        PopDirRadBut->setText(wind ? QStringLiteral("Wind File Directory")
                                   : QStringLiteral("Population File Directory"));
        CusPopRadBut->setText(wind ? QStringLiteral("Custom Wind File")
                                   : QStringLiteral("Custom Population File"));
        const int first = wind ? 5006 : 5001;
        HelpTopics::setHelpTopic(PopDirRadBut, first);
        HelpTopics::setHelpTopic(CusPopRadBut, first + 1);
        HelpTopics::setHelpTopic(File2Combo, first + 2);
        if (wind)
            loadWindCombo(File2Combo, false, *controller());
        else
            loadPopCombo(File2Combo, false, *controller());
        File2Combo->update();
        fitContents();
    });
}

// Failures while locating give no message; a cancelled dialog keeps the file located before.
void GetPopWndForm::File2But_Click() {
    passOverFailure([&] {
        const bool wind = isWind();
        FileDialogRequest request;
        request.title =
            wind ? QStringLiteral("Locate Wind File") : QStringLiteral("Locate Population File");
        request.filter = wind ? QStringLiteral("Wind File(*.WND)|*.WND|All Files(*.*)|*.*")
                              : QStringLiteral("Population File(*.POP)|*.POP|All Files(*.*)|*.*");
        request.folder = wind ? WndFilesDir : PopFilesDir;
        const QString path = prompter().openFileName(request);
        if (path.isEmpty()) return;
        located_ = path;
        File2Lab->setText(path);
    });
}

// The list's choice in the kind's folder with the extension of the action.
QString GetPopWndForm::catalogued(const QString& extension) const {
    return (isWind() ? WndFilesDir : PopFilesDir) + rt::Trim(File2Combo->currentText()) + extension;
}

void GetPopWndForm::OKBut_Click() {
    handled("OKBut_Click", Module, [&] {
        const bool list = PopDirRadBut->isChecked();
        const bool wind = isWind();
        const QString kind = wind ? QStringLiteral("Wind") : QStringLiteral("Population");
        const QString listText = rt::Trim(File2Combo->currentText());
        if (list ? listText.isEmpty() : located_.isEmpty()) {
            prompter().beep();
            prompter().msgBox(
                QStringLiteral("A ") + kind +
                    (list ? QStringLiteral(" File Must Be Selected From The List "
                                           "Before Continuing")
                          : QStringLiteral(" File Must Be Located Before Continuing")),
                MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("No File Selected"));
            return;
        }
        // A typed list entry becomes a path.
        if (list && !Catalogues::acceptPopWindName(listText)) return;

        const QString action = rt::Trim(ActionLab->text());
        if (action == QLatin1String("Scan")) {
            ScanFile(list ? catalogued(wind ? QStringLiteral(".WND") : QStringLiteral(".POP"))
                          : located_,
                     TypeLab->text());
            return;
        }
        const QString file =
            list ? catalogued(wind ? QStringLiteral(".Wnd") : QStringLiteral(".Pop")) : located_;
        if (action == QLatin1String("Delete")) return deleteFile(file);
        if (action == QLatin1String("Archive") || action == QLatin1String("Rename"))
            handOver(action, file);
    });
}

// A missing file is said at once; a failed delete is logged and maintenance still goes on.
void GetPopWndForm::deleteFile(const QString& path) {
    const FileMaintenance::Plan plan = FileMaintenance::planFileDelete(path);
    if (plan.refusal != FileMaintenance::Refusal::None)
        return FileMaintenance::sayRefusal(plan.refusal);
    prompter().beep();
    const MsgResult answer =
        prompter().msgBox(QStringLiteral("Delete ") + path + QStringLiteral(" Permanently?"),
                          MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Delete File"));
    if (answer != MsgResult::Yes) return;
    handled("OKBut_Click", Module, [&] { FileMaintenance::run(plan, dataAccess()); });
    hide();
    controller()->LoadMaintenForm();
}

// An archive first asks where to; then the naming window learns the name, the files, the
// action and the kind in the order it reads them.
void GetPopWndForm::handOver(const QString& action, const QString& file) {
    const bool archive = action == QLatin1String("Archive");
    const bool list = PopDirRadBut->isChecked();
    QString target;
    if (archive) {
        const bool wind = isWind();
        FileDialogRequest request;
        request.title = QStringLiteral("Select Directory to ") + action + QLatin1Char(' ') +
                        TypeLab->text() + QStringLiteral(" File to ");
        request.filter =
            TypeLab->text() + (wind ? QStringLiteral("(*.Wnd)|*.Wnd|All Files(*.*)|*.*")
                                    : QStringLiteral("(*.Pop)|*.Pop|All Files(*.*)|*.*"));
        request.fileName = list ? fileNameOf(file) : fileNameOf(located_);
        target = prompter().saveFileName(request);
        if (target.isEmpty()) return;
    }
    NamingStep* step = controller()->LoadNewPopWndForm();
    if (!step) return;
    if (archive) {
        step->setNewNameText(FileMaintenance::proposedName(target));
        step->setOldFileLab(target);
    } else {
        step->setNewNameText(list ? rt::Trim(File2Combo->currentText())
                                  : beforePoint(fileNameOf(located_)));
        step->setOldFileLab(file);
    }
    step->setActionLab(ActionLab->text());
    step->setTypeLab(TypeLab->text());
    step->setFromLab(file);
    hide();
}

void GetPopWndForm::CancelBut_Click() {
    handled("CancelBut_Click", Module, [&] {
        hide();
        if (rt::Trim(ActionLab->text()) != QLatin1String("Scan")) controller()->LoadMaintenForm();
    });
}
