#pragma once

#include "editor/NuclideEntryChecks.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class DE;
class MainForm;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The side of the dataset editor that the nuclide dialog reports to: the dialog changes no row
// itself.
class NuclideDataEntry {
public:
    virtual ~NuclideDataEntry() = default;

    virtual void AddNuclide(const QString& sInNuclide, const QString& insize,
                            const QString& inReleaseRate, bool bClose, const QString& inType,
                            const QString& inCForm) = 0;
    virtual void EditNuclideCallback(const QString& inRate, const QString& insize,
                                     const QString& inType, const QString& inCForm) = 0;
    // The dialog has ended.
    virtual void AddEditCancelCallback() = 0;
};

// The Add/Edit Nuclide dialog: a library nuclide with its chemical form, size, type and release
// rate, to add to the open dataset's nuclide list or to write into the row being edited. The
// main window creates it once; it is modal, owned by the main window, and hides when it ends.
// It has no close box, and Enter and Escape do nothing in it: it is left by "Enter - Close" or
// "Cancel" only. The lists act on an entry picked from them (or typed in full); other text
// typed into them is refused by the checks.
class frmNuclideEntry : public QDialog {
    Q_OBJECT

public:
    explicit frmNuclideEntry(QWidget* parent = nullptr);

    // Keeps the main window, builds the nuclide list on the first call, and with `bShow` shows
    // the dialog modally.
    void ShowForm(MainForm* inFormController, bool bShow);
    // Shows the dialog modally to add nuclides for `inDataEntry`; returns when it has ended.
    void ControlFormAdd(NuclideDataEntry* inDataEntry);
    // Shows the dialog modally on one row's values (the nuclide cannot change); returns when it
    // has ended. The lists are those of the row's chemical form where it is one of the
    // nuclide's; the row's own nuclide, size, form and type are accepted though the library
    // may not offer them.
    void ControlFormEdit(NuclideDataEntry* inDataEntry, const QString& sNuclide,
                         const QString& sRelease, const QString& sSize, const QString& sFMS,
                         const QString& sCForm);

    QLabel* const lblNuclide;
    QComboBox* const cmbNuclides;
    QLabel* const lblReleaseRate;
    QLineEdit* const txtReleaseRate;
    QLabel* const lblChemicalForm;
    QComboBox* const cmbForm;
    QLabel* const lblSize;
    QComboBox* const cmbSize;
    QLabel* const lblType;
    QComboBox* const cmbType;
    QPushButton* const cmdOK;
    QPushButton* const cmdOKClose;
    QPushButton* const cmdCancel;

public slots:
    // Escape and the window manager's close end nothing.
    void reject() override;

private:
    enum Mode { AddMode = 1, EditMode = 2 };

    void Form_Load();
    void SetState();
    void cmbNuclides_Click();
    void cmbForm_Click();
    void LoadForm();
    void LoadSize();
    void LoadType();
    bool ValidateForm();
    void cmdOK_Click();
    void cmdOKClose_Click();
    void cmdCancel_Click();

    void showModally();
    // The rate, form, size and type: enabled once a nuclide is chosen, and always in an edit.
    QList<QWidget*> choiceFields() const;
    NuclideDataEntry& dataEntry() const;
    DE& de() const;

    MainForm* controller_ = nullptr;
    NuclideDataEntry* dataEntry_ = nullptr; // while shown
    int m_nMode = AddMode;
    bool loaded_ = false;
    // The nuclide the form, size and type lists were filled for; empty before a choice.
    QString chosenNuclide_;
    // In an edit, the row's own values, which the checks accept.
    std::optional<NuclideEntryChecks::RowValues> editedRow_;
};
