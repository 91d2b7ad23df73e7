#include "support/GoldenDatasets.h"

#include <QRegularExpression>

void dropUnusableNuclide(QStringList& l) {
    constexpr int CountLine = 22;
    for (QString& line : l)
        line.replace(QStringLiteral("-2.500E-03"), QStringLiteral(" 2.500E-03"));
    // indexOf takes a line that the expression matches whole
    l.remove(l.indexOf(QRegularExpression(QStringLiteral("Xx-999 +F.*"))), 4); // nuclide block
    l.remove(l.indexOf(QRegularExpression(QStringLiteral("Xx-999 *"))), 3);    // element block
    l[CountLine].replace(9, 1, QStringLiteral("2"));
}
