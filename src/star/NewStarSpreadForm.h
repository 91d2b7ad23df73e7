#pragma once

#include "frame/ChildForm.h"
#include "star/SpreadTable.h"

#include <QList>

class DesignedGridModel;
class QLabel;
class QRadioButton;
class QTableView;

// The distribution views: a STAR array one stability class at a time, 16 directions and
// "Totals" by the six speed classes and the row total, through the table StabilityArray, which
// every opening fills afresh from the array (and the distribution report prints). The counts view
// NewStarSpreadForm shows StarCounts with the run's observation counts under the grid; the
// frequency view NewStarSpreadNCDCForm shows StarFreq. Print opens the report, Save writes the
// table as a spreadsheet (CSV; never one of the program folder's own files), Return goes back to
// the window that opened the view.
class NewStarSpreadForm : public ChildForm {
    Q_OBJECT

public:
    explicit NewStarSpreadForm(QWidget* parent = nullptr);

    // Fills the table from the array, selects class A and shows the view.
    void ShowForm(Controller* inController);

    void Initialize_Spread();
    // Shows class 1 to 6 (A to F), or AllClasses.
    void Fill_StabSpread(int stabClass);

    void Printbutt_Click();
    void HelpButt_Click();
    void SaveButt_Click();
    void exitButt_Click();

protected:
    enum class Mode { Counts, Frequencies };
    NewStarSpreadForm(Mode mode, QWidget* parent);
    void Form_Load() override;

private:
    const char* module() const;
    QStringList speedCaptions() const;
    // Makes the window no smaller than designed and large enough for what it shows under every
    // selection (in the counts view, the labels of this run's counts), so that it keeps its size
    // from one choice to the next.
    void fitContents();
    // The counts view's labels for class 1 to 6, or AllClasses.
    void showObservations(int stabClass);

    Mode mode_;
    QTableView* StabSpread;
    QList<QRadioButton*> classOptions_; // StAopt ... StFopt, StAllOpt
    QList<QLabel*> labels_;             // StabSpread1 ... StabSpread4 (counts view)
    DesignedGridModel* model_ = nullptr;
    QList<SpreadRow> rows_; // the last filling
};

// The frequency view. Whoever opens it through LoadNewStarSpreadNCDCForm first fills StarFreq
// and sets SpreadCaller: "CalcInfo" (Return opens the hourly data window) or "StarForm" (Return
// opens the NCDC set-up window).
class NewStarSpreadNCDCForm : public NewStarSpreadForm {
    Q_OBJECT

public:
    explicit NewStarSpreadNCDCForm(QWidget* parent = nullptr)
        : NewStarSpreadForm(Mode::Frequencies, parent) {}
};
