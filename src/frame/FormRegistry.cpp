#include "frame/FormRegistry.h"

#include "frame/MainForm.h"

#include <QMdiArea>

void FormRegistry::drop(const QString& name) {
    const QPointer<QWidget> form = forms_.take(name);
    if (!form) return;
    form->hide();
    form->deleteLater();
}

void FormRegistry::dropAll() {
    const QStringList names = forms_.keys();
    for (const QString& name : names)
        drop(name);
}

void FormRegistry::addToFrame(QMdiSubWindow* form) {
    controller_.mdiArea()->addSubWindow(form);
}

QWidget* FormRegistry::mainWindow() const {
    return &controller_;
}
