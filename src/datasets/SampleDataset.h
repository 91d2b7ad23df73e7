#pragma once

class MainForm;

// Writes the sample dataset and its catalogue row on the first run. True when it ran, also when
// it failed and logged why; false only while the program has no sample to write, so that the
// first-run marker stays for a start that has one.
bool createNewDATFile(MainForm& controller);
