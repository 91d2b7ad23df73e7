#pragma once

#include "frame/Prompter.h"

#include <QString>

#include <optional>

struct DatasetValues;

// A problem the checks at save found, with what its report needs.
struct DatasetCheckFailure {
    QString message;
    MsgIcon icon = MsgIcon::None;
    QString title = AppTitle;
    bool beep = false;   // the list of missing fields comes with the system beep
    QString field;       // object name of the control that gets the focus; empty for the list
    int page = -1;       // editor page brought to the front after the focus; -1 for none
    int nuclideRow = -1; // the working table's row of a refused release rate; -1 for none
};

// The checks that decide whether the dataset the editor holds may be written. `values` holds
// the editor's controls and, in Nuclides, the working table's rows as reopened for the save.
//
// Stage 1 collects every missing required choice into one list. Only when it is empty does
// stage 2 test the numeric fields in a fixed order and stop at the first bad one; on its way it
// writes the trimmed texts (and the rounded lid height) of the fields it reached back into
// `values` and sets `bRadonOnly` when it reaches the release rates: true exactly when every row
// is Rn-222. Returns the failure to report, or nothing when the dataset passed.
//
// Throws for what no message covers: a lid height or chain length whose rounded value does not
// fit its integer, a release rate that is empty (Null in the table) or not a number.
std::optional<DatasetCheckFailure> checkDataset(DatasetValues& values, bool& bRadonOnly);

// Beeps when the failure asks for it, then shows its message.
void reportCheckFailure(const DatasetCheckFailure& failure);
