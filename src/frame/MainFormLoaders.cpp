// The main window's load procedures: one per child window, each built from the registry's
// create-once, recreate or create-hidden policy.
#include "frame/MainForm.h"

#include "frame/DE.h"
#include "frame/DatasetEditor.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/HelpForm.h"
#include "frame/IntroForm.h"
#include "frame/PreviewForm.h"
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
    return handled("LoadDataInfoForm", Module, [&] {
        DatasetEditor* editor = openEditor();
        if (editor) editor->ShowForm(this);
        return editor;
    });
}

void MainForm::AbortLoad() {
    handled("AbortLoad", Module, [&] { registry_.drop(DatasetEditorName); });
}

PreviewForm* MainForm::LoadPreviewForm() {
    return handled("LoadPreviewForm", Module, [&] { return registry_.recreate<PreviewForm>(); });
}

DatasetEditor* MainForm::openEditor() const {
    return dynamic_cast<DatasetEditor*>(registry_.find(DatasetEditorName));
}
