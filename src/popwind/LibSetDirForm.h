#pragma once

#include "frame/ChildForm.h"
#include "popwind/LibraryCatalogue.h"

class QLabel;
class QPushButton;
struct LibraryWindows;

// The extraction window of a library: copies the entry that the browser's Extract captured into
// the folder shown (the working folder unless another was selected) and registers it for
// datasets. Closing it by its frame releases it; the next Extract loads it afresh.
class LibSetDirForm : public ChildForm {
    Q_OBJECT

public:
    void ShowForm(Controller* inController);

    // Extract opened the window on this entry: its name and location are shown and it is the
    // entry copied, whatever the browser shows later.
    void extract(const LibraryCatalogue::Extracted& entry);

    QLabel* const FileLabel;
    QLabel* const Namelabel;
    QLabel* const Label1;
    QLabel* const Dirlabel; // the target folder, ending in "/"
    QLabel* const Label2;
    QPushButton* const selbutt;
    QPushButton* const CanButt;
    QPushButton* const okbutt;

    void okbutt_Click();
    void selbutt_Click();
    void CanButt_Click();

protected:
    LibSetDirForm(const LibraryWindows& windows, QWidget* parent);
    void Form_Load() override;

private:
    const LibraryWindows& windows_;
    LibraryCatalogue::Extracted entry_;
};

class LibPopSetDirForm : public LibSetDirForm {
    Q_OBJECT
public:
    explicit LibPopSetDirForm(QWidget* parent = nullptr);
};

class LibWindSetDirForm : public LibSetDirForm {
    Q_OBJECT
public:
    explicit LibWindSetDirForm(QWidget* parent = nullptr);
};
