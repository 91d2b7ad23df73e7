#pragma once

#include <QWidget>

class DataInfoForm;
class QComboBox;
class QLineEdit;

// Tab 0 of the dataset editor, "Facility Data": who and where the releasing facility is, the
// emission year, the source category and two comment lines.
class FacilityTab : public QWidget {
    Q_OBJECT

public:
    explicit FacilityTab(DataInfoForm& editor);

    QLineEdit* const FacilText;
    QLineEdit* const Add1Text;
    QLineEdit* const Add2Text;
    QLineEdit* const CityText;
    QComboBox* const StateCombo; // the states of AGRIDATA; no typing
    QLineEdit* const ZipText;
    QComboBox* const YearCombo; // the years of YEAR; typing too
    QLineEdit* const SrcCatText;
    QLineEdit* const Comm1Text;
    QLineEdit* const Comm2Text;

private:
    void StateCombo_Click();

    DataInfoForm& editor_;
};
