#pragma once

#include "editor/DataInfoForm.h"
#include "support/MainFormFixture.h"

#include <QByteArray>

class QWidget;

// A main window over a program folder prepared for datasets (the golden files' nuclide library,
// TESTPOP), with the real dataset editor opened the way the chooser opens it.
class EditorTest : public MainFormTest {
protected:
    void SetUp() override;

    // Puts `bytes` in Datasets as the dataset file of `prefix` with its catalogue row, sets the
    // open-dataset identity, switches the menus to the open dataset and asks the registry for
    // the editor; nullptr when the editor did not open.
    DataInfoForm* open(const QByteArray& bytes, const char* prefix = "SITE1",
                       const char* title = "Site 1");
    // Opens the dataset file of the open-dataset identity as it is now.
    DataInfoForm* reopen();
    // The golden individual run, its wind file present and its release rates such that it can
    // be saved.
    DataInfoForm* openIndividual();
    // Creates the wind and population files that lines 3 and 4 of a dataset file name.
    static void createNamedFiles(const QByteArray& bytes);

    // Closes the open dataset without saving and releases its editor.
    void closeDataset();

    // Focus, typing and leaving, as the user does them; deferred leaving checks have run on
    // return.
    static void typeInto(QWidget* box, const QString& text);
    static void leaveFor(QWidget* next);
    static void pressTab(bool forward = true);
};
