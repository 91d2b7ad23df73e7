#pragma once

#include "frame/ChildForm.h"

class FolderLists;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

// The dataset naming dialog: asks for the title, file name (prefix), folder and two comment
// lines of a dataset, registers them in the catalogue and then, by NewDataMode, creates the
// dataset from the template "Blank.Dat" and opens it ("New"), or saves the open dataset under
// the new name ("SaveAs"). Created once; OK and Cancel only hide it, so the next use starts
// from the entries of the last.
class NewdataForm : public ChildForm {
    Q_OBJECT

public:
    explicit NewdataForm(QWidget* parent = nullptr);

    void ShowForm(Controller* inController);

    // The folder the dataset goes to, as the user last chose it in Drive1 or Dir1.
    const QString& dir1Path() const;
    // Chooses `folder` as the user would in Dir1.
    void setDir1Path(const QString& folder);

    QComboBox* const Drive1;
    QTreeView* const Dir1;
    QLineEdit* const DatasetNameText;
    QLineEdit* const PrefixText;
    QLabel* const CommentLabel;
    QPlainTextEdit* const Comment1Text;
    QPlainTextEdit* const Comment2Text;
    QPushButton* const OKBut;
    QPushButton* const CancelBut;

protected:
    void Form_Load() override;

private:
    struct Entries;

    void Drive1_Change();
    void OKBut_Click();
    void CancelBut_Click();

    bool accepted(const Entries& entries);
    void createNew(const Entries& entries);
    void saveAs(const Entries& entries);
    void registerEntries(const Entries& entries);

    FolderLists* const folders_;
};
