#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableView;
class Recordset;

// Tab 5 of the dataset editor, "Nuclide Data": the working nuclide list one source at a time,
// the buttons that change it, and the settings of the decay-chain computation (time step,
// chain length limit).
class NuclideTab : public QWidget {
    Q_OBJECT

public:
    NuclideTab();

    // Shows the source tabs of sources 1 to `count` (source 1 always); when the tab in front is
    // hidden, source 1 comes to the front.
    void showSources(int count);
    // Binds the grid to the working nuclide table, once; the grid follows the recordset after
    // every reopening.
    void bindGrid(Recordset& nuclides);

    QLabel* const NumRadLabel;
    QTabBar* const RadTab; // the six sources
    QLabel* const NuclideGridCaption;
    QTableView* const NuclideGrid;
    QGroupBox* const frameNuclide;
    QPushButton* const cmdAddNuclide;
    QPushButton* const cmdEditNuclide;
    QPushButton* const DeleteNuclideBut;
    QLineEdit* const txtDataStep; // days
    QGroupBox* const frameLimitNuclides;
    QCheckBox* const chkLimitNuclides;
    QLineEdit* const txtLength;
    QPushButton* const cmdSaveClose;

private:
    void chkLimitNuclides_Click();
    void showGridColumns();
};
