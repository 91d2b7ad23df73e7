/*
 * Builds the datasets the computation programs' tests save: one fixed individual run of a single
 * source with the nuclide rows given, and nuclide rows releasing from that source.
 */
#include "models/SavedRuns.h"

#include "support/SavedDataset.h"

#include <algorithm>

DatasetValues individualRun(const QList<NuclideRow>& rows) {
    DatasetValues v;
    v.FileCombo = "RURAL", v.FacilText = "Pair Works", v.StateAbbrev = "CO";
    v.PlumeType = "Zero", v.AnnTempText = "10", v.AnnPrecText = "40";
    v.HgtLidText = "1000", v.HumidityText = "8";
    v.SrcCntCombo = "1";
    v.ExitGridH[0] = "30", v.ExitGridD[0] = "1";
    v.PlumeGrid.fill("0.00");
    const char* distances[] = {"500", "1000", "2000", "5000", "10000", "20000", "50000"};
    // Fills the first seven distance entries.
    std::copy(std::begin(distances), std::end(distances), v.distText.begin());
    v.ILocText = "9", v.JLocText = "4";
    v.ConcYesRadBut = true;
    v.SourceText = "Entered";
    // Each food fraction named in FoodFractions is set through its member pointer.
    for (QString DatasetValues::*fraction : FoodFractions)
        v.*fraction = "0.33";
    v.BeefDenText = "5", v.MilkDenText = "0.5", v.VegDenText = "0.01";
    v.chkLimitNuclides = false;
    v.Nuclides = rows;
    return v;
}

NuclideRow released(const QString& name, const QString& size, const QString& type,
                    const QString& form, const QString& rate) {
    // One rate, for the one source.
    return nuclideRow(name, size, type, form, {rate});
}
