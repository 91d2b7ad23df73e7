#include "app/MainForm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MainForm mainForm(QCoreApplication::applicationDirPath());
    mainForm.MDIForm_Load();
    return app.exec();
}
