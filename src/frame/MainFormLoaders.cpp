// The main window's load procedures: one per child window, each built from the registry's
// create-once, recreate or create-hidden policy.
#include "frame/MainForm.h"

#include "editor/DataInfoForm.h"
#include "editor/frmMaxIndividual.h"
#include "frame/DE.h"
#include "frame/DatasetEditor.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/HelpForm.h"
#include "frame/IntroForm.h"
#include "frame/dlgProgress.h"

namespace {
constexpr const char* Module = "MainForm";
} // namespace

DE* MainForm::LoadData() {
    return handled("LoadData", Module, [&] {
        if (!de_) de_ = std::make_unique<DE>(DataDir);
        return de_.get();
    });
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

DatasetEditor* MainForm::openEditor() const {
    return dynamic_cast<DatasetEditor*>(registry_.find(DatasetEditorName));
}
