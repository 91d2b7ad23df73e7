#pragma once

#include "frame/ChildForm.h"
#include "star/PickerLists.h"

#include <QList>

class QLabel;
class QPlainTextEdit;
class QRadioButton;

// The column picker: the first five lines of the hourly file in a fixed-pitch box; the user
// highlights the characters of one value and chooses the parameter's option, which saves the
// columns of the selection into FieldColumns and the list of saved parameters. Exit writes the
// saved columns into the start and end boxes of the hourly data window. Created once; the
// set-up runs at every opening, from the current file, method and FieldColumns.
class NewStarScanForm : public ChildForm {
    Q_OBJECT

public:
    explicit NewStarScanForm(QWidget* parent = nullptr);

    void ShowForm(Controller* inController);

    // Saves the selection's columns for the chosen option.
    void SaveButt_Click();
    void exitButt_Click();
    void HelpButt_Click();

private:
    void setUp();
    void showCurrentColumn();

    QLabel* Colabel;
    QLabel* Startlabel;
    QLabel* EndLabel;
    QLabel* Finishedlabel;
    QPlainTextEdit* DataText;
    QList<QRadioButton*> options_; // in the order of PickerOptions
};
