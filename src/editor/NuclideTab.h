#pragma once

#include "editor/frmNuclideEntry.h"

#include <QPointer>
#include <QWidget>

class DataInfoForm;
class MainForm;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTabBar;
class QTableView;
class Recordset;

// Tab 5 of the dataset editor, "Nuclide Data": the working nuclide list one source at a time,
// the buttons that change it through the Add/Edit Nuclide dialog, and the settings of the
// decay-chain computation (time step, chain length limit). The grid edits the shown source's
// release rates in place; every change reaches the working table at once.
class NuclideTab : public QWidget, public NuclideDataEntry {
    Q_OBJECT

public:
    explicit NuclideTab(DataInfoForm& editor);

    // Shows the source tabs of sources 1 to `count` (source 1 always); when the tab in front is
    // hidden, source 1 comes to the front.
    void showSources(int count);
    // Binds the grid to the working nuclide table, once; the grid follows the recordset after
    // every reopening.
    void bindGrid(Recordset& nuclides);

    // The count label, and Edit and Delete enabled while the current row names a nuclide.
    void updateNucRadLabel();
    // The tab as the dataset fills it: the first row current and the count shown.
    void showFirstRow();

    // What the dialog reports (NuclideDataEntry); the rate goes to the source tab in front.
    void AddNuclide(const QString& sInNuclide, const QString& insize, const QString& inReleaseRate,
                    bool bClose, const QString& inType, const QString& inCForm) override;
    void EditNuclideCallback(const QString& inRate, const QString& insize, const QString& inType,
                             const QString& inCForm) override;
    // Gives the grid and Add back to the user; Edit and Delete wait for the next row change.
    void AddEditCancelCallback() override;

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
    void cmdAddNuclide_Click();
    // The Edit button and a double click on the grid, logged under `procedure`.
    void editCurrentRow(const char* procedure);
    void DeleteNuclideBut_Click();
    void RadTab_Click(int index);
    void NuclideGrid_RowColChange(const QModelIndex& current);
    void chkLimitNuclides_Click();
    void showGridColumns();

    // The source whose rates the grid shows, 0 to 5: the source tab in front.
    int source() const;
    // The dialog, asked of the main window when the tab holds none.
    frmNuclideEntry& nuclideDialog();
    MainForm& controller() const;
    void enableList(bool enabled);

    DataInfoForm& editor_;
    QPointer<frmNuclideEntry> m_frmNuclideEntry;
    int sourceShown_ = 0;
};
