#include "PopEditorFixture.h"

#include "popwind/EditPopMainFrm.h"

#include <QListWidget>

EditPopMainFrm& PopEditorTest::editor() {
    form().PopEdOpt_Click();
    return *form().registry().find<EditPopMainFrm>();
}

EditPopMainFrm& PopEditorTest::openFile(const QString& path) {
    EditPopMainFrm& ed = editor();
    script().fileNames.push_back(path);
    ed.cmbOpen_Click();
    return ed;
}

QStringList PopEditorTest::listed() {
    const QListWidget* list = form().registry().find<EditPopMainFrm>()->ListDist;
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

QString PopEditorTest::copyFixture(const char* name) {
    const QString path = PopFilesDir + QLatin1String(name);
    popwind_test::put(path, popwind_test::bytesOf(popwind_test::fixturePath(name)));
    return path;
}
