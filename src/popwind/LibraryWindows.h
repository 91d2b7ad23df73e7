#pragma once

#include "popwind/LibraryKinds.h"

class LibMainForm;
class LibSetDirForm;
class MainForm;

// The windows of one library as the main window's registry reaches them: the browser, the add
// window, the extraction window and the folder window.
struct LibraryWindows {
    const LibraryKind& kind;
    LibMainForm* (MainForm::*loadBrowser)();
    void (MainForm::*recycleBrowser)();
    void (MainForm::*loadAddForm)();
    LibSetDirForm* (MainForm::*loadSetDirForm)();
    void (MainForm::*loadGetDirForm)();
};

const LibraryWindows& populationWindows();
const LibraryWindows& windWindows();
