#pragma once

#include <QWidget>

#include <array>

class DataInfoForm;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Tab 3 of the dataset editor, "Source Data": area or stack sources, how many (one to six), the
// height and diameter or area of each, and the plume type with its values, one per source or
// one per Pasquill category. The grids are laid out by SetExitGrid and SetPlumeGridto...
// (EditorGlobals).
class SourceDataTab : public QWidget {
    Q_OBJECT

public:
    explicit SourceDataTab(DataInfoForm& editor);

    // Keeps what the shown, editable exit and plume boxes hold in the shared values, so that
    // laying the grids out anew shows the typed values again.
    void keepTypedGridValues();

    QRadioButton* const AreaRadBut;
    QRadioButton* const StackRadBut;
    QComboBox* const SrcCntCombo; // "1" to "6"; no typing
    QLabel* const AorDLabel;
    std::array<QPushButton*, 6> ExitGridCaption; // column heads "1" to "6"
    std::array<QLineEdit*, 6> ExitGridH;         // heights, source i + 1 in column i
    std::array<QLineEdit*, 6> ExitGridD;         // diameters or areas
    QRadioButton* const BouyRadBut;
    QRadioButton* const MomRadBut;
    QRadioButton* const FixRadBut;
    QRadioButton* const ZeroRadBut;
    QLabel* const PlumeGridLabel;
    std::array<QPushButton*, 7> PlumeGridCaption;
    std::array<QLineEdit*, 7> PlumeGrid;

private:
    void sourceKindChosen(bool area);
    void SrcCntCombo_Click();
    void plumeTypeChosen(const char* handler, const QString& plumeType);

    DataInfoForm& editor_;
};
