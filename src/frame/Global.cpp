#include "frame/Global.h"

#include <QDir>

void formFolderPaths(const QString& programFolder) {
    ProgDir = QDir::fromNativeSeparators(programFolder);
    if (!ProgDir.endsWith(QLatin1Char('/'))) ProgDir += QLatin1Char('/');
    DataDir = ProgDir + QStringLiteral("Data/");
    DatasetsDir = ProgDir + QStringLiteral("Datasets/");
    WndFilesDir = ProgDir + QStringLiteral("WndFiles/");
    WindLibDir = ProgDir + QStringLiteral("WindLib/");
    PopFilesDir = ProgDir + QStringLiteral("PopFiles/");
    PopLibDir = ProgDir + QStringLiteral("PopLib/");
    OutputDir = ProgDir + QStringLiteral("Output/");
    StarDir = ProgDir + QStringLiteral("Star");
}
