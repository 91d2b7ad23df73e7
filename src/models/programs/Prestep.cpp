// The computation program Prestep: run by the execute step in the program folder.
#include "models/Programs.h"

#include <QDir>

int main() {
    return models::runPrestep(QDir::currentPath() + QLatin1Char('/'));
}
