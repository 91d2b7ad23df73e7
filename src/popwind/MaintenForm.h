#pragma once

#include "frame/ChildForm.h"

class QPushButton;
class QRadioButton;

// File maintenance: the user chooses an operation (archive, delete, restore, rename) and a kind
// of file (datasets, population files, wind files), and OK hands the work on: to the dataset
// chooser, to the file chooser, or, for a restore, straight to the naming window. Each of them
// brings this window back; its own Cancel ends maintenance. Created once.
class MaintenForm : public ChildForm {
    Q_OBJECT

public:
    explicit MaintenForm(QWidget* parent = nullptr);

    void ShowForm(Controller* inController);

    QRadioButton* const ArcRadBut;
    QRadioButton* const DelRadBut;
    QRadioButton* const ResRadBut;
    QRadioButton* const RenRadBut;
    QRadioButton* const DatRadBut;
    QRadioButton* const PopRadBut;
    QRadioButton* const WndRadBut;
    QPushButton* const OKBut;
    QPushButton* const CancelBut;

    void OKBut_Click();
    void CancelBut_Click();

protected:
    void Form_Load() override;

private:
    void say(const char* text, const char* title);
    void restoreFile(bool wind);
    void restoreDataset();

    QString m_sOperation;
    QString m_sFileType;
};
