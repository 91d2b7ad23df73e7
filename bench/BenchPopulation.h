#pragma once

// The population of the computation programs' benchmark cases: 16 sectors and 20 rings out to
// 80 km around six stacks, 100 people in every cell.
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <QStringList>

namespace models_bench {

constexpr int Sources = 6;
constexpr int Rings = 20;
inline constexpr double RingKm[Rings] = {0.5, 1,  1.5, 2,  3,  4,  5,  6,  8,  10,
                                         12,  15, 20,  25, 30, 40, 50, 60, 70, 80};

inline QString field(const QString& text, int width = 10) {
    return rt::padLeft(text, width);
}

inline QStringList population() {
    QStringList lines{QStringLiteral("$Bench site                LAT=   40.00 LON=  -82.00 "
                                     "NSEC=16 NRADS=20")};
    QString distances;
    for (int k = 0; k < Rings; ++k) {
        distances += field(rt::Format(RingKm[k], "0.0"));
        if (k % 8 == 7 || k == Rings - 1) {
            lines << distances;
            distances.clear();
        }
    }
    for (int l = 0; l < 40 + 10; ++l)
        lines << QString(QStringLiteral("      100.")).repeated(8);
    return lines;
}

} // namespace models_bench
