#include "models/PlumeRise.h"
#include "models/PreparedInput.h"
#include "models/Reports.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <cmath>

using namespace rt;

namespace models {

namespace {

// The class letters A to G, each ending a column `width` wide and followed by `gap` blanks.
QString classColumns(int width, int gap = 0) {
    QString text;
    for (int k = 0; k < ClassCount; ++k)
        text += padLeft(className(k), width) + Space(gap);
    return text;
}

QString orBlank(const Value& v, const char* pattern, const char* unit) {
    return v ? Format(*v, QLatin1String(pattern)) + QLatin1String(unit) : QStringLiteral("(blank)");
}

void siteSection(ResultFile& f, const PreparedInput& p) {
    const InputDat& d = p.input;
    f.heading({QStringLiteral("SITE WEATHER")});
    f.lines(labelled(QStringLiteral("Lid height"), orBlank(d.lidHeight, "0", " m")));
    f.lines(labelled(QStringLiteral("Air temperature"), orBlank(d.temperature, "0.00", " K")));
    f.lines(labelled(QStringLiteral("Precipitation"), orBlank(d.precipitation, "0.00", " cm/y")));
    f.lines(labelled(QStringLiteral("Absolute humidity"), orBlank(d.humidity, "0.00", " g/m3")));
    f.lines(labelled(QStringLiteral("Wind file"), p.wind.heading));
    f.lines(labelled(QStringLiteral("Average wind speed"),
                     Format(p.wind.averageSpeed, "0.00") + QStringLiteral(" m/s")));
    if (d.temperature && *d.temperature > 0)
        f.lines(labelled(QStringLiteral("Stability parameter s"),
                         QStringLiteral("E %1, F and G %2 1/s2 (g/T dtheta/dz)")
                             .arg(Format(stabilityParameter(4, *d.temperature), "0.000E+00"),
                                  Format(stabilityParameter(5, *d.temperature), "0.000E+00"))));
    f.line();
}

void windRose(ResultFile& f, const PreparedInput& p) {
    QStringList block{
        QStringLiteral("WIND ROSE: the wind blows from the direction toward the opposite sector"),
        QStringLiteral("                                Shares of the classes within the "
                       "direction"),
        QStringLiteral("From  Toward  Frequency") + classColumns(9)};
    std::array<double, ClassCount> classTotals{};
    for (int c = 0; c < SectorCount; ++c) {
        QString row = padRight(sectorName(c), 6) + padRight(sectorName(receptorSectorOf(c)), 6) +
                      fixed(p.wind.directionShares[size_t(c)], 4, 11);
        for (int k = 0; k < ClassCount; ++k) {
            row += fixed(p.wind.classShares[size_t(c)][size_t(k)], 4, 9);
            classTotals[size_t(k)] += p.weather.frequency[size_t(c)][size_t(k)];
        }
        block << row;
    }
    double total = 0;
    QString all = padRight(QStringLiteral("All directions"), 23);
    for (double share : classTotals) {
        all += fixed(share, 4, 9);
        total += share;
    }
    block << QString() << QStringLiteral("Shares of the classes in the year") << all
          << labelled(QStringLiteral("Total"), Format(total, "0.0000"))[0] << QString();
    f.keepTogether(block);
}

void speeds(ResultFile& f, const PreparedInput& p) {
    QStringList block{QStringLiteral("WIND SPEEDS (m/s): reciprocal averages by direction and "
                                     "class, at least 0.5 m/s"),
                      QStringLiteral("From  ") + classColumns(8, 1)};
    bool raised = false;
    for (int c = 0; c < SectorCount; ++c) {
        QString row = padRight(sectorName(c), 6);
        for (int k = 0; k < ClassCount; ++k) {
            const bool r = p.weather.raisedToMinimum[size_t(c)][size_t(k)];
            row += fixed(p.weather.speed[size_t(c)][size_t(k)], 2, 8) +
                   (r ? QLatin1Char('*') : QLatin1Char(' '));
            raised = raised || r;
        }
        block << row;
    }
    if (raised) block << QStringLiteral("* the wind file's speed lies below 0.5 m/s");
    block << QString();
    f.keepTogether(block);
}

QString riseWords(const InputDat& d) {
    if (d.areaSources) return QStringLiteral("area source, no plume rise");
    switch (d.plumeType().value_or(PlumeType::None)) {
    case PlumeType::Buoyant:
        return QStringLiteral("buoyant plume rise");
    case PlumeType::Momentum:
        return QStringLiteral("momentum plume rise");
    case PlumeType::Fixed:
        return QStringLiteral("fixed plume rise");
    case PlumeType::None:
        break;
    }
    return QStringLiteral("no plume rise");
}

void heights(ResultFile& f, const PreparedInput& p) {
    const InputDat& d = p.input;
    f.heading({QStringLiteral("EFFECTIVE RELEASE HEIGHTS (m) by source, receptor sector and "
                              "class")});
    f.paragraph(QStringLiteral("Stack height plus plume rise (Briggs 1969, 1971, 1975). Heights "
                               "of the classes A to D are held at or below the lid."));
    const bool buoyant = !d.areaSources && d.plumeType() == PlumeType::Buoyant;
    if (buoyant)
        f.paragraph(QStringLiteral("A buoyant plume of the classes A to D rises as 1.6 F^(1/3) "
                                   "x^(2/3) / u up to x_f and keeps the final height shown here "
                                   "beyond it; chi/Q and the depletion follow its height along the "
                                   "way."));
    f.line();
    for (int i = 0; i < p.sourceCount(); ++i) {
        const SourceLine& s = d.sources[i];
        QStringList block{QStringLiteral("Source %1: height %2, %3")
                              .arg(i + 1)
                              .arg(orBlank(s.height, "0.00", " m"), riseWords(d))};
        if (buoyant) {
            const double F = buoyancyFlux(s.heatRelease.value_or(0));
            const PlumeRise& neutral = p.plumes[i][0][3];
            block << QStringLiteral("  Buoyancy flux F %1 m4/s3; x_f %2 m")
                         .arg(Format(F, "0.000E+00"),
                              F > 0 ? Format(neutral.finalDistance, "0") : QStringLiteral("-"));
        }
        block << QStringLiteral("Toward From ") + classColumns(9);
        for (int s = 0; s < SectorCount; ++s) {
            const int c = receptorSectorOf(s); // the column whose wind reaches sector s
            QString row = padRight(sectorName(s), 7) + padRight(sectorName(c), 5);
            for (int k = 0; k < ClassCount; ++k)
                row += fixed(p.plumes[i][size_t(c)][size_t(k)].finalHeight(), 1, 9);
            block << row;
        }
        block << QString();
        f.keepTogether(block);
    }
}

} // namespace

ResultFile weatherReport(const PreparedInput& p) {
    ResultFile f(ReportHeading::of(p.input), QStringLiteral("WEATHER DATA"));
    siteSection(f, p);
    windRose(f, p);
    speeds(f, p);
    heights(f, p);
    return f;
}

} // namespace models
