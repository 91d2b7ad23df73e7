#pragma once

#include <QWidget>

class DataInfoForm;
class FileChoice;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Tab 2 of the dataset editor, "Met Data": the wind file and four weather values of the site.
class MetDataTab : public QWidget {
    Q_OBJECT

    // First, as the wind file's controls below are its.
    FileChoice* const wind_;

public:
    explicit MetDataTab(DataInfoForm& editor);

    QRadioButton* const WinDirRadBut;
    QRadioButton* const CusWndRadBut;
    QComboBox* const FileCombo;
    QPushButton* const FileBut;
    QLabel* const FileLabel;

    QLineEdit* const AnnPrecText;  // cm/year
    QLineEdit* const AnnTempText;  // Celsius, or kelvin above 200
    QLabel* const TempLAbel;       // the temperature's unit
    QLineEdit* const HgtLidText;   // metres
    QLineEdit* const HumidityText; // grams per cubic metre

private:
    void AnnTempText_Change();
    void HumidityText_LostFocus();
};
