#pragma once

#include "frame/ChildForm.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The population and wind file chooser: the user picks a catalogued file from the list or
// locates any file, and OK scans it, deletes it, or hands it to the naming window for an archive
// or rename. Its opener sets the action and then the kind through the hidden labels. Created
// once; it keeps its mode and located file between uses.
class GetPopWndForm : public ChildForm {
    Q_OBJECT

public:
    explicit GetPopWndForm(QWidget* parent = nullptr);

    void ShowForm(MainForm* inController);
    // Each setter runs the label's change handler, also for the text it already holds.
    void setActionLab(const QString& caption);
    void setTypeLab(const QString& caption);

    QLabel* const ActionLab; // hidden: "Scan", "Archive", "Delete" or "Rename"
    QLabel* const TypeLab;   // hidden: "Population" or "Wind"
    QRadioButton* const PopDirRadBut;
    QRadioButton* const CusPopRadBut;
    QComboBox* const File2Combo;
    QPushButton* const File2But;
    QLabel* const File2Lab;
    QPushButton* const OkBut;
    QPushButton* const CancelBut;

    void File2But_Click();
    void OKBut_Click();
    void CancelBut_Click();

protected:
    void Form_Load() override;

private:
    void ActionLab_Change();
    void TypeLab_Change();
    void showListMode(bool list);
    static QSize designSize();
    void fitContents();
    bool isWind() const;
    QString catalogued(const QString& extension) const;
    void deleteFile(const QString& path);
    void handOver(const QString& action, const QString& file);

    QString located_;
};
