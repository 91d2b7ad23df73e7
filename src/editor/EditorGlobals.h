#pragma once

class DE;
class DataInfoForm;
class Controller;
class QComboBox;

// The dataset editor's shared procedures (the "Globals" module): the layouts of the exit and
// plume grids, the binding of the nuclide grid, and the population and wind file lists. Each
// logs its own failure and returns.

// Shows the exit grid columns of sources 1 to n (the number in SrcCntCombo), hides the others,
// and fills all six height and diameter boxes from SourceHeight and SourceDiameter.
void SetExitGrid(DataInfoForm& editor);

// Lays the plume grid out one value per source: the columns of sources 1 to n shown, editable,
// help topic 11005; the seventh box "0.00" and hidden.
void SetPlumeGridtoSources(DataInfoForm& editor);

// Lays the plume grid out by Pasquill category, "A" to "G", all shown, help topic 11006;
// locked at "0.00" for the plume type "Zero".
void SetPlumeGridtoPasqual(DataInfoForm& editor);

// The layout of the plume type: SetPlumeGridtoSources for "Bouyant" and "Momentum",
// SetPlumeGridtoPasqual for "Fixed" and "Zero", nothing while no type is chosen.
void layOutPlumeGrid(DataInfoForm& editor);

// Reopens the working nuclide table and binds the nuclide grid to it.
void resetNucGrid(DataInfoForm& editor, Controller& controller);

// Fill `list` with the population files of PopFilesDir ("*.Pop") or the wind files of
// WndFilesDir ("*.wnd") that their catalogue (POPs, WND) holds, as detailed entries or bare
// names, and show the first file of the folder. An empty folder gives an empty list and text.
void loadPopCombo(QComboBox* list, bool details, Controller& controller);
void loadWindCombo(QComboBox* list, bool details, Controller& controller);
