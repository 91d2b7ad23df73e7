#pragma once

#include "frame/ChildForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// The add-station dialog: checks the new station's entries, adds its line to the station
// catalogue and lists the stations again in the set-up window's chosen order. Created once; its
// boxes keep their contents from one opening to the next.
class NewStarAddForm : public ChildForm {
    Q_OBJECT

public:
    explicit NewStarAddForm(QWidget* parent = nullptr);

    void ShowForm(Controller* inController);

    QLineEdit* const NewSNumtext;
    QLineEdit* const NewSNameText;
    QLineEdit* const NewStateText;
    QLineEdit* const NewLongtext;
    QLineEdit* const NewLattext;
    QComboBox* const TzCombo;
    QPushButton* const HelpButt;
    QPushButton* const Loadbutt; // Cancel
    QPushButton* const Savebutt; // Add

    void HelpButt_Click();
    void Loadbutt_Click();
    void SaveButt_Click();

protected:
    void Form_Load() override;
};
