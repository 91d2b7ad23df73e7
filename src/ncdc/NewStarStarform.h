#pragma once

#include "frame/ChildForm.h"

#include <QList>

#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
struct ControlSettings;
struct LoadedControl;
enum class StationOrder;

// The NCDC run set-up window: the user picks a catalogued station, types a run title and year,
// checks the position and time zone, chooses a model and months, and saves the set-up as a
// control file or hands it to the generator run window (Process). It also adds and deletes
// stations and views any STAR file. Created once; it keeps its controls between showings.
class NewStarStarform : public ChildForm {
    Q_OBJECT

public:
    explicit NewStarStarform(QWidget* parent = nullptr);

    void ShowForm(MainForm* inController);

    // Fills the station list in the order chosen by the order options.
    void listStationsInChosenOrder();

    QListWidget* const StationList;
    QRadioButton* const NumbOpt;
    QRadioButton* const NameOpt;
    QRadioButton* const StateOpt;
    QLineEdit* const DescText;
    QLineEdit* const YearText;
    QComboBox* const ZoneCombo;
    QLineEdit* const LongText;
    QLineEdit* const LatText;
    QList<QRadioButton*> msopt; // msopt[1] to msopt[5]; msopt[0] is unused
    QCheckBox* const MonthChk;
    QGroupBox* const Monthpanel;
    QList<QCheckBox*> monthck; // monthck[1] to monthck[12]; monthck[0] is unused
    QGroupBox* const outputpanel;
    QList<QRadioButton*> SOFO; // SOFO[0] to SOFO[2]
    QPushButton* const RunButt;
    QPushButton* const ExitButt;
    QPushButton* const Addbutt;
    QPushButton* const Delbutt;
    QAction* const LoadOpt;
    QAction* const Saveopt;
    QAction* const ClearOpt;
    QAction* const Viewopt;
    QAction* const PrintOpt;
    QAction* const HelpOpt;

    void StationList_Click();
    void addbutt_Click();
    void Delbutt_Click();
    void exitButt_Click();
    void ClearOpt_Click();
    void MonthChk_Click();
    void Viewopt_Click();
    void PrintOpt_Click();
    void Helpopt_Click();
    // The control file commands.
    void SaveOpt_Click();
    void RunButt_Click();
    void LoadOpt_Click();

protected:
    void Form_Load() override;

private:
    StationOrder chosenOrder() const;
    void listStations(StationOrder order, const char* procedure,
                      const char* module = "NewStarStarForm");
    // The selected entry's position; -1 when none is selected.
    int selectedRow() const;
    // The catalogue line of the selected station; nothing when no entry is selected.
    std::optional<QString> selectedLine() const;
    ControlSettings settings() const;
    // The control file commands' shared steps.
    bool settingsWritable() const;
    void fillFrom(const LoadedControl& loaded, const QString& fileName);
};
