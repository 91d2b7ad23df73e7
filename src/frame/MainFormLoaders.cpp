// The main window's load procedures: one per child window, each built from the registry's
// create-once, recreate or create-hidden policy.
#include "frame/MainForm.h"

#include "editor/DataInfoForm.h"
#include "editor/NewdataForm.h"
#include "editor/SelectDataForm.h"
#include "editor/frmMaxIndividual.h"
#include "frame/DE.h"
#include "frame/DatasetEditor.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/HelpForm.h"
#include "frame/IntroForm.h"
#include "frame/NamingStep.h"
#include "frame/PreviewForm.h"
#include "frame/dlgProgress.h"
#include "popwind/EditPopFrm.h"
#include "popwind/EditPopMainFrm.h"
#include "runtime/RuntimeError.h"
#include "star/NewStarCalcInfoForm.h"
#include "star/NewStarMAINForm.h"
#include "star/NewStarScan2Form.h"
#include "star/NewStarScanForm.h"
#include "star/NewStarSpreadForm.h"
#include "star/NewStarSpreadRpt.h"

namespace {
constexpr const char* Module = "MainForm";
} // namespace

DE* MainForm::LoadData() {
    return handled("LoadData", Module, [&] {
        if (!de_) de_ = std::make_unique<DE>(DataDir);
        return de_.get();
    });
}

DE& MainForm::dataAccess() {
    DE* de = LoadData();
    if (!de) throw RuntimeError(ErrNo::ObjectRequired, QStringLiteral("Object required"));
    return *de;
}

dlgProgress* MainForm::LoadDlgProgress() {
    return registry_.createHidden<dlgProgress>();
}

void MainForm::LoadIntroForm(bool enableTimer) {
    handled("LoadIntroForm", Module, [&] { registry_.createOnce<IntroForm>(enableTimer); });
}

HelpForm* MainForm::LoadHelpForm() {
    return handled("LoadHelpForm", Module, [&] { return registry_.createOnce<HelpForm>(); });
}

DatasetEditor* MainForm::LoadDataInfoForm() {
    return handled("LoadDataInfoForm", Module, [&]() -> DatasetEditor* {
        if (DatasetEditor* editor = openEditor()) {
            editor->ShowForm(this);
            return editor;
        }
        DatasetEditor* created = registry_.createOnce<DataInfoForm>();
        // An editor whose read failed has dropped itself.
        return openEditor() == created ? created : nullptr;
    });
}

void MainForm::LoadMaxIndividual() {
    handled("LoadMaxIndividual", Module, [&] { registry_.createOnce<frmMaxIndividual>(); });
}

void MainForm::AbortLoad() {
    handled("AbortLoad", Module, [&] { registry_.drop(DatasetEditorName); });
}

void MainForm::LoadEditPopMainFrm() {
    handled("LoadEditPopMainFrm", Module, [&] { registry_.createOnce<EditPopMainFrm>(); });
}

EditPopFrm* MainForm::LoadEditPopFrm() {
    return handled("LoadEditPopFrm", Module, [&] { return registry_.recreate<EditPopFrm>(); });
}

PreviewForm* MainForm::LoadPreviewForm() {
    return handled("LoadPreviewForm", Module, [&] { return registry_.recreate<PreviewForm>(); });
}

DatasetEditor* MainForm::openEditor() const {
    return dynamic_cast<DatasetEditor*>(registry_.find(DatasetEditorName));
}

SelectDataForm* MainForm::LoadSelectDataForm() {
    return handled("LoadSelectDataForm", Module, [&]() -> SelectDataForm* {
        SelectDataForm* chooser = registry_.recreate<SelectDataForm>();
        if (chooser->m_frmLoaded) return chooser;
        NewDataMode = QStringLiteral("New");
        registry_.drop(FormRegistry::nameOf<SelectDataForm>());
        LoadNewdataForm();
        return nullptr;
    });
}

void MainForm::LoadNewdataForm() {
    handled("LoadNewdataForm", Module, [&] { registry_.createOnce<NewdataForm>(); });
}

// File maintenance is created with its window; until then only a window held under its name
// is shown again.
QWidget* MainForm::LoadMaintenForm() {
    return handled("LoadMaintenForm", Module, [&] {
        QWidget* maintenance = registry_.find(QStringLiteral("MaintenForm"));
        if (maintenance) maintenance->show();
        return maintenance;
    });
}

// The naming step is created with its window; until then only one held under its name is
// shown.
NamingStep* MainForm::LoadNewPopWndForm() {
    return handled("LoadNewPopWndForm", Module, [&] {
        auto* step = dynamic_cast<NamingStep*>(registry_.find(NamingStepName));
        if (step) step->ShowForm(this);
        return step;
    });
}

void MainForm::LoadNewStarMAINForm() {
    handled("LoadNewStarMAINForm", Module, [&] { registry_.createOnce<NewStarMAINForm>(); });
}

NewStarCalcInfoForm* MainForm::LoadNewStarCalcInfoForm() {
    return handled("LoadNewStarCalcInfoForm", Module,
                   [&] { return registry_.createOnce<NewStarCalcInfoForm>(); });
}

void MainForm::LoadNewStarScanForm() {
    handled("LoadNewStarScanForm", Module, [&] { registry_.createOnce<NewStarScanForm>(); });
}

void MainForm::LoadNewStarScan2Form() {
    handled("LoadNewStarScan2Form", Module, [&] { registry_.createOnce<NewStarScan2Form>(); });
}

void MainForm::LoadNewStarSpreadForm() {
    handled("LoadNewStarSpreadForm", Module, [&] { registry_.createOnce<NewStarSpreadForm>(); });
}

void MainForm::LoadNewStarSpreadNCDCForm() {
    handled("LoadNewStarSpreadNCDCForm", Module,
            [&] { registry_.createOnce<NewStarSpreadNCDCForm>(); });
}

void MainForm::LoadNewStarSpreadRpt() {
    handled("LoadNewStarSpreadRpt", Module, [&] { registry_.createOnce<NewStarSpreadRpt>(); });
}

// The NCDC run set-up window comes with the NCDC stations; until then nothing opens.
NewStarStarform* MainForm::LoadNewStarStarform() {
    return nullptr;
}
