#include "popwind/LibraryWindows.h"

#include "frame/Controller.h"

const LibraryWindows& populationWindows() {
    static const LibraryWindows windows{populationLibrary(),
                                        &Controller::LoadLibPopMainForm,
                                        &Controller::RecycleLibPopMainForm,
                                        &Controller::LoadLibPopAddStaForm,
                                        &Controller::LoadLibPopSetDirForm,
                                        &Controller::LoadLibPopGetDirForm};
    return windows;
}

const LibraryWindows& windWindows() {
    static const LibraryWindows windows{windLibrary(),
                                        &Controller::LoadLibWindMAINForm,
                                        &Controller::RecycleLibWindMainForm,
                                        &Controller::LoadLibWindAddStaForm,
                                        &Controller::LoadLibWindSetDirForm,
                                        &Controller::LoadLibWindGetDirForm};
    return windows;
}
