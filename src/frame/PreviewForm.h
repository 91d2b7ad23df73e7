#pragma once

#include "frame/ChildForm.h"
#include "frame/ResultFiles.h"

#include <array>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// Shows the result files of the open dataset's last run, one tab per file that exists, and
// prints the files whose boxes are ticked (Print) or the file of the current tab (Print Current
// View). Created anew for every preview; Cancel, the only way out, returns the menus to the
// idle state.
class PreviewForm : public ChildForm {
    Q_OBJECT

public:
    explicit PreviewForm(QWidget* parent = nullptr);

    void ShowForm(MainForm* inController);

    // Prints one result file as one job on the main window's printer. False when there is no
    // printer to print on (the user has been told); a failure is logged and counts as printed.
    bool PrintFiles(const QString& path);

    QTabWidget* const PreviewTab;
    std::array<QPlainTextEdit*, ResultFiles::Count> previewTxt;
    std::array<QCheckBox*, ResultFiles::Count> printCheck;
    QPushButton* const PrintBut;
    QPushButton* const CancelBut;
    QPushButton* const OKBut;

protected:
    void Form_Load() override;

private:
    QWidget* buildPrintPanel();
    void OKBut_Click();
    void PrintBut_Click();
    void CancelBut_Click();

    std::array<QString, ResultFiles::Count> files_;
};
