// The buttons and menu items of the hourly data window: each hands the window's values to the
// STAR core or its prompted commands and shows the outcome.
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Prompter.h"
#include "star/DisplayFile.h"
#include "star/FileFormatDialogs.h"
#include "star/NewStarCalcInfoForm.h"
#include "star/ProcessHourlyData.h"
#include "star/StarFileDialogs.h"
#include "star/StarHelp.h"
#include "star/core/HourlyLayout.h"
#include "star/core/NewStarGlobal.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>

namespace {
constexpr const char* Module = "NewStarCalcInfoForm";
} // namespace

void NewStarCalcInfoForm::RunButt_Click() {
    handled("RunButt_Click", Module, [&] {
        if (!ProcessHourlyData(values(), NewStar)) return;
        hide();
        SaveStarData(NewStar);
        controller()->LoadNewStarSpreadForm();
    });
}

void NewStarCalcInfoForm::exitButt_Click() {
    handled("exitButt_Click", Module, [&] {
        hide();
        controller()->LoadNewStarMAINForm();
    });
}

void NewStarCalcInfoForm::Check3D1_Click() {
    handled("Check3D1_Click", Module, [&] {
        std::optional<DisplayFileRefusal> refusal;
        {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const auto normalCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            refusal = prepareDisplayFile(values(), NewStar);
        }
        if (refusal) {
            if (refusal->beep) prompter().beep();
            prompter().msgBox(refusal->message, MsgButtons::OKOnly, MsgIcon::Exclamation,
                              QStringLiteral("Error"));
            return;
        }
        hide();
        if (NewStar.ReadMode == QStringLiteral("Col"))
            controller()->LoadNewStarScanForm();
        else
            controller()->LoadNewStarScan2Form();
    });
}

void NewStarCalcInfoForm::ColOPt_Click() {
    switchLayout("ColOPt_Click", true);
}

void NewStarCalcInfoForm::CommaOpt_Click() {
    switchLayout("CommaOpt_Click", false);
}

void NewStarCalcInfoForm::switchLayout(const char* procedure, bool byColumn) {
    handled(procedure, Module, [&] {
        CalcInfoValues v = values();
        if (byColumn)
            applyColumnLayout(v, NewStar);
        else
            applyDelimitedLayout(v, NewStar);
        setValues(v);
        showLayout(byColumn);
    });
}

void NewStarCalcInfoForm::LoadWsOpt_Click() {
    handled("LoadWsOpt_Click", Module, [&] {
        CalcInfoValues v = values();
        if (!LoadFileFormat(v, NewStar)) return;
        setValues(v);
        MethodSelLabel->setText(NewStar.MetMethod);
        showLayout(NewStar.ReadMode == QStringLiteral("Col"));
        CheckMethod();
    });
}

void NewStarCalcInfoForm::SaveOpt_Click() {
    SaveFileFormat(values(), NewStar);
}

void NewStarCalcInfoForm::ClearOpt_Click() {
    handled("ClearOpt_Click", Module, [&] {
        CalcInfoValues v = values();
        clearFileFormat(v);
        setValues(v);
    });
}

void NewStarCalcInfoForm::Viewopt_Click() {
    handled("Viewopt_Click", Module, [&] {
        if (!ViewDistribution(NewStar)) return;
        hide();
        NewStar.SpreadCaller = QStringLiteral("CalcInfo");
        controller()->LoadNewStarSpreadNCDCForm();
    });
}

void NewStarCalcInfoForm::PrintSOpt_Click() {
    handled("PrintSOpt_Click", Module, [&] { prompter().printerSetup(controller()->printer()); });
}

void NewStarCalcInfoForm::Helpopt_Click() {
    handled("Helpopt_Click", Module, [&] { Print_Help(*controller(), NewStar.MetMethod); });
}
