#pragma once

#include "popwind/LibraryKinds.h"

class LibMainForm;
class LibSetDirForm;
class Controller;

// The windows of one library as a window reaches them through its controller: the browser, the
// add window, the extraction window and the folder window. Plain functions over the controller,
// not pointers to its members: the sanitized build reported calls through member pointers of the
// interface as made on an object of another type.
struct LibraryWindows {
    const LibraryKind& kind;
    LibMainForm* (*loadBrowser)(Controller&);
    void (*recycleBrowser)(Controller&);
    void (*loadAddForm)(Controller&);
    LibSetDirForm* (*loadSetDirForm)(Controller&);
    void (*loadGetDirForm)(Controller&);
};

const LibraryWindows& populationWindows();
const LibraryWindows& windWindows();
