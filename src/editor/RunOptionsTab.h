#pragma once

#include <QWidget>

#include <array>

class DataInfoForm;
class FileChoice;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Tab 1 of the dataset editor, "Run Options": an individual run at up to twenty midpoint
// distances with the maximally exposed individual, or a population run from a population file;
// four Yes/No output choices; the build-up time and the hidden short decay time.
class RunOptionsTab : public QWidget {
    Q_OBJECT

    // First, as the population file's controls below are its.
    FileChoice* const population_;

public:
    explicit RunOptionsTab(DataInfoForm& editor);

    // The distance box that should take the focus instead of `box`: the first of the run of
    // empty boxes in front of it; nullptr when `box` takes it (or is no distance box).
    QWidget* distanceRedirect(const QWidget* box) const;

    QRadioButton* const IndivRadBut;
    QRadioButton* const PopRadBut;
    QGroupBox* const IndivPanel;
    std::array<QLineEdit*, 20> distText; // metres, increasing
    QPushButton* const MaxExposedBut;

    QGroupBox* const PopPanel;
    QRadioButton* const PopDirRadBut;
    QRadioButton* const CusPopRadBut;
    QComboBox* const File2Combo;
    QPushButton* const File2But;
    QLabel* const File2Label;

    QRadioButton* const OrganDoseYesBut;
    QRadioButton* const OrganDoseNoBut;
    QRadioButton* const DRFYesRadBut;
    QRadioButton* const DRFNoRadBut;
    QRadioButton* const ConcYesRadBut;
    QRadioButton* const ConcNoRadBut;
    QRadioButton* const ChiYesRadBut;
    QRadioButton* const ChiNoRadBut;
    QLineEdit* const txtDecayTime;      // build-up time in years
    QLineEdit* const txtShortDecayTime; // hidden: short decay time in seconds

private:
    void IndivRadBut_Click();
    void PopRadBut_Click();
    void distText_LostFocus(int index);
    void MaxExposedBut_Click();

    DataInfoForm& editor_;
};
