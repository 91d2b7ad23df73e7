#pragma once

#include "frame/ChildForm.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Recordset;
struct LibraryWindows;

// The add window of a library: the user types the new entry, OK checks it, asks for the file,
// copies it into the library under the entry's name and catalogues it. Created once; OK and
// Cancel only hide it, so it shows the last entry again.
class LibAddStaForm : public ChildForm {
    Q_OBJECT

public:
    void ShowForm(Controller* inController);

    QLabel* const heading;
    // The entry's boxes from top to bottom, the name box among them, each named as its control
    // (FileText, Loctext, ... or NameText, stationText, ...).
    QList<QLineEdit*> boxes;
    QLineEdit* nameBox = nullptr;
    QPlainTextEdit* const CommentText;
    QPushButton* const CanButt;
    QPushButton* const okbutt;

    // The box of that name; nullptr when there is none.
    QLineEdit* box(const QString& name) const;

    void okbutt_Click();
    void CanButt_Click();

protected:
    LibAddStaForm(const LibraryWindows& windows, QWidget* parent);
    void Form_Load() override;

private:
    void refuse(const QString& message);
    bool addChosenFile(Recordset& view);

    const LibraryWindows& windows_;
};

class LibPopAddStaForm : public LibAddStaForm {
    Q_OBJECT
public:
    explicit LibPopAddStaForm(QWidget* parent = nullptr);
};

class LibWindAddStaForm : public LibAddStaForm {
    Q_OBJECT
public:
    explicit LibWindAddStaForm(QWidget* parent = nullptr);
};
