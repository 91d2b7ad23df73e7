#include "datasets/SampleDataset.h"

// The sample dataset is built with the dataset writer; until then the first run writes nothing.
bool createNewDATFile(MainForm&) {
    return false;
}
