#include "frame/ChildForm.h"

#include "frame/Controller.h"
#include "frame/Icons.h"
#include "runtime/RuntimeError.h"

#include <QApplication>
#include <QLayout>
#include <QMdiArea>

ChildForm::ChildForm(QWidget* parent) : QMdiSubWindow(parent) {
    setWindowIcon(programIcon());
}

void ChildForm::showWith(Controller* inController) {
    controller_ = inController;
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    show();
    bringToFront();
}

void ChildForm::takeBackFocus(QWidget* control) {
    if (isVisible()) bringToFront(control);
}

// The frame becomes the active window when it was not (a dialog had just closed), unless a modal
// dialog is up, which keeps the focus. The focus goes to `control` when it can take it; a window
// to which the activation gave no focus gets it on its first control that takes the Tab key.
void ChildForm::bringToFront(QWidget* control) {
    raise();
    if (QMdiArea* area = mdiArea()) area->setActiveSubWindow(this);
    if (QApplication::activeModalWidget()) return;
    if (!window()->isActiveWindow()) window()->activateWindow();
    if (control && takesFocus(control)) {
        control->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (isAncestorOf(QApplication::focusWidget()) || isAncestorOf(window()->focusWidget())) return;
    for (QWidget* next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain())
        if (takesFocus(next)) {
            next->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
}

bool ChildForm::takesFocus(const QWidget* control) const {
    return isAncestorOf(control) && control->isVisibleTo(this) && control->isEnabled() &&
           (control->focusPolicy() & Qt::TabFocus);
}

void ChildForm::setFixedContents(QWidget* contents, QSize size) {
    contents->setFixedSize(size);
    setWidget(contents);
    // The frame fits the contents whatever its title bar would like.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ChildForm::setDialogFrame() {
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The system menu would offer Close (and Ctrl+F4).
    setSystemMenu(nullptr);
}

void ChildForm::setUnloadingFrame() {
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setSystemMenu(nullptr);
    setAttribute(Qt::WA_DeleteOnClose);
}

DE& ChildForm::dataAccess() const {
    if (!controller_) throw RuntimeError(ErrNo::ObjectRequired, QStringLiteral("Object required"));
    return controller_->dataAccess();
}
