#pragma once

#include "PopWindFixture.h"
#include "support/MainFormFixture.h"

class EditPopMainFrm;

// A started main window with the population editor's state cleared.
class PopEditorTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        EditPop = EditPopState{};
    }
    void TearDown() override {
        EditPop = EditPopState{};
        MainFormTest::TearDown();
    }

    // The editor as the main window's command opens it.
    EditPopMainFrm& editor();
    // Opens the file through the editor's Open File.
    EditPopMainFrm& openFile(const QString& path);
    // The list entries of the editor.
    QStringList listed();
    // A copy of a fixture in the population file folder.
    QString copyFixture(const char* name);
};
