// The computation program Prestep: run by the execute step in the program folder, with the
// dataset's file as its one argument ("Datasets/torix.dat"), by which problems name it.
#include "models/Programs.h"

#include <QDir>

int main(int argc, char** argv) {
    const QString folder = QDir::currentPath() + QLatin1Char('/');
    if (argc < 2) return models::runPrestep(folder);
    return models::runPrestep(folder, QString::fromLocal8Bit(argv[1]));
}
