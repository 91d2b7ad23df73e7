#include "popwind/LibraryWindows.h"

#include "frame/Controller.h"

const LibraryWindows& populationWindows() {
    static const LibraryWindows windows{populationLibrary(),
                                        [](Controller& c) { return c.LoadLibPopMainForm(); },
                                        [](Controller& c) { return c.RecycleLibPopMainForm(); },
                                        [](Controller& c) { return c.LoadLibPopAddStaForm(); },
                                        [](Controller& c) { return c.LoadLibPopSetDirForm(); },
                                        [](Controller& c) { return c.LoadLibPopGetDirForm(); }};
    return windows;
}

const LibraryWindows& windWindows() {
    static const LibraryWindows windows{windLibrary(),
                                        [](Controller& c) { return c.LoadLibWindMAINForm(); },
                                        [](Controller& c) { return c.RecycleLibWindMainForm(); },
                                        [](Controller& c) { return c.LoadLibWindAddStaForm(); },
                                        [](Controller& c) { return c.LoadLibWindSetDirForm(); },
                                        [](Controller& c) { return c.LoadLibWindGetDirForm(); }};
    return windows;
}
