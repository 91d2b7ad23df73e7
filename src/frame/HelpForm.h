#pragma once

#include "frame/ChildForm.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Shows a plain-text help file, read-only and scrollable, with an Exit button. A caller obtains
// the window from LoadHelpForm, puts the file's full path into PassedDataText and sets the
// caption; every new path replaces the text.
class HelpForm : public ChildForm {
    Q_OBJECT

public:
    explicit HelpForm(QWidget* parent = nullptr);

    void ShowForm(Controller* inController);

    QLineEdit* const PassedDataText; // hidden: the path of the file to show
    QPlainTextEdit* const HelpText;
    QPushButton* const ExitButt;

protected:
    void Form_Load() override;

private:
    void showHelpFile(const QString& path);
    void exitButt_Click();
};
