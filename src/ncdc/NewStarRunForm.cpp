#include "ncdc/NewStarRunForm.h"

#include "datasets/DatasetNames.h"
#include "frame/BusyGuard.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/Prompter.h"
#include "ncdc/GeneratorRun.h"
#include "ncdc/NamedControls.h"
#include "ncdc/Refusals.h"
#include "runtime/PathCase.h"
#include "runtime/Text.h"
#include "star/BoxKeyFilter.h"
#include "star/NewStarCalcInfoForm.h"
#include "star/StarFileDialogs.h"
#include "star/StarHelp.h"
#include "star/TypedKeys.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/StarNames.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Failures of this window are logged without a procedure name.
constexpr const char* Procedure = "";
constexpr const char* Module = "NewStarRunForm";

// A file name box: the right mouse button opens its file dialog, not a context menu.
QLineEdit* fileBox(const char* name) {
    QLineEdit* box = textBox(name);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    return box;
}

// The file dialog of a box: title, filter, the extension a name without a period gets, and
// whether the file must exist (the generator reads it) or may be new (it writes it).
struct BoxDialog {
    const char* title;
    const char* filter;
    const char* extension;
    bool mustExist;
};

} // namespace

NewStarRunForm::NewStarRunForm(QWidget* parent)
    : ChildForm(parent), OutText(fileBox("OutText")), InText(fileBox("InText")),
      MetText(fileBox("MetText")), StarText(fileBox("StarText")),
      HelpButt(button("HelpButt", "Help")), CancelButt(button("CancelButt", "Cancel")),
      AddButt(button("AddButt", "Run")) {
    setObjectName(QStringLiteral("NewStarRunForm"));
    setWindowTitle(QStringLiteral("Run Information"));
    setDialogFrame();

    auto* contents = new QWidget;
    auto* boxes = new QGridLayout;
    const std::pair<const char*, QLineEdit*> rows[] = {{"Output File:", OutText},
                                                       {"Workspace File:", InText},
                                                       {"Meteorological File:", MetText},
                                                       {"STAR File:", StarText}};
    int row = 0;
    for (const auto& [caption, box] : rows) {
        boxes->addWidget(new QLabel(QLatin1String(caption)), row, 0, Qt::AlignRight);
        boxes->addWidget(box, row++, 1);
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 48);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HelpButt);
    buttons->addStretch();
    buttons->addWidget(CancelButt);
    buttons->addWidget(AddButt);
    auto* layout = new QVBoxLayout(contents);
    layout->addLayout(boxes);
    layout->addWidget(
        new QLabel(QStringLiteral("* Click with Right Mouse Button to Locate Files")));
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setFixedContents(contents, contents->sizeHint());

    auto* keys = new BoxKeyFilter(this);
    for (QLineEdit* box : {OutText, InText, MetText, StarText}) {
        keys->watch(box, TypedKeys::runFileName);
        box->installEventFilter(this);
    }
    connect(HelpButt, &QPushButton::clicked, this, &NewStarRunForm::HelpButt_Click);
    connect(CancelButt, &QPushButton::clicked, this, &NewStarRunForm::CancelButt_Click);
    connect(AddButt, &QPushButton::clicked, this, &NewStarRunForm::AddButt_Click);
}

NewStarRunForm::~NewStarRunForm() {
    // Closing the program ends a generator that still runs, without a question.
    if (generator_) {
        generator_->disconnect(this);
        generator_->kill();
        generator_->waitForFinished();
    }
}

void NewStarRunForm::ShowForm(Controller* inController) {
    handled(Procedure, Module, [&] {
        InText->setText(NewStar.NwoFileName);
        MetText->setText(NewStar.MetFileName);
        showWith(inController);
    });
}

void NewStarRunForm::Form_Load() {
    handled(Procedure, Module, [&] { move(twips(200), twips(200)); });
}

bool NewStarRunForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        chooseFile(static_cast<QLineEdit*>(watched));
        return true;
    }
    return ChildForm::eventFilter(watched, event);
}

void NewStarRunForm::chooseFile(QLineEdit* box) {
    static const BoxDialog output{"Name of Output File To Use",
                                  "*.out Output File|*.out|*.*  All Files|*.*", ".out", false};
    static const BoxDialog workspace{"Name of NCDC File Format File To Open",
                                     "*.Nwo  NCDC File Format Files|*.nwo|*.*  All Files|*.*",
                                     ".inp", true};
    static const BoxDialog meteorological{"Name of Meteorological Data File To Open",
                                          "*.y*  Met. Files|*.y*|*.*  All Files|*.*", ".y", true};
    static const BoxDialog star{"Name of STAR File To Use", "*.str|*.str|*.*|*.*", ".str", false};
    const BoxDialog& dialog = box == OutText   ? output
                              : box == InText  ? workspace
                              : box == MetText ? meteorological
                                               : star;
    // A failing step of the dialog is passed over without a message.
    try {
        const QString chosen = prompter().openFileName({.title = QLatin1String(dialog.title),
                                                        .filter = QLatin1String(dialog.filter),
                                                        .mustExist = dialog.mustExist});
        if (!chosen.isEmpty())
            box->setText(starnames::completed(chosen, QLatin1String(dialog.extension)));
    } catch (...) {
    }
}

void NewStarRunForm::HelpButt_Click() {
    handled(Procedure, Module,
            [&] { Print_Help(*controller(), QStringLiteral("NewStarRunForm")); });
}

void NewStarRunForm::CancelButt_Click() {
    handled(Procedure, Module, [&] {
        controller()->LoadNewStarStarform();
        hide();
    });
}

void NewStarRunForm::AddButt_Click() {
    handled(Procedure, Module, [&] {
        if (generator_) return;
        const QString aborted = QStringLiteral("Run Aborted");
        const RunCheck check =
            checkRun({OutText->text(), InText->text(), MetText->text(), StarText->text()});
        OutText->setText(check.boxes.output);
        StarText->setText(check.boxes.star);
        if (!check.problems.isEmpty()) {
            refuseCollected(QStringLiteral("The Following Items Need to be Filled out:"),
                            check.problems, aborted);
            return;
        }
        // Before the stale STAR file goes: a run reads the program folder's own files, and a
        // mark (chattr) would keep the generator from writing its files.
        if (const QString reserved = writtenProgramFile(check.boxes); !reserved.isEmpty()) {
            sayProgramFile(aborted, reserved);
            return;
        }
        for (const auto& [box, what] : {std::pair{check.boxes.output, "output file"},
                                        std::pair{check.boxes.star, "STAR file"}})
            if (refusedAsMarked(rt::resolveCase(inStarDir(box)), QLatin1String(what), aborted))
                return;
        startGenerator(check.boxes);
    });
}

void NewStarRunForm::startGenerator(const RunBoxes& boxes) {
    starPath_ = inStarDir(boxes.star);
    starName_ = rt::Trim(boxes.star);
    outputName_ = boxes.output;
    removeStaleStarFile(starPath_);

    generator_ = new QProcess(this);
    generator_->setProgram(generatorProgram());
    generator_->setArguments(generatorArguments(boxes));
    generator_->setWorkingDirectory(StarDir);
    generator_->setStandardOutputFile(QProcess::nullDevice());
    generator_->setStandardErrorFile(QProcess::nullDevice());
    connect(generator_, &QProcess::finished, this, [this] { endRun(true); });
    connect(generator_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) endRun(false);
    });
    // The window thread goes back to its events; the end of the run releases the guard.
    busy_ = std::make_unique<BusyGuard>(BusyGuard::OnClose::Allow);
    generator_->start();
}

void NewStarRunForm::endRun(bool started) {
    generator_->disconnect(this);
    generator_->deleteLater();
    generator_ = nullptr;
    busy_.reset();
    handled(Procedure, Module, [&] {
        if (!started) {
            refuse({QStringLiteral("Operation Not Successful"),
                    QStringLiteral("STAR Generator Could Not Be Started")});
        } else if (!starFileProduced(starPath_)) {
            refuse(
                {QStringLiteral("Operation Not Successful"),
                 QStringLiteral("STAR File(") + starName_ + QStringLiteral(") Not Created"),
                 QStringLiteral("Check ") + outputName_ + QStringLiteral(" For Possible Cause")});
        } else if (ReadStarFileForView(starPath_, NewStar)) {
            if (NewStarCalcInfoForm* hourly = controller()->LoadNewStarCalcInfoForm())
                hourly->hide();
            hide();
            NewStar.SpreadCaller = QStringLiteral("StarForm");
            controller()->LoadNewStarSpreadNCDCForm();
        }
    });
    emit generatorEnded();
}
