#pragma once

#include "frame/ChildForm.h"
#include "popwind/EditPopFunctions.h"

class PopGridModel;
class QPushButton;
class QTableView;

// The population grid window: the 16 direction rows of the editor's file by its distances, in
// the scratch table pop. The user types over values, zeroes them, prints the report, and on
// Return copies them back into the editor and goes back to it. Created anew at every opening.
class EditPopFrm : public ChildForm {
    Q_OBJECT

public:
    explicit EditPopFrm(QWidget* parent = nullptr);

    // Fills pop from the editor's direction rows (whole numbers), then shows the window; a
    // failure while filling is logged and the window stays hidden.
    void ShowForm(Controller* inController);

    // Return's copy: the shown values back into the editor's direction rows.
    void copyBack();

    QTableView* const PopGrid2; // the direction labels
    QTableView* const PopGrid1; // the values
    QPushButton* const cmdSet;
    QPushButton* const cmdPrint;
    QPushButton* const cmbExit;

    void cmdSet_Click();
    void cmdPrint_Click();
    void cmbExit_Click();

protected:
    void Form_Load() override;

private:
    void bindGrids();
    PopGridCells cells() const;

    PopGridModel* values_ = nullptr;
};
