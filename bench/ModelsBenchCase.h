#pragma once

// The computation programs' benchmark case: a population run of 120 nuclides released from six
// buoyant stacks, with the chain section of their nodes, 16 sectors and 20 rings, every result
// file asked for, in a temporary program folder with the shipped decay data and dose coefficient
// tables.
#include "BenchPopulation.h"
#include "decay/BuildUpGrid.h"
#include "decay/ChainPath.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

namespace models_bench {

using namespace rt;

constexpr int Nuclides = 120;
inline QString sci(double value) {
    return field(Format(value, "0.000E+00"));
}

inline void writeFile(const QString& path, const QStringList& lines) {
    LineWriter out(path, LineWriter::Output);
    for (const QString& line : lines)
        out.writeLine(line);
    out.commit();
}

// The names of the first 120 nuclides of the shipped external dose table.
inline QStringList nuclideNames() {
    QStringList names;
    const QStringList rows =
        readLines(QStringLiteral(TORIX_DATA_DIR "/ExternalDoseCoefficients.csv"));
    for (int i = 1; i < rows.size() && names.size() < Nuclides; ++i)
        names << rows[i].section(QLatin1Char(','), 0, 0);
    return names;
}

// The nuclide library's decay constants (per day) by name, which the save computes a chain
// section's lines with.
inline QHash<QString, double> libraryDecayConstants() {
    const QStringList rows = readLines(QStringLiteral(TORIX_DATA_DIR "/../seed/POINTER.csv"));
    const QStringList header = rows.value(0).split(QLatin1Char(','));
    const qsizetype name = header.indexOf(QStringLiteral("NUCLIDE")),
                    lambda = header.indexOf(QStringLiteral("lamda"));
    QHash<QString, double> constants;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList fields = rows[i].split(QLatin1Char(','));
        constants.insert(fields.value(name), fields.value(lambda).toDouble());
    }
    return constants;
}

inline QStringList dataset(const QStringList& names) {
    QStringList lines{
        QStringLiteral("1/1/2026 12:00:00 PM          Jan  1, 2026  12:00 pm  "),
        QStringLiteral("Bench                         BENCH.       "),
        QStringLiteral("BENCH.WND"),
        QStringLiteral("BENCH.POP"),
        QStringLiteral("Bench Facility"),
        QString(),
        QString(),
        QStringLiteral("Columbus                    OH"),
        QStringLiteral("Benchmark"),
        QString(),
        QString(),
        QStringLiteral("100.0000,500.0000"),
        QStringLiteral("         1         0         0         0         0        20")};
    QString distances;
    for (int k = 0; k < Rings; ++k) {
        const double midpoint = (k == 0 ? RingKm[0] : RingKm[k - 1] + RingKm[k]) / 2 * 1000;
        distances += QStringLiteral("    ") + field(CStr(midpoint), 6);
        if (k % 8 == 7 || k == Rings - 1) {
            lines << distances;
            distances.clear();
        }
    }
    lines << QStringLiteral("      1000    288.16    100.00      8.00") << field("0") + field("0")
          << field(QString::number(Sources));
    QString grid;
    for (int i = 0; i < Sources; ++i) {
        const double heat = 2e4 * (i + 1);
        lines << field(Format(20 + 10 * i, "0.00")) + field("1.50") + sci(0) + sci(heat);
        grid += sci(heat);
    }
    lines << grid + sci(0);
    lines << field(QString::number(Nuclides)) + QStringLiteral("         0         0");
    // A nuclide block, or with its build-up line a node of the chain section, which the save
    // writes for every dataset but radon-222 alone; with the chain length limited to 1, a node
    // for each block.
    const BuildUpGrid days = BuildUpGrid::of(BuildUpGrid::buildUpDays("100"), 1);
    const QHash<QString, double> decayConstants = libraryDecayConstants();
    const auto block = [&](int n, bool node) {
        // Noble gases deposit nothing; the rest in one of three groups.
        const QString& name = names[n];
        const bool gas = name.startsWith("Kr") || name.startsWith("Xe") || name.startsWith("Ar") ||
                         name.startsWith("Rn");
        lines << padRight(name, 8) + Space(11) +
                     QStringLiteral("M       1.0 1.000e-09 1.000e-09 "
                                    "5.480e-05         0");
        // A node's lines are the save's: the release after the short decay time and the build-up
        // at a step of 1 day, from the block's release and the library's decay constant (per
        // day).
        const double lambda = decayConstants.value(name);
        ChainPath path(days);
        path.append({1, 1, lambda, true});
        QString releases, buildUp;
        for (int i = 0; i < Sources; ++i) {
            const double release = 1e-3 * (n + 1) * (i + 1);
            releases += sci(node ? release * path.shortTimeActivity(500) : release);
            buildUp += sci(release * path.buildUpActivity());
        }
        lines << releases;
        if (node) lines << buildUp;
        lines << (gas ? QStringLiteral(" 0.000e+00         0 0.000e+00")
                      : sci(1e-6 * (1 + n % 3)).toLower() + field("0.0018") + sci(0).toLower());
        lines << field(QStringLiteral("Particulate"), 20) + sci(1) + sci(1) + sci(1e-3) +
                     sci(1e-2) + sci(lambda);
    };
    for (int n = 0; n < Nuclides; ++n)
        block(n, false);
    lines << QStringLiteral("      0.08      0.92      0.00     Urban")
          << QStringLiteral("      0.00      1.00      0.00")
          << QStringLiteral("      0.01      0.99      0.00")
          << QStringLiteral("T         T         T         T")
          << QStringLiteral("       0.2      0.05      0.02");
    for (int n = 0; n < Nuclides; ++n)
        lines << padRight(names[n], 8) + field("1", 12) + field("1")
              << QStringLiteral("        00").repeated(6)
              << QStringLiteral(" 0.000e+00").repeated(5);
    lines << QStringLiteral(" %1 ").arg(Nuclides);
    for (int n = 0; n < Nuclides; ++n)
        block(n, true);
    lines << QStringLiteral("--DecayStep--1") << QStringLiteral("--LimitChildren--1")
          << QStringLiteral("--Children--1");
    return lines;
}

// A program folder holding the generated case and what the programs read besides.
class BenchFolder {
public:
    BenchFolder() {
        QDir().mkpath(path() + "Output");
        for (const char* file :
             {"DecayData.csv", "ExternalDoseCoefficients.csv", "InhalationCoefficients.csv"})
            QFile::copy(QStringLiteral(TORIX_DATA_DIR "/") + file, path() + file);
        // The nuclide library, which the program folder ships under names of its own.
        QFile::copy(QStringLiteral(TORIX_DATA_DIR "/../seed/POINTER.csv"),
                    path() + "NuclideLibrary.csv");
        QFile::copy(QStringLiteral(TORIX_DATA_DIR "/../seed/NUC_CLAS.csv"),
                    path() + "NuclideClasses.csv");
        QFile::copy(QStringLiteral(TORIX_DATA_DIR "/WndFiles/RURALWND.WND"), path() + "INPUT.WND");
        writeFile(path() + "INPUT.POP", population());
        writeFile(path() + "Input.Dat", dataset(nuclideNames()));
    }
    QString path() const { return dir_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir dir_;
};

} // namespace models_bench
