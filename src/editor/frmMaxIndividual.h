#pragma once

#include "frame/ChildForm.h"

#include <QPointer>

class DataInfoForm;
class QLineEdit;
class QPushButton;

// The location of the maximally exposed individual of an individual run: ILOC, the compass
// sector (1 to 16), and JLOC, the position among the midpoint distances (1 to 20), kept in the
// dataset editor's hidden ILocText and JLocText; "0" in both leaves the choice to the model
// programs. The dialog reaches the editor through the registry only: without an open dataset its
// buttons only hide it, and it hides when the editor it was loaded from goes.
class frmMaxIndividual : public ChildForm {
    Q_OBJECT

public:
    explicit frmMaxIndividual(QWidget* parent = nullptr);

    // Keeps the controller and shows the dialog; the boxes show the editor's pair when the
    // dialog is new or the open dataset's editor is another than the one it was loaded from,
    // otherwise what they were left with.
    void ShowForm(Controller* inController);

    QLineEdit* const ILOCText;
    QLineEdit* const JLOCText;
    QPushButton* const OKBut;
    QPushButton* const AutoBut;
    QPushButton* const CancelBut;

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    DataInfoForm* openEditor() const;
    void OKBut_Click();
    void AutoBut_Click();
    void CancelBut_Click();
    void hideForEditor();
    void returnToEditor();

    // The editor the boxes were loaded from, held as a plain object: its events still arrive
    // while it is being destroyed.
    QPointer<QObject> loadedFrom_;
};
