#pragma once

#include "frame/ChildForm.h"
#include "frame/NamingStep.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The naming window, last step of every archive, restore and rename: its opener tells it the
// action, the kind of file and the files through its hidden labels and proposes a new name;
// OK carries the operation out (FileMaintenance) and brings file maintenance back. Created once.
class NewPopWndForm : public ChildForm, public NamingStep {
    Q_OBJECT

public:
    explicit NewPopWndForm(QWidget* parent = nullptr);

    void ShowForm(MainForm* inController) override;
    // Each setter runs the label's change handler, also for the text it already holds.
    void setActionLab(const QString& caption) override;
    void setTypeLab(const QString& caption) override;
    void setFromLab(const QString& caption) override;
    void setOldFileLab(const QString& caption) override;
    void setNewNameText(const QString& text) override;

    QLabel* const SelectLab;
    QLabel* const OldFileLab;
    QLabel* const NewLab;
    QLineEdit* const NewNameText;
    QPushButton* const OKBut;
    QPushButton* const CancelBut;
    QLabel* const FromLab;   // hidden: the source path
    QLabel* const ActionLab; // hidden: "Restore", "Archive" or "Rename"
    QLabel* const TypeLab;   // hidden: "Dataset", "Wind", else a population file

    // The old name a rename starts from: the name box's text when the type was set.
    const QString& oldName() const { return m_sOldName; }

    void OKBut_Click();
    void CancelBut_Click();

protected:
    void Form_Load() override;

private:
    void TypeLab_Change();
    void FromLab_Change();
    // The title: the action word, ":" and the source path.
    void showSourceInTitle(const QString& action);
    void backToMaintenance();

    QString m_sOldName;
};
