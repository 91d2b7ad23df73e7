#pragma once

class MainForm;

// Writes the sample dataset and its catalogue row on the first run.
void createNewDATFile(MainForm& controller);
