// Copying between the dataset editor's controls and the dataset values.
#include "editor/DataInfoForm.h"

#include "editor/AgriDataTab.h"
#include "editor/EditorControls.h"
#include "editor/EditorGlobals.h"
#include "editor/FacilityTab.h"
#include "editor/MetDataTab.h"
#include "editor/NuclideTab.h"
#include "editor/RunOptionsTab.h"
#include "editor/SourceDataTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace {

// Checks `yes` when `chooseYes` is true and `no` otherwise; this helper never unchecks the other
// button of the pair itself.
void chooseOption(QRadioButton* yes, QRadioButton* no, bool chooseYes) {
    (chooseYes ? yes : no)->setChecked(true);
}

} // namespace

// An option pair with neither option on reads as its second option off.
DatasetValues DataInfoForm::controlValues() const {
    // Starting from shared_ carries over the values that live outside the controls (state code,
    // plume type, heights, diameters, plume values); every assignment below then overwrites a
    // field from its control.
    DatasetValues v = shared_;
    const FacilityTab& f = *facility;
    v.FacilText = f.FacilText->text(), v.Add1Text = f.Add1Text->text();
    v.Add2Text = f.Add2Text->text(), v.CityText = f.CityText->text();
    v.StateCombo = f.StateCombo->currentText(), v.ZipText = f.ZipText->text();
    v.YearCombo = f.YearCombo->currentText(), v.SrcCatText = f.SrcCatText->text();
    v.Comm1Text = f.Comm1Text->text(), v.Comm2Text = f.Comm2Text->text();

    const RunOptionsTab& r = *runOptions;
    v.PopRadBut = r.PopRadBut->isChecked();
    // The 20 distance boxes map index for index onto v.distText.
    for (int i = 0; i < 20; ++i)
        v.distText[i] = r.distText[i]->text();
    // Read as "not custom", so a pair with neither button checked reads as the directory option.
    // For example, both unchecked gives PopDirRadBut = true.
    v.PopDirRadBut = !r.CusPopRadBut->isChecked();
    v.File2Combo = r.File2Combo->currentText(), v.File2Label = r.File2Label->text();
    v.OrganDoseYesBut = r.OrganDoseYesBut->isChecked();
    v.DRFYesRadBut = r.DRFYesRadBut->isChecked();
    v.ConcYesRadBut = r.ConcYesRadBut->isChecked();
    v.ChiYesRadBut = r.ChiYesRadBut->isChecked();
    v.txtDecayTime = r.txtDecayTime->text(), v.txtShortDecayTime = r.txtShortDecayTime->text();
    v.ILocText = ILocText->text(), v.JLocText = JLocText->text();

    const MetDataTab& m = *metData;
    // Same rule as the population pair: with neither wind option checked, WinDirRadBut reads true.
    v.WinDirRadBut = !m.CusWndRadBut->isChecked();
    v.FileCombo = m.FileCombo->currentText(), v.FileLabel = m.FileLabel->text();
    v.AnnPrecText = m.AnnPrecText->text(), v.AnnTempText = m.AnnTempText->text();
    v.HgtLidText = m.HgtLidText->text(), v.HumidityText = m.HumidityText->text();

    const SourceDataTab& s = *sourceData;
    v.AreaRadBut = s.AreaRadBut->isChecked();
    v.SrcCntCombo = s.SrcCntCombo->currentText();
    // Six exit rows, height and diameter together.
    for (int i = 0; i < 6; ++i)
        v.ExitGridH[i] = s.ExitGridH[i]->text(), v.ExitGridD[i] = s.ExitGridD[i]->text();
    // Seven plume boxes, copied as text whatever plume type is chosen.
    for (int i = 0; i < 7; ++i)
        v.PlumeGrid[i] = s.PlumeGrid[i]->text();

    const AgriDataTab& a = *agriData;
    v.SourceText = SourceText->text();
    for (int i = 0; i < 9; ++i)
        v.*FoodFractions[i] = a.fractions[i]->text();
    v.BeefDenText = a.BeefDenText->text(), v.MilkDenText = a.MilkDenText->text();
    v.VegDenText = a.VegDenText->text();

    const NuclideTab& n = *nuclides;
    v.txtDataStep = n.txtDataStep->text();
    v.chkLimitNuclides = n.chkLimitNuclides->isChecked();
    v.txtLength = n.txtLength->text();
    return v;
}

// In the order that lets the file's values win over what the handlers they set off put into
// other controls (DatasetValues.h); the grids are laid out from the shared values, not copied.
void DataInfoForm::copyIn(const DatasetValues& read) {
    // copyingIn_ stays true for the whole copy and is put back to its earlier value on return,
    // even if a step throws. The handlers that setText and setChecked set off can then tell a read
    // from typing.
    const QScopedValueRollback<bool> copying(copyingIn_, true);
    shared_.DatasetSaveDate = read.DatasetSaveDate;
    shared_.LastRunDate = read.LastRunDate;
    shared_.StateAbbrev = read.StateAbbrev;
    shared_.SourceHeight = read.SourceHeight;
    shared_.SourceDiameter = read.SourceDiameter;
    shared_.PlumeGridValues = read.PlumeGridValues;
    // Emptied on every read, so nothing kept for the previous dataset's plume grid survives into
    // this one.
    shared_.PlumeGridKept = {};

    MetDataTab& m = *metData;
    // The met-data options come first. Whatever their handlers put into other controls is
    // overwritten by the file's own values set further down.
    chooseOption(m.WinDirRadBut, m.CusWndRadBut, read.WinDirRadBut);
    m.FileCombo->setEditText(read.FileCombo);
    m.FileLabel->setText(read.FileLabel);

    FacilityTab& f = *facility;
    f.FacilText->setText(read.FacilText), f.Add1Text->setText(read.Add1Text);
    f.Add2Text->setText(read.Add2Text), f.CityText->setText(read.CityText);
    // An empty state in the file leaves the combo's current choice untouched.
    if (!read.StateCombo.isEmpty()) EditorControls::choose(f.StateCombo, read.StateCombo);
    f.ZipText->setText(read.ZipText), f.SrcCatText->setText(read.SrcCatText);
    f.YearCombo->setEditText(read.YearCombo);
    f.Comm1Text->setText(read.Comm1Text), f.Comm2Text->setText(read.Comm2Text);
    RunOptionsTab& r = *runOptions;
    r.txtDecayTime->setText(read.txtDecayTime);
    r.txtShortDecayTime->setText(read.txtShortDecayTime);

    chooseOption(r.PopRadBut, r.IndivRadBut, read.PopRadBut);
    chooseOption(sourceData->AreaRadBut, sourceData->StackRadBut, read.AreaRadBut);
    for (int i = 0; i < 20; ++i)
        r.distText[i]->setText(read.distText[i]);
    // The reader chooses the population file of a population run only.
    if (read.PopRadBut) chooseOption(r.PopDirRadBut, r.CusPopRadBut, read.PopDirRadBut);
    r.File2Combo->setEditText(read.File2Combo);
    r.File2Label->setText(read.File2Label);

    m.HgtLidText->setText(read.HgtLidText), m.AnnTempText->setText(read.AnnTempText);
    m.AnnPrecText->setText(read.AnnPrecText), m.HumidityText->setText(read.HumidityText);
    ILocText->setText(read.ILocText), JLocText->setText(read.JLocText);

    EditorControls::choose(sourceData->SrcCntCombo, read.SrcCntCombo);
    SourceDataTab& s = *sourceData;
    // PlumeType is compared exactly with these spellings. A type matching none leaves all four
    // options, shared_.PlumeType and the grid layout as they were.
    const std::pair<QRadioButton*, QString> plumeOptions[] = {{s.BouyRadBut, "Bouyant"},
                                                              {s.MomRadBut, "Momentum"},
                                                              {s.FixRadBut, "Fixed"},
                                                              {s.ZeroRadBut, "Zero"}};
    for (const auto& [option, type] : plumeOptions)
        if (read.PlumeType == type) {
            option->setChecked(true);
            // shared_.PlumeType is set before layOutPlumeGrid, so the layout follows the type just
            // read.
            shared_.PlumeType = type;
            layOutPlumeGrid(*this);
        }

    // The scenario option whose name equals SourceText is checked. With no match, no scenario
    // option is changed.
    AgriDataTab& a = *agriData;
    for (const AgriDataTab::Scenario& scenario : a.scenarios)
        if (read.SourceText == scenario.name) scenario.option->setChecked(true);
    // The nine fractions are copied only for "Entered". For any other source, the boxes keep what
    // the scenario's handlers filled in.
    if (read.SourceText == u"Entered")
        for (int i = 0; i < 9; ++i)
            a.fractions[i]->setText(read.*FoodFractions[i]);

    // The yes/no output options are set near the end, after the population, source and plume
    // choices.
    chooseOption(r.OrganDoseYesBut, r.OrganDoseNoBut, read.OrganDoseYesBut);
    chooseOption(r.DRFYesRadBut, r.DRFNoRadBut, read.DRFYesRadBut);
    chooseOption(r.ConcYesRadBut, r.ConcNoRadBut, read.ConcYesRadBut);
    chooseOption(r.ChiYesRadBut, r.ChiNoRadBut, read.ChiYesRadBut);
    a.BeefDenText->setText(read.BeefDenText), a.MilkDenText->setText(read.MilkDenText);
    a.VegDenText->setText(read.VegDenText);

    NuclideTab& n = *nuclides;
    n.txtDataStep->setText(read.txtDataStep);
    n.chkLimitNuclides->setChecked(read.chkLimitNuclides);
    n.txtLength->setText(read.txtLength);
}

// The texts the checks at save trimmed or rounded; a text they left as it was is not set again.
void DataInfoForm::copyTidiedTexts(const DatasetValues& checked) {
    // A box is set only when its text differs. A box already holding the checked text keeps its
    // cursor, selection and undo history, which setText would reset.
    const auto put = [](QLineEdit* box, const QString& text) {
        if (box->text() != text) box->setText(text);
    };
    MetDataTab& m = *metData;
    put(m.AnnPrecText, checked.AnnPrecText), put(m.AnnTempText, checked.AnnTempText);
    put(m.HgtLidText, checked.HgtLidText), put(m.HumidityText, checked.HumidityText);
    SourceDataTab& s = *sourceData;
    // The plume and exit grids are the boxes the save checks may have rounded.
    for (int i = 0; i < 7; ++i)
        put(s.PlumeGrid[i], checked.PlumeGrid[i]);
    for (int i = 0; i < 6; ++i)
        put(s.ExitGridH[i], checked.ExitGridH[i]), put(s.ExitGridD[i], checked.ExitGridD[i]);
    AgriDataTab& a = *agriData;
    put(a.BeefDenText, checked.BeefDenText), put(a.MilkDenText, checked.MilkDenText);
    put(a.VegDenText, checked.VegDenText);
    // On the nuclide page, only the length box is tidied back.
    put(nuclides->txtLength, checked.txtLength);
}
