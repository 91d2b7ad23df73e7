#include "PopWindFixture.h"

#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <algorithm>

namespace popwind_test {

PopFileFields goldenState(int count) {
    QList<double> metres{1234};
    if (count > 1) {
        metres = {2, 750.5, 1234, 1250, 80000};
        const double others[] = {500,   1000,  1500,  2000,  3000,  4000,  5000, 7500,
                                 10000, 15000, 20000, 30000, 40000, 50000, 60000};
        for (int i = 0; i < count - 5; ++i)
            metres << others[i];
        std::sort(metres.begin(), metres.end());
    }
    PopFileFields fields{count == 5 ? QStringLiteral("$Site")
                                    : QStringLiteral("$Golden site %1").arg(count),
                         count == 5 ? QStringLiteral("35.5") : QStringLiteral("40.35"),
                         count == 5 ? QStringLiteral("-106.3") : QStringLiteral("-82.1"),
                         QString::number(count),
                         {}};
    for (double m : metres)
        fields.distances << QLatin1Char(' ') + rt::CStr(m);

    EditPop.DistCount = qint16(count);
    for (int r = 0; r < DirectionCount; ++r) {
        QString row;
        for (int k = 0; k < MaxDistances; ++k)
            row +=
                k < count
                    ? rt::padLeft(QString::number((r + 1) * 1000 + (k + 1) * 7) + QLatin1Char('.'),
                                  PopFieldWidth)
                    : ZeroField;
        EditPop.PopRows[r] = row;
    }
    return fields;
}

} // namespace popwind_test
