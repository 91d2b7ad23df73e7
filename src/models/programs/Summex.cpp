// The computation program Summex: run by the execute step in the program folder.
#include "models/Programs.h"

#include <QDir>

int main() {
    return models::runSummex(QDir::currentPath() + QLatin1Char('/'));
}
