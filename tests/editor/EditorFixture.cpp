#include "EditorFixture.h"

#include "datasets/DatasetFixture.h"
#include "frame/Global.h"
#include "runtime/PathCase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

void EditorTest::SetUp() {
    MainFormTest::SetUp();
    prepareDatasetFolder();
    QApplication::setActiveWindow(&form());
}

DataInfoForm* EditorTest::open(const QByteArray& bytes, const char* prefix, const char* title) {
    DatasetName = QString::fromLatin1(title);
    DatasetPrefix = QString::fromLatin1(prefix);
    DatasetDir = DatasetsDir;
    QFile file(DatasetDir + DatasetPrefix + ".dat");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    return reopen();
}

DataInfoForm* EditorTest::reopen() {
    ResetMenu1(form());
    auto* editor = dynamic_cast<DataInfoForm*>(form().LoadDataInfoForm());
    QCoreApplication::processEvents();
    return editor;
}

DataInfoForm* EditorTest::openIndividual() {
    const QByteArray bytes = goldenBytes("individual_momentum.dat");
    createNamedFiles(bytes);
    return open(bytes);
}

void EditorTest::createNamedFiles(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    for (int line : {2, 3}) {
        const QString path = QString::fromLatin1(lines.value(line).trimmed());
        if (path.isEmpty() || QFileInfo::exists(rt::resolveCase(path))) continue;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }
}

void EditorTest::closeDataset() {
    prompter.answers = {MsgResult::No};
    form().CloseDataOpt_Click();
    releaseDropped();
}

void EditorTest::typeInto(QWidget* box, const QString& text) {
    box->setFocus();
    QTest::keyClicks(box, text);
}

void EditorTest::leaveFor(QWidget* next) {
    next->setFocus();
    QCoreApplication::processEvents();
}

void EditorTest::pressTab(bool forward) {
    QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
    QCoreApplication::processEvents();
}
