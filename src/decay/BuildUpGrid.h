#pragma once

#include <QString>
#include <QtGlobal>

// The passes of the build-up: pass j releases the rates of `step` days at n_j = nT - j * step
// days before the end of the build-up time, for j = 0, 1, ... while n_j is above 0. Each pass's
// contribution is then decayed and grown in over its n_j days and reduced by the removal of 2 %
// a year, compounded daily: RemovalPerDay ^ n_j.
struct BuildUpGrid {
    static constexpr double RemovalPerDay = 1 - 0.02 / 365.25;
    // The steps, in days, between which the arithmetic of the build-up stays finite for every
    // build-up time the save takes (up to 2^31 days) and every decay constant of the library
    // (up to 2e11 a day), with room to spare: the number of passes nT / step, the closed form's
    // inverse, of the order of 1 / (step x the removal rate), and the exponents lambda x step.
    static constexpr double SmallestStep = 1e-290;
    static constexpr double LargestStep = 1e290;

    double step = 0;
    // The number of passes; a double, as a tiny step gives more than any integer holds.
    double passes = 0;
    // n of the last pass, the fewest days remaining: above 0 and at most `step`.
    double last = 0;

    // A step that is not above 0, or a build-up time without days, gives no passes.
    static BuildUpGrid of(qint32 nT, double step);

    // The build-up time nT in whole days from its text in years, taken as the dataset file's line
    // 12 writes it (to four decimals), so that the save and a reader of the file count alike:
    // times 365.25, to the nearest day, a half to the even one. A text that is not a number, or a
    // time beyond the 32-bit range of days, throws (RuntimeError).
    static qint32 buildUpDays(const QString& years);
    // The step in days from its text, as the "--DecayStep--" tag holds it: the number when the
    // whole text is one, else 0, which gives no passes.
    static double stepDays(const QString& text);
};
