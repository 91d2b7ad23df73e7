#include "decay/BuildUpGrid.h"

#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

BuildUpGrid BuildUpGrid::of(qint32 nT, double step) {
    BuildUpGrid grid;
    if (!(step > 0) || nT <= 0) return grid;
    grid.step = step;
    const auto remaining = [&](double j) { return nT - j * step; };
    double passes = std::ceil(nT / step);
    // Settled by the test that defines the passes, so that rounding in nT / step neither adds
    // nor drops one, as far as a double counts single passes.
    if (passes < 0x1p52) {
        while (passes > 1 && remaining(passes - 1) <= 0)
            --passes;
        while (remaining(passes) > 0)
            ++passes;
    }
    grid.passes = passes;
    grid.last = std::max(remaining(passes - 1), 0.0);
    return grid;
}

qint32 BuildUpGrid::buildUpDays(const QString& years) {
    return rt::CLng(rt::ToDouble(rt::Format(years, QStringLiteral("0.0000"))) * 365.25);
}

double BuildUpGrid::stepDays(const QString& text) {
    return rt::ToNumber(text).value_or(0);
}
