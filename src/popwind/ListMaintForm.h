#pragma once

#include "frame/ChildForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Recordset;

// Catalogue entry descriptions: the user picks a catalogued population or wind file and changes
// its description and census date or period of record. Created once; Cancel hides it and the
// next List Maintenance shows it as it was left.
class ListMaintForm : public ChildForm {
    Q_OBJECT

public:
    explicit ListMaintForm(QWidget* parent = nullptr);

    void ShowForm(Controller* inController);

    QRadioButton* const PopDirRadBut;
    QRadioButton* const CusPopRadBut;
    QComboBox* const FileCombo;
    QLabel* const DescLab;
    QLineEdit* const Text1;
    QLabel* const OtherLab;
    QLineEdit* const Text2;
    QPushButton* const OKBut;
    QPushButton* const CancelBut;

    void OKBut_Click();
    void CancelBut_Click();

protected:
    void Form_Load() override;

private:
    void chooseKind(bool wind, const char* handler);
    void FileCombo_Click();
    bool isPopulation() const;
    Recordset& catalogue() const;
    // Moves the catalogue to the row of the file the list names; false when there is none.
    bool findChosenRow() const;
    void showChosenRow();
};
