#pragma once

#include "frame/ChildForm.h"
#include "star/BoxKeyFilter.h"
#include "star/core/CalcInfoValues.h"

#include <QList>

#include <array>
#include <utility>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

// The hourly data processing window: the site, the layout of an hourly meteorological file (by
// column or delimited, with the places of its parameters), the wind speed units and the calm and
// missing-value codes; Process turns the file into a STAR file and opens the counts view. Created
// once and then hidden and shown again with what it holds; its close box discards it, so the next
// opening loads it anew. The computation is the STAR core's, over the window's CalcInfoValues.
class NewStarCalcInfoForm : public ChildForm {
    Q_OBJECT

public:
    explicit NewStarCalcInfoForm(QWidget* parent = nullptr);

    void ShowForm(Controller* inController);

    // The labels of the method value and its missing code, the Delta T fields (solar radiation
    // only) and the roughness and height fields (sigma methods only) follow MetMethod; Heighttext
    // becomes "10". Any other word changes nothing.
    void CheckMethod();
    // After a method button of the tool's main window: the caption, MethodSelLabel and the
    // method's labels and fields follow MetMethod and MetFileName; no box changes.
    void refreshMethod();

    // The boxes and options, and back; setting the options does not run their layout actions.
    CalcInfoValues values() const;
    void setValues(const CalcInfoValues& values);

    // The start and end box of a parameter, which the pickers fill.
    QLineEdit* startBox(Param param) const { return fields_[size_t(param)].startBox; }
    QLineEdit* endBox(Param param) const { return fields_[size_t(param)].endBox; }

    void RunButt_Click();
    void exitButt_Click();
    void Check3D1_Click();
    void ColOPt_Click();
    void CommaOpt_Click();
    void LoadWsOpt_Click();
    void SaveOpt_Click();
    void ClearOpt_Click();
    void Viewopt_Click();
    void PrintSOpt_Click();
    void Helpopt_Click();

protected:
    void Form_Load() override;

private:
    struct Field {
        QLineEdit* startBox;
        QLineEdit* endBox;
        QLabel* startLabel;
        QLabel* endLabel;
    };

    QWidget* buildSite();
    QWidget* buildCodes();
    QWidget* buildFormat();
    QWidget* buildMenus();
    // Gives the window the size its largest contents need, whatever the font.
    void fixSize(QWidget* contents);
    QLineEdit* box(const char* name, QString CalcInfoValues::*value,
                   BoxKeyFilter::Filter typedFilter = nullptr, int maxLength = 0);
    // The method's labels and fields, without Heighttext.
    void showMethod();
    // The captions of the method value's labels and of its missing code.
    void showMethodLabels(const QString& method, bool byColumn);
    // A layout option's action: the layout of the values and the state, then its screen side.
    void switchLayout(const char* procedure, bool byColumn);
    // The screen side of a layout: the start labels' captions, then arrange().
    void showLayout(bool byColumn);
    // Shows and hides the fields for the arrangement and the method shown.
    void arrange();
    // arrange() within the field frame alone.
    void arrangeFields();

    QLabel* MethodSelLabel;
    QLabel* Methlabel1;
    QLabel* MethLabel2;
    QLabel* MissingLabel;
    QLabel* ZLabel;
    QLabel* HeightLabel;
    QLabel* MissDTLabel;
    QLabel* DataLabel;
    QLineEdit* Ztext;
    QLineEdit* Heighttext;
    QLineEdit* MissDeltaText;
    QComboBox* TzCombo;
    QFrame* Panel3D6;
    QFrame* FileInfoPanel;
    QRadioButton* ColOPt;
    QRadioButton* CommaOpt;
    QRadioButton* MphOPt;
    QRadioButton* MsecOpt;
    QRadioButton* KnotsOPt;
    QButtonGroup* layoutOptions_;
    QButtonGroup* unitOptions_;
    std::array<Field, 8> fields_{};

    // The boxes besides the parameters' with the value each holds, and the filter of the keys
    // typed into the boxes.
    QList<std::pair<QLineEdit*, QString CalcInfoValues::*>> boxes_;
    BoxKeyFilter* keys_ = new BoxKeyFilter(this);
    // What the screen shows: the column arrangement (not the delimited one), and the solar
    // radiation fields (not the sigma ones).
    bool byColumn_ = true;
    bool solarShown_ = false;
};
