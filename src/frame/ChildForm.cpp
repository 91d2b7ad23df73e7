#include "frame/ChildForm.h"

#include "frame/Icons.h"
#include "frame/MainForm.h"
#include "runtime/RuntimeError.h"

#include <QMdiArea>

ChildForm::ChildForm(QWidget* parent) : QMdiSubWindow(parent) {
    setWindowIcon(programIcon());
}

void ChildForm::showWith(MainForm* inController) {
    controller_ = inController;
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    show();
    if (QMdiArea* area = mdiArea()) area->setActiveSubWindow(this);
}

void ChildForm::setFixedContents(QWidget* contents, QSize size) {
    contents->setFixedSize(size);
    setWidget(contents);
}

void ChildForm::setDialogFrame() {
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The system menu would offer Close (and Ctrl+F4).
    setSystemMenu(nullptr);
}

DE& ChildForm::dataAccess() const {
    return dataAccess(controller_);
}

DE& ChildForm::dataAccess(MainForm* controller) {
    DE* de = controller ? controller->LoadData() : nullptr;
    if (!de) throw RuntimeError(ErrNo::ObjectRequired, QStringLiteral("Object required"));
    return *de;
}
