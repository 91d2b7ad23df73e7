#pragma once

// The computation programs' chain-heavy benchmark cases: population runs released from six
// buoyant stacks, 16 sectors and 20 rings out to 80 km, every result file asked for. The
// chain-heavy case releases radon-222, Kr-88, Xe-138, I-135, Te-132 and U-238 with their chains:
// members formed in the air whose removal is not their ancestors' (the progeny of the gases, the
// gases that iodine forms) are solved along every plume. Its chains are limited to the editor's
// default length of 5, or whole, when uranium's parts of every member below it, radon and its
// progeny among them, come in too, beside radon's own. The uranium case releases uranium-238
// alone with its whole chain, whose parts of radon and its progeny are all its nodes hold. The
// dataset is the editor's save of the case, in a program folder of its own assembled in a
// temporary directory.
#include "ModelsBenchCase.h"
#include "datasets/DatasetValues.h"
#include "frame/Global.h"
#include "frame/ProgramFolder.h"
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

// A program folder of the case's own, with the folder paths formed from it.
class ChainHeavyFolder {
public:
    ChainHeavyFolder(const QList<Released>& nuclides, bool wholeChains) {
        ProgramFolder::assemble(dir_.path());
        formFolderPaths(dir_.path());
        DatasetName = "Chain Heavy";
        DatasetPrefix = "CHAIN";
        writeFile(PopFilesDir + "BENCH.POP", population());
        QFile::copy(PopFilesDir + "BENCH.POP", path() + "INPUT.POP");
        QFile::copy(WndFilesDir + "RURALWND.WND", path() + "INPUT.WND");
        writeFile(path() + "Input.Dat",
                  savedDataset(chainHeavyValues(nuclides, wholeChains), DatasetsDir + "chain.dat"));
    }
    QString path() const { return dir_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir dir_;
};

} // namespace models_bench
