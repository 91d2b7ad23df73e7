#include "ncdc/NewStarAddForm.h"

#include "editor/EntryRuleWidgets.h"
#include "frame/BusyGuard.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Fonts.h"
#include "ncdc/NamedControls.h"
#include "ncdc/NewStarStarform.h"
#include "ncdc/Refusals.h"
#include "ncdc/StationCatalogue.h"
#include "star/BoxKeyFilter.h"
#include "star/StarHelp.h"
#include "star/TypedKeys.h"
#include "star/core/NewStarGlobal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* Module = "NewStarAddForm";

} // namespace

NewStarAddForm::NewStarAddForm(QWidget* parent)
    : ChildForm(parent), NewSNumtext(textBox("NewSNumtext", 5)),
      NewSNameText(textBox("NewSNameText", 23)), NewStateText(textBox("NewStateText", 15)),
      NewLongtext(textBox("NewLongtext", 8)), NewLattext(textBox("NewLattext", 8)),
      TzCombo(new QComboBox), HelpButt(button("HelpButt", "Help")),
      Loadbutt(button("Loadbutt", "Cancel")), Savebutt(button("Savebutt", "Add")) {
    setObjectName(QStringLiteral("NewStarAddForm"));
    setWindowTitle(QStringLiteral("Add Station"));
    setDialogFrame();
    TzCombo->setObjectName(QStringLiteral("TzCombo"));
    TzCombo->setEditable(true);

    auto* contents = new QWidget;
    contents->setFont(classicFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Station Number:"), NewSNumtext);
    boxes->addRow(QStringLiteral("Station Name:"), NewSNameText);
    boxes->addRow(QStringLiteral("State:"), NewStateText);
    boxes->addRow(QStringLiteral("Longitude:"), NewLongtext);
    boxes->addRow(QStringLiteral("Latitude:"), NewLattext);
    boxes->addRow(QStringLiteral("Time Zone:"), TzCombo);
    NewSNameText->setMinimumWidth(NewSNameText->fontMetrics().averageCharWidth() * 26);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HelpButt);
    buttons->addStretch();
    buttons->addWidget(Loadbutt);
    buttons->addWidget(Savebutt);
    auto* layout = new QVBoxLayout(contents);
    layout->addWidget(new QLabel(QStringLiteral("Information For New Station")), 0,
                      Qt::AlignHCenter);
    layout->addLayout(boxes);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setFixedContents(contents, contents->sizeHint());

    // Every typed letter is upper-cased before a box's own filter sees it.
    auto* keys = new BoxKeyFilter(this);
    keys->setWindowLevel(TypedKeys::upperCase);
    keys->watch(NewSNumtext, TypedKeys::digitsOnly);
    keys->watch(NewSNameText, TypedKeys::upperCase);
    keys->watch(NewStateText, TypedKeys::upperCase);
    keys->watch(NewLongtext, TypedKeys::decimalDigits);
    keys->watch(NewLattext, TypedKeys::decimalDigits);
    keys->watch(TzCombo->lineEdit(), TypedKeys::noKey);
    // Name and state are written one byte a character.
    applyEntryRule(NewSNameText, EntryRule{23, isPrintableLatin1});
    applyEntryRule(NewStateText, EntryRule{15, isPrintableLatin1});

    connect(HelpButt, &QPushButton::clicked, this, &NewStarAddForm::HelpButt_Click);
    connect(Loadbutt, &QPushButton::clicked, this, &NewStarAddForm::Loadbutt_Click);
    connect(Savebutt, &QPushButton::clicked, this, &NewStarAddForm::SaveButt_Click);
}

void NewStarAddForm::ShowForm(Controller* inController) {
    handled("ShowForm", Module, [&] { showWith(inController); });
}

void NewStarAddForm::Form_Load() {
    handled("Form_Load", Module, [&] {
        move(twips(200), twips(200));
        TzCombo->addItems(timeZoneEntries());
        TzCombo->setCurrentIndex(0);
    });
}

void NewStarAddForm::SaveButt_Click() {
    handled("SaveButt_Click", Module, [&] {
        const NewStation station{NewSNumtext->text(), NewSNameText->text(), NewStateText->text(),
                                 NewLattext->text(),  NewLongtext->text(),  TzCombo->currentText()};
        const QStringList problems = newStationProblems(station);
        if (!problems.isEmpty()) {
            refuseCollected(FillOutOrSelectHeading, problems,
                            QStringLiteral("Add Station Aborted"));
            return;
        }
        {
            BusyGuard busy;
            addStation(NewStar, stationLine(station));
        }
        NewStarStarform* stations = controller()->LoadNewStarStarform();
        if (stations) stations->listStationsInChosenOrder();
        hide();
    });
}

void NewStarAddForm::Loadbutt_Click() {
    handled("Loadbutt_Click", Module, [&] {
        hide();
        controller()->LoadNewStarStarform();
    });
}

void NewStarAddForm::HelpButt_Click() {
    handled("HelpButt_Click", Module,
            [&] { Print_Help(*controller(), QStringLiteral("AddForm")); });
}
