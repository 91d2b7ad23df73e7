#pragma once

#include <QWidget>

#include <array>

class DataInfoForm;
class QLabel;
class QLineEdit;
class QRadioButton;

// Tab 4 of the dataset editor, "Agri. Data": the food-source scenario with its fractions of
// vegetables, milk and meat produced at home, in the assessment area or imported, and the
// cattle densities and vegetable land fraction of the site. The chosen scenario's name lies in
// the editor's hidden SourceText.
class AgriDataTab : public QWidget {
    Q_OBJECT

public:
    explicit AgriDataTab(DataInfoForm& editor);

    // BeefDenText for a fraction box while the scenario is not "Entered" (the fractions are
    // typed only then); nullptr otherwise.
    QWidget* fractionRedirect(const QWidget* box) const;
    // The scenario's fractions from AGRISRC; the note shows for "Entered" only.
    void SourceText_Change();

    QRadioButton* const UrbanRadBut;
    QRadioButton* const RuralRadBut;
    QRadioButton* const LocalRadBut;
    QRadioButton* const RegRadBut;
    QRadioButton* const ImpRadBut;
    QRadioButton* const EnterRadBut;
    QLineEdit* const VegHomeText;
    QLineEdit* const VegAreaText;
    QLineEdit* const VegImpText;
    QLineEdit* const MilkHomeText;
    QLineEdit* const MilkAreaText;
    QLineEdit* const MilkImpText;
    QLineEdit* const MeatHomeText;
    QLineEdit* const MeatAreaText;
    QLineEdit* const MeatImpText;
    QLabel* const msgLabel;
    QLineEdit* const BeefDenText; // head per km2
    QLineEdit* const MilkDenText; // head per km2
    QLineEdit* const VegDenText;  // fraction of the land

    // The scenario options in the order of their captions, with their names.
    struct Scenario {
        QRadioButton* option;
        QString name;
    };
    const std::array<Scenario, 6> scenarios;
    // The fraction boxes in the order of AGRISRC's fields (V_HOME .. B_IMPORT).
    const std::array<QLineEdit*, 9> fractions;

private:
    DataInfoForm& editor_;
};
