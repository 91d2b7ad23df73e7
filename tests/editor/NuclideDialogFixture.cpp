#include "NuclideDialogFixture.h"

#include <QTimer>
#include <gtest/gtest.h>

void whileShown(frmNuclideEntry& dialog, std::function<void()> steps) {
    QTimer::singleShot(0, &dialog, [&dialog, steps = std::move(steps)] {
        steps();
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the steps left the dialog shown";
            dialog.hide();
        }
    });
}

void pick(QComboBox* list, const QString& entry) {
    const int index = list->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
}
