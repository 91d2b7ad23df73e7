#pragma once

#include "popwind/LibraryKinds.h"

class LibMainForm;
class LibSetDirForm;
class Controller;

// The windows of one library as a window reaches them through its controller: the browser, the
// add window, the extraction window and the folder window.
struct LibraryWindows {
    const LibraryKind& kind;
    LibMainForm* (Controller::*loadBrowser)();
    void (Controller::*recycleBrowser)();
    void (Controller::*loadAddForm)();
    LibSetDirForm* (Controller::*loadSetDirForm)();
    void (Controller::*loadGetDirForm)();
};

const LibraryWindows& populationWindows();
const LibraryWindows& windWindows();
