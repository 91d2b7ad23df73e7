#pragma once

// The dataset of the computation programs' chain-heavy benchmark cases (ChainHeavyCase.h), as
// the editor's values: a population run from six buoyant stacks, every result file asked for.
#include "BenchPopulation.h"
#include "datasets/DatasetValues.h"
#include "support/SavedDataset.h"

namespace models_bench {

// A released nuclide: its name, size, type and chemical form, and its release from the first
// stack (Ci/y), which the others release in multiples.
struct Released {
    const char *name, *size, *type, *form;
    double rate;
};

inline const QList<Released> ChainHeavyNuclides = {
    {"Rn-222", "0", "G", "Gas", 10},        {"Kr-88", "0", "G", "Gas", 5},
    {"Xe-138", "0", "G", "Gas", 5},         {"I-135", "0", "V", "Elemental", 1},
    {"Te-132", "1", "M", "Particulate", 1}, {"U-238", "1", "M", "Particulate", 1e-3}};
inline const QList<Released> UraniumAlone = {{"U-238", "1", "M", "Particulate", 1e-3}};

inline DatasetValues chainHeavyValues(const QList<Released>& nuclides, bool wholeChains) {
    DatasetValues v;
    v.FileCombo = "RURALWND", v.FacilText = "Chain Works", v.StateAbbrev = "OH";
    v.PopRadBut = true, v.File2Combo = "BENCH";
    v.OrganDoseYesBut = v.DRFYesRadBut = v.ConcYesRadBut = v.ChiYesRadBut = true;
    v.PlumeType = "Bouyant", v.AnnTempText = "15", v.AnnPrecText = "100";
    v.HgtLidText = "1000", v.HumidityText = "8";
    v.SrcCntCombo = QString::number(Sources);
    for (int i = 0; i < Sources; ++i) {
        v.ExitGridH[size_t(i)] = QString::number(20 + 10 * i);
        v.ExitGridD[size_t(i)] = "1.5";
        v.PlumeGrid[size_t(i)] = QString::number(2e4 * (i + 1));
    }
    v.SourceText = "Entered";
    for (QString DatasetValues::*fraction : FoodFractions)
        v.*fraction = "0.33";
    v.BeefDenText = "5", v.MilkDenText = "0.5", v.VegDenText = "0.01";
    v.chkLimitNuclides = !wholeChains;
    for (const Released& r : nuclides) {
        std::array<QString, 6> rates;
        for (int i = 0; i < Sources; ++i)
            rates[size_t(i)] = rt::Format(r.rate * (i + 1), "0.000E+00");
        v.Nuclides << nuclideRow(r.name, r.size, r.type, r.form, rates);
    }
    return v;
}

} // namespace models_bench
