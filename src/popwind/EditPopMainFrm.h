#pragma once

#include "frame/ChildForm.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct PopFileFields;

// The population file editor: opens a population file, changes its location, latitude,
// longitude and distances, hands the direction rows to the grid window and saves the file under
// its own name or a new one. Created once; Cancel and Show only hide it. Its state is EditPop.
class EditPopMainFrm : public ChildForm {
    Q_OBJECT

public:
    explicit EditPopMainFrm(QWidget* parent = nullptr);

    void ShowForm(Controller* inController);

    // Before the program ends: when the open file has unsaved changes, copies an open grid window
    // back and asks Cancel's question. False when the program must not end (Cancel, or the
    // changes could not be written).
    bool queryEnd();

    QLineEdit* const TextLoc;
    QLineEdit* const TextLat;
    QLineEdit* const TextLon;
    QLabel* const lbNrads;
    QListWidget* const ListDist;
    QPushButton* const cmbAdd;
    QPushButton* const cmbDel;
    QPushButton* const cmbOpen;
    QPushButton* const cmbSave;
    QPushButton* const cmbSaveas;
    QPushButton* const cmbShow;
    QPushButton* const cmdHelp;
    QPushButton* const cmbCancel;

    void cmbOpen_Click();
    void cmbAdd_Click();
    void cmbDel_Click();
    void cmbSave_Click();
    void cmbSaveas_Click();
    void cmbCancel_Click();
    void cmbShow_Click();
    void cmdHelp_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListDist_Click(int row);
    void ListDist_LostFocus();
    void TextBox_Change();
    void TextLoc_Edited(const QString& text);
    void numberTest(QLineEdit* box, const char* procedure);

    QString chooseFile(bool save) const;
    void showFile(const QString& path);
    PopFileFields fields() const;
    // Writes the editor's values as the file at `path` (WritePopFile); false when it was not.
    bool writeFile(const QString& path) const;
    bool writeCurrentFile() const;
    bool confirmClose();
    void clearListSelection();
    void dropGrid();
    void enableEditing();

    bool numberTestPending_ = false;
};
