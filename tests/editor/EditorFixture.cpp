#include "EditorFixture.h"

#include "database/DE.h"
#include "datasets/DatasetCatalogue.h"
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
    // The golden files' library holds no decay products, so no nuclide of it has a chain here:
    // the one branch is of names no library holds.
    QFile decayData(ProgDir + "DecayData.csv");
    ASSERT_TRUE(decayData.open(QIODevice::WriteOnly | QIODevice::Truncate));
    decayData.write("Parent,Daughter,Branching\r\nXx-1,Xx-2,1\r\n");
    decayData.close();
    QApplication::setActiveWindow(&form());
}

DataInfoForm* EditorTest::open(const QByteArray& bytes, const char* prefix, const char* title) {
    DatasetName = QString::fromLatin1(title);
    DatasetPrefix = QString::fromLatin1(prefix);
    DatasetDir = DatasetsDir;
    DE& de = form().dataAccess();
    de.DATASET();
    CatalogueEntry row;
    row.Dataset = DatasetName;
    row.Directory = DatasetDir;
    row.Prefix = DatasetPrefix;
    registerDataset(de.rsDATASET, row);
    QFile file(DatasetDir + DatasetPrefix + ".dat");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    return reopen();
}

DataInfoForm* EditorTest::reopen() {
    form().ResetMenu1();
    auto* editor = dynamic_cast<DataInfoForm*>(form().LoadDataInfoForm());
    QCoreApplication::processEvents();
    return editor;
}

DataInfoForm* EditorTest::openIndividual() {
    // The checks at save refuse the golden's negative release rate.
    const QByteArray bytes =
        goldenBytes("individual_momentum.dat").replace("-2.500E-03", " 2.500E-03");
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
    prompter.answers.clear(); // an unchanged dataset closes without the question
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
