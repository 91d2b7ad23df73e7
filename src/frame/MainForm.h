#pragma once

#include <QMainWindow>

class QMdiArea;
class QToolBar;

// The main window: the multiple-document frame in which every other window opens.
class MainForm : public QMainWindow {
    Q_OBJECT

public:
    // `programFolder` is the folder of the program file; the start-up sequence forms every
    // folder path from it.
    explicit MainForm(const QString& programFolder, QWidget* parent = nullptr);

    // The start-up sequence; the program's only entry. Ends by showing the window.
    void MDIForm_Load();

    QMdiArea* mdiArea() const { return mdiArea_; }

    // The help file the Contents command and the windows' context help open.
    const QString& helpFile() const { return helpFile_; }

public slots:
    void ExitOpt_Click();

private:
    QString programFolder_;
    QMdiArea* mdiArea_;
    QToolBar* TorixTB;
    QString helpFile_;
};
