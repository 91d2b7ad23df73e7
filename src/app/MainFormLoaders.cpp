// The main window's load procedures: one per child window, each built from the registry's
// create-once, recreate or create-hidden policy.
#include "app/MainForm.h"

#include "app/IntroForm.h"
#include "database/DE.h"
#include "editor/DataInfoForm.h"
#include "editor/NewdataForm.h"
#include "editor/SelectDataForm.h"
#include "editor/frmMaxIndividual.h"
#include "editor/frmNuclideEntry.h"
#include "frame/DatasetEditor.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/HelpForm.h"
#include "frame/NamingStep.h"
#include "frame/PreviewForm.h"
#include "frame/dlgProgress.h"
#include "ncdc/NewStarAddForm.h"
#include "ncdc/NewStarRunForm.h"
#include "ncdc/NewStarStarform.h"
#include "popwind/EditPopFrm.h"
#include "popwind/EditPopMainFrm.h"
#include "popwind/GetPopWndForm.h"
#include "popwind/LibAddStaForm.h"
#include "popwind/LibGetDirForm.h"
#include "popwind/LibMainForm.h"
#include "popwind/LibSetDirForm.h"
#include "popwind/ListMaintForm.h"
#include "popwind/MaintenForm.h"
#include "popwind/NewPopWndForm.h"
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
        if (!de_) {
            de_ = std::make_unique<DE>();
            // A failure to set up is logged; the object stays, and its commands fail.
            handled("DataEnvironment_Initialize", "DE", [&] { de_->setUp(DataDir); });
        }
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

frmNuclideEntry* MainForm::LoadFrmNuclideEntry(bool indisplay) {
    return handled("LoadFrmNuclideEntry", Module,
                   [&] { return registry_.createOnce<frmNuclideEntry>(indisplay); });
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

EditPopFrm* MainForm::findEditPopFrm() const {
    return registry_.find<EditPopFrm>();
}

void MainForm::dropEditPopFrm() {
    registry_.drop(FormRegistry::nameOf<EditPopFrm>());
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

QWidget* MainForm::LoadMaintenForm() {
    return handled("LoadMaintenForm", Module, [&] { return registry_.createOnce<MaintenForm>(); });
}

// Any naming step held under the name is used, so the dataset chooser can be driven with a
// stand-in.
NamingStep* MainForm::LoadNewPopWndForm() {
    return handled("LoadNewPopWndForm", Module, [&]() -> NamingStep* {
        auto* step = dynamic_cast<NamingStep*>(registry_.find(NamingStepName));
        if (!step) return registry_.createOnce<NewPopWndForm>();
        step->ShowForm(this);
        return step;
    });
}

GetPopWndForm* MainForm::LoadGetPopWndForm() {
    return handled("LoadGetPopWndForm", Module,
                   [&] { return registry_.createOnce<GetPopWndForm>(); });
}

ListMaintForm* MainForm::LoadListMaintForm() {
    return handled("LoadListMaintForm", Module,
                   [&] { return registry_.createOnce<ListMaintForm>(); });
}

LibMainForm* MainForm::LoadLibPopMainForm() {
    return handled("LoadLibPopMainForm", Module,
                   [&]() -> LibMainForm* { return registry_.createOnce<LibPopMAINForm>(); });
}

LibMainForm* MainForm::LoadLibWindMAINForm() {
    return handled("LoadLibWindMAINForm", Module,
                   [&]() -> LibMainForm* { return registry_.createOnce<LibWindMAINForm>(); });
}

void MainForm::LoadLibPopAddStaForm() {
    handled("LoadLibPopAddStaForm", Module, [&] { registry_.createOnce<LibPopAddStaForm>(); });
}

void MainForm::LoadLibWindAddStaForm() {
    handled("LoadLibWindAddStaForm", Module, [&] { registry_.createOnce<LibWindAddStaForm>(); });
}

LibSetDirForm* MainForm::LoadLibPopSetDirForm() {
    return handled("LoadLibPopSetDirForm", Module,
                   [&]() -> LibSetDirForm* { return registry_.createOnce<LibPopSetDirForm>(); });
}

LibSetDirForm* MainForm::LoadLibWindSetDirForm() {
    return handled("LoadLibWindSetDirForm", Module,
                   [&]() -> LibSetDirForm* { return registry_.createOnce<LibWindSetDirForm>(); });
}

void MainForm::LoadLibPopGetDirForm() {
    handled("LoadLibPopGetDirForm", Module, [&] { registry_.createOnce<LibPopGetDirForm>(); });
}

void MainForm::LoadLibWindGetDirForm() {
    handled("LoadLibWindGetDirForm", Module, [&] { registry_.createOnce<LibWindGetDirForm>(); });
}

void MainForm::RecycleLibPopMainForm() {
    registry_.drop(FormRegistry::nameOf<LibPopMAINForm>());
    LoadLibPopMainForm();
}

void MainForm::RecycleLibWindMainForm() {
    registry_.drop(FormRegistry::nameOf<LibWindMAINForm>());
    LoadLibWindMAINForm();
}

NewStarStarform* MainForm::LoadNewStarStarform() {
    return handled("LoadNewStarStarform", Module,
                   [&] { return registry_.createOnce<NewStarStarform>(); });
}

void MainForm::LoadNewStarAddForm() {
    handled("LoadNewStarAddForm", Module, [&] { registry_.createOnce<NewStarAddForm>(); });
}

void MainForm::LoadNewStarRunForm() {
    handled("LoadNewStarRunForm", Module, [&] { registry_.createOnce<NewStarRunForm>(); });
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
