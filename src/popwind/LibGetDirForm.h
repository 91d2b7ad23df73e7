#pragma once

#include "frame/ChildForm.h"

class FolderLists;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
struct LibraryWindows;

// The folder window of a library's extraction: the user picks the folder to extract to in a
// drive list and a folder tree, which stay where the user left them while the window lives.
// Closing it by its frame releases it.
class LibGetDirForm : public ChildForm {
    Q_OBJECT

public:
    void ShowForm(Controller* inController);

    QLabel* const Label2;
    QLineEdit* const DirText; // shows the folder chosen in the tree; what is typed is not used
    QLabel* const Label3;
    QTreeView* const Dir1;
    QLabel* const Label1;
    QComboBox* const Drive1;
    QPushButton* const selbutt;
    QPushButton* const CanButt;

    FolderLists& folders() const { return *folders_; }

    void selbutt_Click();
    void CanButt_Click();

protected:
    LibGetDirForm(const LibraryWindows& windows, QWidget* parent);
    void Form_Load() override;

private:
    void Drive1_Change();

    const LibraryWindows& windows_;
    FolderLists* const folders_;
};

class LibPopGetDirForm : public LibGetDirForm {
    Q_OBJECT
public:
    explicit LibPopGetDirForm(QWidget* parent = nullptr);
};

class LibWindGetDirForm : public LibGetDirForm {
    Q_OBJECT
public:
    explicit LibWindGetDirForm(QWidget* parent = nullptr);
};
