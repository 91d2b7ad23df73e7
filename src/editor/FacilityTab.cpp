#include "editor/FacilityTab.h"

#include "database/DE.h"
#include "editor/AgriDataTab.h"
#include "editor/DataInfoForm.h"
#include "editor/EditorControls.h"
#include "frame/ErrorLog.h"
#include "frame/Misc.h"
#include "frame/Prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace EditorControls;

namespace {
constexpr const char* Module = "DataInfoForm";
} // namespace

FacilityTab::FacilityTab(DataInfoForm& editor)
    : FacilText(textBox("FacilText")), Add1Text(textBox("Add1Text")), Add2Text(textBox("Add2Text")),
      CityText(textBox("CityText")), StateCombo(listBox("StateCombo")), ZipText(textBox("ZipText")),
      YearCombo(typingList("YearCombo")), SrcCatText(textBox("SrcCatText")),
      Comm1Text(textBox("Comm1Text")), Comm2Text(textBox("Comm2Text")), editor_(editor) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(label(QStringLiteral("Facility")), 0, 0);
    grid->addWidget(FacilText, 0, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Address")), 1, 0);
    grid->addWidget(Add1Text, 1, 1, 1, 3);
    grid->addWidget(Add2Text, 2, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("City")), 3, 0);
    grid->addWidget(CityText, 3, 1);
    grid->addWidget(label(QStringLiteral("State")), 3, 2);
    grid->addWidget(StateCombo, 3, 3);
    grid->addWidget(label(QStringLiteral("Zip")), 4, 0);
    grid->addWidget(ZipText, 4, 1);
    grid->addWidget(label(QStringLiteral("Emission")), 4, 2);
    grid->addWidget(YearCombo, 4, 3);
    grid->addWidget(label(QStringLiteral("Source")), 5, 0);
    grid->addWidget(SrcCatText, 5, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Comments")), 6, 0);
    grid->addWidget(Comm1Text, 6, 1, 1, 3);
    grid->addWidget(Comm2Text, 7, 1, 1, 3);
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(1, 1);

    connect(StateCombo, &QComboBox::currentIndexChanged, this, &FacilityTab::StateCombo_Click);
}

// The state's cattle densities and vegetable land fraction, and its code for the dataset file.
// A state that AGRIDATA does not hold fails at the first value read.
void FacilityTab::StateCombo_Click() {
    handled("StateCombo_Click", Module, [&] {
        const QString state = StateCombo->currentText();
        if (state.isEmpty()) return;
        Recordset& states = editor_.de().rsAGRIDATA;
        states.moveFirst();
        states.find(QStringLiteral("STATE"), state);
        AgriDataTab& agri = *editor_.agriData;
        agri.BeefDenText->setText(nullAsBlank(states.value(QStringLiteral("BEEF_DEN"))));
        agri.MilkDenText->setText(nullAsBlank(states.value(QStringLiteral("MILK_DEN"))));
        agri.VegDenText->setText(nullAsBlank(states.value(QStringLiteral("VEG_DEN"))));
        if (state == u"Hawaii" || state == u"Alaska" || state == u"D. C.") {
            prompter().beep();
            prompter().msgBox(
                QStringLiteral("Selection of this state results in incomplete agricultural data.  "
                               "Please enter values for the beef cattle density, milk cattle "
                               "density, and land fraction cultivated on the Agricultural Data "
                               "form."),
                MsgButtons::OKOnly, MsgIcon::Information, QStringLiteral("Incomplete Data"));
        }
        editor_.shared().StateAbbrev = nullAsBlank(states.value(QStringLiteral("STATE_AB")));
    });
}
