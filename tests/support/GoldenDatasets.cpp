#include "support/GoldenDatasets.h"

#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "support/PathFactors.h"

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

void addChainSection(QStringList& l) {
    const int sources = int(rt::Val(l[18]));
    const int countLine = 20 + sources;
    const int nuclides = int(rt::Val(rt::Left(l[countLine], 10)));
    const QStringList times = l[11].split(',');
    const BuildUpGrid grid = BuildUpGrid::of(BuildUpGrid::buildUpDays(times[0]), 1);
    const auto line = [](const QString& releases, double factor) {
        QString text;
        for (int i = 0; i < 6; ++i) {
            const double value = rt::Val(releases.mid(10 * i, 10)) * factor;
            text += rt::padLeft(rt::Format(value < 1e-9 ? 0 : value, "0.000E+00"), 10);
        }
        return text;
    };
    QStringList section{" " + QString::number(nuclides) + " "};
    for (int n = 0; n < nuclides; ++n) {
        const QStringList block = l.mid(countLine + 1 + 4 * n, 4);
        const double lambda[] = {rt::Val(block[3].mid(60, 10))};
        section << block[0] << line(block[1], shortTimeFactor(lambda, {}, rt::Val(times[1])))
                << line(block[1], buildUpFactor(lambda, {}, grid)) << block[2] << block[3];
    }
    const qsizetype tags = l.indexOf(QRegularExpression("--DecayStep--.*"));
    l[tags] = "--DecayStep--1";
    l[tags + 1] = "--LimitChildren--1";
    l[tags + 2] = "--Children--1";
    for (qsizetype i = 0; i < section.size(); ++i)
        l.insert(tags + i, section[i]);
}

void askForEveryFile(QStringList& l) {
    const qsizetype choices = l.indexOf(QRegularExpression(QStringLiteral("[TF] {9}[TF].*")));
    l[choices] = QStringLiteral("T         T         T         T");
}

void setDistancesAndLid(QStringList& l, const QList<double>& distances, double lid) {
    askForEveryFile(l);
    l[12] =
        rt::padRight(rt::Left(l[12], 58), 58) + rt::padLeft(QString::number(distances.size()), 2);
    QString fields;
    for (int k = 0; k < 8; ++k)
        fields += rt::padLeft(rt::Format(distances.value(k), "0"), 10);
    l[13] = fields;
    l[16].replace(5, 5, rt::padLeft(rt::Format(lid, "0"), 5));
}
