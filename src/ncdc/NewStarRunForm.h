#pragma once

#include "frame/ChildForm.h"

#include <memory>

class BusyGuard;
class QLineEdit;
class QProcess;
class QPushButton;
struct RunBoxes;

// The generator run window: the user names the output, control (workspace), meteorological and
// STAR files, and Run checks them, starts the STAR generator and, once it has ended, shows the
// STAR file it wrote in the frequency view. While the generator runs the program is busy (input
// discarded), yet it may be closed, which ends the generator. Created once; each showing takes
// the current control and meteorological file names.
class NewStarRunForm : public ChildForm {
    Q_OBJECT

public:
    explicit NewStarRunForm(QWidget* parent = nullptr);
    ~NewStarRunForm() override;

    void ShowForm(Controller* inController);

    QLineEdit* const OutText;
    QLineEdit* const InText;
    QLineEdit* const MetText;
    QLineEdit* const StarText;
    QPushButton* const HelpButt;
    QPushButton* const CancelButt;
    QPushButton* const AddButt; // Run

    void HelpButt_Click();
    void CancelButt_Click();
    void AddButt_Click();

signals:
    // A generator run has ended (or could not start) and its outcome has been shown.
    void generatorEnded();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseFile(QLineEdit* box);
    void startGenerator(const RunBoxes& boxes);
    void endRun(bool started);

    QProcess* generator_ = nullptr;
    std::unique_ptr<BusyGuard> busy_;
    QString starPath_;   // the STAR file the generator is to write
    QString starName_;   // its name as the box shows it, trimmed
    QString outputName_; // the output file's name as the box shows it
};
