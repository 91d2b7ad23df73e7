#pragma once

#include "frame/ChildForm.h"

#include <QList>
#include <QPointer>

class DesignedGridModel;
class QLabel;
class QMdiSubWindow;
class QRadioButton;
class QTableView;

// The field picker: the first four lines of a delimited hourly file, cut into fields, in the
// scratch table DataGrid shown as a grid of read-only columns "Field  1" ... The user picks a
// column (a cell or a header) and a parameter and saves: the column's number becomes the
// parameter's field number in FieldColumns and joins the list of saved parameters. Exit writes
// the field numbers into the start boxes of the hourly data window. Created once; the set-up runs
// at every opening, and the grid is filled again whenever the window becomes the active one
// after another window of the frame.
class NewStarScan2Form : public ChildForm {
    Q_OBJECT

public:
    explicit NewStarScan2Form(QWidget* parent = nullptr);
    ~NewStarScan2Form() override;

    void ShowForm(Controller* inController);

    // Fills the table and the grid from the file.
    void Form_Activate();
    void SaveButt_Click();
    void exitButt_Click();
    void HelpButt_Click();

private:
    void setUp();
    void watchActivation();
    void subWindowActivated(QMdiSubWindow* window);
    int chosenColumn() const;

    QTableView* DataGrid;
    QLabel* FinishedLabel;
    QList<QRadioButton*> options_; // in the order of PickerOptions, without the hour
    DesignedGridModel* model_ = nullptr;
    QPointer<QMdiSubWindow> lastActive_;
};
