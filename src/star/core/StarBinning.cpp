#include "star/core/StarBinning.h"

#include "star/core/FastNumbers.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/RunPlan.h"
#include "star/core/Stability.h"
#include "star/core/SunTimes.h"

#include <algorithm>
#include <cstdlib>

bool hourIsMissing(const NewStarGlobal& state, const RunPlan& plan) {
    return dateMissing(state) || state.RecBlankValue ||
           plan.codes[WindDirCode].value == state.RecWindDir ||
           plan.codes[WindSpeedCode].value == state.RecWindSpeed ||
           plan.codes[MethodCode].value == state.RecMethValue ||
           (plan.method == Method::SolarRadiation &&
            plan.codes[DeltaTCode].value == state.RecDeltaT);
}

void Place_Values_In_Array(NewStarGlobal& state, const RunPlan& plan) {
    // An hour that no method classified (an unknown method word) has no class to be counted under.
    const bool unclassified = state.HourStabClass < 1 || state.HourStabClass > 6;
    if (unclassified || hourIsMissing(state, plan)) {
        state.HourStabClass = MissingClass;
        state.MissingMark = NoPreviousClass;
        ++state.MissingCount;
        return;
    }
    const int sector = sectorOf(state.RecWindDir);
    const double knots = roundedToHundredths(state.RecWindSpeed * plan.knotsFactor);
    if (knots > 0) ++state.StabCounts[size_t(state.HourStabClass)];
    const int speedClass = speedClassOf(knots, plan.calm);

    if (state.MissingMark != NoPreviousClass &&
        std::abs(state.MissingMark - state.HourStabClass) > 1)
        state.HourStabClass =
            state.MissingMark < state.HourStabClass ? state.MissingMark + 1 : state.MissingMark - 1;
    state.MissingMark = state.HourStabClass;

    const auto stab = size_t(state.HourStabClass);
    if (speedClass == 0) {
        ++state.CalmCount;
        ++state.CalmsByStab[stab];
    } else {
        ++state.ValidCount;
        ++state.StarCounts[size_t(speedClass)][size_t(sector)][stab];
    }
}

void zeroStarArrays(NewStarGlobal& state) {
    for (int k = 1; k <= 6; ++k) {
        state.StabCounts[size_t(k)] = 0;
        state.CalmsByStab[size_t(k)] = 0;
    }
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 16; ++j)
            for (int k = 1; k <= 6; ++k) {
                state.StarCounts[size_t(i)][size_t(j)][size_t(k)] = 0;
                state.StarFreq[size_t(i)][size_t(j)][size_t(k)] = 0;
            }
}

Frequencies Determine_Freq_In_Array(NewStarGlobal& state) {
    Frequencies result;
    const qint64 n = state.CalmCount + state.ValidCount;
    if (n == 0) return result;
    const double total = double(n);
    auto& counts = state.StarCounts;
    auto& freq = state.StarFreq;
    for (size_t i = 1; i <= 6; ++i)
        for (size_t j = 1; j <= 16; ++j)
            for (size_t k = 1; k <= 6; ++k)
                freq[i][j][k] = double(counts[i][j][k]) / total;
    for (size_t k = 1; k <= 6; ++k) {
        qint64 s = 0;
        for (size_t j = 1; j <= 16; ++j)
            s += counts[1][j][k] + counts[2][j][k];
        if (s > 0) {
            // The sector's share of the calms is added to its hours before the one division by N:
            // neither part exceeds its whole (hours <= valid hours, share <= calms), so the cell
            // never rounds above 1, as the sum of two rounded quotients can.
            const double calms = double(state.CalmsByStab[k]);
            for (size_t j = 1; j <= 16; ++j)
                freq[1][j][k] = (double(counts[1][j][k]) +
                                 calms * double(counts[1][j][k] + counts[2][j][k]) / double(s)) /
                                total;
        } else {
            result.undistributedCalms[k] = state.CalmsByStab[k];
        }
    }
    result.computed = true;
    return result;
}
