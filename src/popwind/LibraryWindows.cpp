#include "popwind/LibraryWindows.h"

#include "frame/MainForm.h"

const LibraryWindows& populationWindows() {
    static const LibraryWindows windows{populationLibrary(),
                                        &MainForm::LoadLibPopMainForm,
                                        &MainForm::RecycleLibPopMainForm,
                                        &MainForm::LoadLibPopAddStaForm,
                                        &MainForm::LoadLibPopSetDirForm,
                                        &MainForm::LoadLibPopGetDirForm};
    return windows;
}

const LibraryWindows& windWindows() {
    static const LibraryWindows windows{windLibrary(),
                                        &MainForm::LoadLibWindMAINForm,
                                        &MainForm::RecycleLibWindMainForm,
                                        &MainForm::LoadLibWindAddStaForm,
                                        &MainForm::LoadLibWindSetDirForm,
                                        &MainForm::LoadLibWindGetDirForm};
    return windows;
}
