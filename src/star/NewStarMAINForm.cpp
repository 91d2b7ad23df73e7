#include "star/NewStarMAINForm.h"

#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Fonts.h"
#include "frame/Prompter.h"
#include "runtime/Text.h"
#include "star/CreateWindFile.h"
#include "star/NewStarCalcInfoForm.h"
#include "star/StarHelp.h"
#include "star/StarRefusals.h"
#include "star/core/NewStarGlobal.h"

#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr const char* Module = "NewStarMainForm";
} // namespace

NewStarMAINForm::NewStarMAINForm(QWidget* parent) : ChildForm(parent) {
    setObjectName(QStringLiteral("NewStarMAINForm"));
    setWindowTitle(QStringLiteral("Select Method To Calculate STAR Distribution"));
    setDialogFrame();

    auto* contents = new QWidget;
    contents->setFont(classicFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    auto* layout = new QVBoxLayout(contents);
    auto* menus = new QMenuBar;
    QAction* help = menus->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Helpopt"));
    connect(help, &QAction::triggered, this, &NewStarMAINForm::Helpopt_Click);
    layout->setMenuBar(menus);

    const struct {
        const char* name;
        const char* caption;
        void (NewStarMAINForm::*handler)();
    } buttons[] = {
        {"NCDCButt", "NCDC Meteorological Data", &NewStarMAINForm::NCDCButt_Click},
        {"Sigmaebutt", "Vertical Wind Direction/Sigma-E", &NewStarMAINForm::Sigmaebutt_Click},
        {"SigmaAbutt", "Lateral Wind Direction/Sigma-A", &NewStarMAINForm::SigmaAbutt_Click},
        {"SrdtButt", "SRDT  Solar Radiation/Delta T", &NewStarMAINForm::SrdtButt_Click},
        {"Command3D2", "Create Wind File For TORIX-PC", &NewStarMAINForm::Command3D2_Click},
        {"Command3D1", "Exit", &NewStarMAINForm::Command3D1_Click},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QLatin1String(b.caption));
        button->setObjectName(QLatin1String(b.name));
        button->setMinimumHeight(twips(495));
        connect(button, &QPushButton::clicked, this, b.handler);
        layout->addWidget(button);
    }
    setFixedContents(contents, contents->sizeHint().expandedTo(QSize(twips(4800), 0)));
}

void NewStarMAINForm::ShowForm(Controller* inController) {
    handled("ShowForm", Module, [&] { showWith(inController); });
}

void NewStarMAINForm::Form_Load() {
    handled("Form_Load", Module, [&] {
        move(twips(200), twips(200));
        NewStar.FieldColumns.fill(-1);
    });
}

bool NewStarMAINForm::GetMetFileInfo() {
    return handled("GetMetFileInfo", Module, [&] {
        const QString aborted = QStringLiteral("Get Meteorological File Procedure Aborted.");
        const QString chosen =
            prompter().openFileName({QStringLiteral("Name of Meteorological File To Use"),
                                     {},
                                     {},
                                     QStringLiteral("*.y*  Met. Files|*.y*|*.*  All Files|*.*")});
        if (chosen.isEmpty()) return false;
        if (rt::Trim(chosen).isEmpty()) {
            refuse({aborted, QStringLiteral("No File Selected."),
                    QStringLiteral("A Meteorological File Must be Selected Before Continuing.")},
                   QStringLiteral("Information"));
            return false;
        }
        const QString problem =
            nameProblem(chosen, {NameCheck::TooManyAfterPeriod, NameCheck::NothingBeforePeriod,
                                 NameCheck::Illegal, NameCheck::Exists});
        if (!problem.isEmpty()) {
            refuse({aborted, problem});
            return false;
        }
        NewStar.MetFileName = chosen;
        return true;
    });
}

void NewStarMAINForm::chooseMethod(const char* procedure, const QString& method) {
    handled(procedure, Module, [&] {
        NewStar.MetMethod = method;
        if (!GetMetFileInfo()) return;
        hide();
        if (NewStarCalcInfoForm* hourly = controller()->LoadNewStarCalcInfoForm())
            hourly->refreshMethod();
    });
}

void NewStarMAINForm::SigmaAbutt_Click() {
    chooseMethod("SigmaAbutt_Click", SigmaA);
}

void NewStarMAINForm::Sigmaebutt_Click() {
    chooseMethod("Sigmaebutt_Click", SigmaE);
}

void NewStarMAINForm::SrdtButt_Click() {
    chooseMethod("SrdtButt_Click", SolarRadiation);
}

void NewStarMAINForm::NCDCButt_Click() {
    handled("NCDCButt_Click", Module, [&] {
        // This window stays up while the NCDC set-up window cannot be opened.
        if (GetMetFileInfo() && controller()->LoadNewStarStarform()) hide();
    });
}

void NewStarMAINForm::Command3D2_Click() {
    handled("Command3D2_Click", Module, [] { CreateWindFile(); });
}

void NewStarMAINForm::Command3D1_Click() {
    handled("Command3D1_Click", Module, [&] { hide(); });
}

void NewStarMAINForm::Helpopt_Click() {
    handled("Helpopt_Click", Module,
            [&] { Print_Help(*controller(), QStringLiteral("NewStarMAINForm")); });
}
