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
#include "ChainHeavyDataset.h"
#include "ModelsBenchCase.h"
#include "frame/Global.h"
#include "frame/ProgramFolder.h"
#include "support/SavedDataset.h"

namespace models_bench {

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
