// The computation program Plumex: run by the execute step in the program folder.
#include "models/Programs.h"

#include <QDir>

int main() {
    return models::runPlumex(QDir::currentPath() + QLatin1Char('/'));
}
