#include "app/FormRegistry.h"

#include "app/MainForm.h"

#include <QMdiArea>

void FormRegistry::drop(const QString& name) {
    const QPointer<QWidget> form = forms_.take(name);
    if (!form) return;
    form->hide();
    form->deleteLater();
}

void FormRegistry::releaseAll() {
    const QList<QPointer<QWidget>> forms = forms_.values();
    forms_.clear();
    for (const QPointer<QWidget>& form : forms)
        delete form.data();
}

void FormRegistry::addToFrame(QMdiSubWindow* form) {
    controller_.mdiArea()->addSubWindow(form);
}

QWidget* FormRegistry::mainWindow() const {
    return &controller_;
}
