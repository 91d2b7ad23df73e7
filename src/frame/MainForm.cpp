#include "frame/MainForm.h"

#include "datasets/SampleDataset.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "runtime/PathCase.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QToolBar>

namespace {
// 10980 x 8985 twips at 15 twips a pixel.
constexpr int InitialWidth = 732;
constexpr int InitialHeight = 599;
} // namespace

MainForm::MainForm(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), programFolder_(programFolder), mdiArea_(new QMdiArea(this)), TorixTB(new QToolBar(this)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("TORIX-PC Version 3.0"));
    resize(InitialWidth, InitialHeight);
    mdiArea_->setObjectName(QStringLiteral("MDIArea"));
    mdiArea_->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(mdiArea_);
    TorixTB->setObjectName(QStringLiteral("TorixTB"));
    TorixTB->setMovable(false);
    addToolBar(Qt::TopToolBarArea, TorixTB);
}

void MainForm::MDIForm_Load() {
    handled("MDIForm_Load", "MainForm", [&] {
        formFolderPaths(programFolder_);

        const QString marker = rt::resolveCase(ProgDir + QStringLiteral("Config.Me"));
        if (QFileInfo(marker).isFile()) {
            createNewDATFile(*this);
            QFile::remove(marker);
        }

        helpFile_ = ProgDir + QStringLiteral("dadadidi.hlp");
        IntroUnloaded = false;
    });
    // The start-up object is shown even when a step failed.
    show();
}

void MainForm::ExitOpt_Click() {
    handled("ExitOpt_Click", "MainForm", [&] { QCoreApplication::exit(0); });
}
