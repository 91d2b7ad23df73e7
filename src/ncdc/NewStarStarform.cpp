#include "ncdc/NewStarStarform.h"

#include "editor/EntryRuleWidgets.h"
#include "frame/BusyGuard.h"
#include "frame/ErrorLog.h"
#include "frame/Fonts.h"
#include "frame/MainForm.h"
#include "frame/Prompter.h"
#include "ncdc/NamedControls.h"
#include "ncdc/Refusals.h"
#include "ncdc/StationCatalogue.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "star/BoxKeyFilter.h"
#include "star/StarFileDialogs.h"
#include "star/StarHelp.h"
#include "star/TypedKeys.h"
#include "star/core/NewStarGlobal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr const char* Module = "NewStarStarForm";

QRadioButton* option(const QString& name, const char* caption) {
    return named(new QRadioButton(QLatin1String(caption)), name);
}

// The window owns its menu items: a menu does not own the actions added to it.
QAction* menuItem(QObject* window, const char* name, const char* caption) {
    auto* item = new QAction(QLatin1String(caption), window);
    item->setObjectName(QLatin1String(name));
    return item;
}

} // namespace

NewStarStarform::NewStarStarform(QWidget* parent)
    : ChildForm(parent), StationList(named(new QListWidget, QStringLiteral("StationList"))),
      NumbOpt(option(QStringLiteral("NumbOpt"), "Number")),
      NameOpt(option(QStringLiteral("NameOpt"), "Name")),
      StateOpt(option(QStringLiteral("StateOpt"), "State")), DescText(textBox("DescText", 20)),
      YearText(textBox("YearText", 2)),
      ZoneCombo(named(new QComboBox, QStringLiteral("ZoneCombo"))),
      LongText(textBox("LongText", 8)), LatText(textBox("LatText", 8)),
      MonthChk(
          named(new QCheckBox(QStringLiteral("Monthly Selection")), QStringLiteral("MonthChk"))),
      Monthpanel(
          named(new QGroupBox(QStringLiteral("Months Selected")), QStringLiteral("Monthpanel"))),
      outputpanel(named(new QGroupBox, QStringLiteral("outputpanel"))),
      RunButt(button("RunButt", "Process")), ExitButt(button("ExitButt", "Exit")),
      Addbutt(button("Addbutt", "Add Station")), Delbutt(button("Delbutt", "Del Station")),
      LoadOpt(menuItem(this, "LoadOpt", "&Load File Format")),
      Saveopt(menuItem(this, "Saveopt", "&Save File Format")),
      ClearOpt(menuItem(this, "ClearOpt", "&Clear File Format")),
      Viewopt(menuItem(this, "Viewopt", "&View Distribution")),
      PrintOpt(menuItem(this, "PrintOpt", "&Print Setup")),
      HelpOpt(menuItem(this, "HelpOpt", "&Help")) {
    setObjectName(QStringLiteral("NewStarStarform"));
    setWindowTitle(QStringLiteral("Input Control Parameter Information"));
    setDialogFrame();

    static const char* const models[] = {"PRVAL", "OBRAN", "TERNQ", "GORVEN", "TORIX-PC"};
    msopt << nullptr;
    for (int i = 1; i <= 5; ++i)
        msopt << option(QStringLiteral("msopt_%1").arg(i), models[i - 1]);
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    monthck << nullptr;
    for (int i = 1; i <= 12; ++i)
        monthck << named(new QCheckBox(QLatin1String(months[i - 1])),
                         QStringLiteral("monthck_%1").arg(i));
    static const char* const outputs[] = {"0 - No Output", "1 - STAR Output", "2 - Wind Output"};
    for (int i = 0; i <= 2; ++i)
        SOFO << option(QStringLiteral("SOFO_%1").arg(i), outputs[i]);

    auto* contents = new QWidget;
    contents->setFont(classicFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    auto* menuBar = new QMenuBar;
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    file->addActions({LoadOpt, Saveopt, ClearOpt, Viewopt, PrintOpt});
    menuBar->addAction(HelpOpt);

    auto* orderBox = new QGroupBox(QStringLiteral("Order Stations By"));
    auto* orders = new QHBoxLayout(orderBox);
    for (QRadioButton* o : {NumbOpt, NameOpt, StateOpt})
        orders->addWidget(o);
    auto* stationButtons = new QHBoxLayout;
    stationButtons->addWidget(Addbutt);
    stationButtons->addWidget(Delbutt);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Station List")));
    left->addWidget(StationList, 1);
    left->addWidget(orderBox);
    left->addLayout(stationButtons);

    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Run Title:"), DescText);
    boxes->addRow(QStringLiteral("Year of Record:"), YearText);
    boxes->addRow(QStringLiteral("Latitude:"), LatText);
    boxes->addRow(QStringLiteral("Longitude:"), LongText);
    boxes->addRow(QStringLiteral("Time Zone:"), ZoneCombo);
    auto* modelBox = new QGroupBox(QStringLiteral("Model Selection"));
    auto* modelLayout = new QVBoxLayout(modelBox);
    for (int i = 1; i <= 5; ++i)
        modelLayout->addWidget(msopt[i]);
    auto* monthGrid = new QGridLayout(Monthpanel);
    for (int i = 1; i <= 12; ++i)
        monthGrid->addWidget(monthck[i], (i - 1) / 4, (i - 1) % 4);
    // The month boxes come and go without moving the rest of the window.
    QSizePolicy keepPlace = Monthpanel->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    Monthpanel->setSizePolicy(keepPlace);
    auto* outputLayout = new QVBoxLayout(outputpanel);
    for (QRadioButton* o : SOFO)
        outputLayout->addWidget(o);
    outputpanel->hide();
    auto* runButtons = new QHBoxLayout;
    runButtons->addStretch();
    runButtons->addWidget(RunButt);
    runButtons->addWidget(ExitButt);
    auto* right = new QVBoxLayout;
    right->addLayout(boxes);
    right->addWidget(modelBox);
    right->addWidget(MonthChk);
    right->addWidget(Monthpanel);
    right->addWidget(outputpanel);
    right->addStretch();
    right->addLayout(runButtons);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(12);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(contents);
    layout->setMenuBar(menuBar);
    layout->addLayout(columns);
    // Wide enough for the longest entries in the window's font.
    StationList->setMinimumWidth(StationList->fontMetrics().horizontalAdvance(
                                     QStringLiteral("00000 - MINNEAPOLIS-ST PAUL,MASSACHUSETTS")) +
                                 StationList->verticalScrollBar()->sizeHint().width() + 8);
    setFixedContents(contents, contents->sizeHint());

    auto* keys = new BoxKeyFilter(this);
    keys->watch(LatText, TypedKeys::decimalDigits);
    keys->watch(LongText, TypedKeys::decimalDigits);
    keys->watch(YearText, TypedKeys::digitsOnly);
    keys->watch(ZoneCombo, TypedKeys::noKey);
    // The title is written into the control file one byte a character.
    applyEntryRule(DescText, EntryRule{20, isPrintableLatin1});

    // A selection, never the current row alone: the list makes its first row current when it
    // takes the focus with none selected, and that is no station the user picked.
    connect(StationList, &QListWidget::itemSelectionChanged, this, [this] {
        if (selectedRow() >= 0) StationList_Click();
    });
    const auto onToggle = [this](QRadioButton* o, StationOrder order, const char* procedure) {
        connect(o, &QRadioButton::toggled, this, [this, order, procedure](bool on) {
            if (on) listStations(order, procedure);
        });
    };
    onToggle(NumbOpt, StationOrder::Number, "NumbOPt_Click");
    onToggle(NameOpt, StationOrder::Name, "NameOpt_Click");
    onToggle(StateOpt, StationOrder::State, "StateOpt_Click");
    connect(MonthChk, &QCheckBox::toggled, this, &NewStarStarform::MonthChk_Click);
    connect(Addbutt, &QPushButton::clicked, this, &NewStarStarform::addbutt_Click);
    connect(Delbutt, &QPushButton::clicked, this, &NewStarStarform::Delbutt_Click);
    connect(ExitButt, &QPushButton::clicked, this, &NewStarStarform::exitButt_Click);
    connect(RunButt, &QPushButton::clicked, this, &NewStarStarform::RunButt_Click);
    connect(LoadOpt, &QAction::triggered, this, &NewStarStarform::LoadOpt_Click);
    connect(Saveopt, &QAction::triggered, this, &NewStarStarform::SaveOpt_Click);
    connect(ClearOpt, &QAction::triggered, this, &NewStarStarform::ClearOpt_Click);
    connect(Viewopt, &QAction::triggered, this, &NewStarStarform::Viewopt_Click);
    connect(PrintOpt, &QAction::triggered, this, &NewStarStarform::PrintOpt_Click);
    connect(HelpOpt, &QAction::triggered, this, &NewStarStarform::Helpopt_Click);
}

void NewStarStarform::ShowForm(MainForm* inController) {
    handled("ShowForm", Module, [&] { showWith(inController); });
}

void NewStarStarform::Form_Load() {
    handled("Form_Load", Module, [&] {
        move(twips(200), twips(200));
        MonthChk->setChecked(false);
        Monthpanel->hide();
        NumbOpt->setChecked(true);
        msopt[5]->setChecked(true);
        SOFO[2]->setChecked(true);
    });
    // A catalogue that cannot be read is logged and lists no station; the window loads on.
    handled("Form_Load", Module, [&] {
        BusyGuard busy;
        loadStations(NewStar);
    });
    handled("Form_Load", Module, [&] {
        listStations(StationOrder::Number, "NumbOPt_Click");
        ZoneCombo->clear();
        ZoneCombo->addItems(timeZoneEntries());
        ZoneCombo->setCurrentIndex(0);
        if (StationList->count() > 0) StationList->setCurrentRow(0);
        NewStar.NwoFileName = QStringLiteral("*.NWO");
    });
}

StationOrder NewStarStarform::chosenOrder() const {
    if (NumbOpt->isChecked()) return StationOrder::Number;
    return StateOpt->isChecked() ? StationOrder::State : StationOrder::Name;
}

void NewStarStarform::listStations(StationOrder order, const char* procedure, const char* module) {
    handled(procedure, module, [&] {
        QStringList entries;
        {
            BusyGuard busy;
            entries = stationEntries(NewStar, order);
        }
        StationList->clear();
        StationList->addItems(entries);
    });
}

void NewStarStarform::listStationsInChosenOrder() {
    // Failures are logged as the shared listing procedures log them.
    const StationOrder order = chosenOrder();
    listStations(order,
                 order == StationOrder::Number ? "Order_BY_NumberQ"
                 : order == StationOrder::Name ? "Order_BY_NameQ"
                                               : "Order_BY_StateQ",
                 "NewStarGlobal");
}

int NewStarStarform::selectedRow() const {
    const QList<QListWidgetItem*> selected = StationList->selectedItems();
    return selected.isEmpty() ? -1 : StationList->row(selected.first());
}

std::optional<QString> NewStarStarform::selectedLine() const {
    const int row = selectedRow();
    const QStringList& stations = stationsIn(NewStar, chosenOrder());
    if (row < 0 || row >= stations.size()) return std::nullopt;
    return stations[row];
}

void NewStarStarform::StationList_Click() {
    handled("StationList_Click", Module, [&] {
        const std::optional<QString> line = selectedLine();
        if (!line) return;
        const std::optional<StationPosition> position = positionOf(*line);
        if (!position) {
            LatText->clear();
            LongText->clear();
            ZoneCombo->setCurrentIndex(-1);
            return;
        }
        LatText->setText(position->latitude);
        LongText->setText(position->longitude);
        if (position->zoneIndex < 0 || position->zoneIndex >= ZoneCombo->count())
            throw RuntimeError(ErrNo::InvalidPropertyValue,
                               QStringLiteral("Invalid property value"));
        ZoneCombo->setCurrentIndex(position->zoneIndex);
    });
}

void NewStarStarform::addbutt_Click() {
    handled("addbutt_Click", Module, [&] {
        if (NewStar.StationsAdded >= MaxStationsAdded) {
            refuse({QStringLiteral("Only 25 Stations May Be Added At 1 Time"),
                    QStringLiteral("To Add More Stations Restart Program")},
                   QStringLiteral("Information"));
            return;
        }
        hide();
        controller()->LoadNewStarAddForm();
    });
}

void NewStarStarform::Delbutt_Click() {
    handled("Delbutt_Click", Module, [&] {
        const int row = selectedRow();
        if (!selectedLine()) {
            refuse({QStringLiteral("Delete Station Procedure Aborted."),
                    QStringLiteral("No Station Selected.")});
            return;
        }
        if (prompter().msgBox(QStringLiteral("Do you wish to delete ") +
                                  rt::Trim(StationList->item(row)->text()),
                              MsgButtons::YesNo, MsgIcon::Question,
                              QStringLiteral("Delete file")) != MsgResult::Yes)
            return;
        {
            BusyGuard busy;
            deleteStation(NewStar, chosenOrder(), row);
        }
        listStationsInChosenOrder();
    });
}

void NewStarStarform::exitButt_Click() {
    handled("exitButt_Click", Module, [&] {
        hide();
        controller()->LoadNewStarMAINForm();
    });
}

void NewStarStarform::ClearOpt_Click() {
    handled("ClearOpt_Click", Module, [&] {
        StationList_Click();
        MonthChk->setChecked(false);
        msopt[5]->setChecked(true);
        DescText->clear();
        YearText->clear();
    });
}

void NewStarStarform::MonthChk_Click() {
    handled("MonthChk_Click", Module, [&] {
        Monthpanel->setVisible(MonthChk->isChecked());
        if (!MonthChk->isChecked())
            for (int i = 1; i <= 12; ++i)
                monthck[i]->setChecked(false);
    });
}

void NewStarStarform::Viewopt_Click() {
    handled("Viewopt_Click", Module, [&] {
        if (!ViewDistribution(NewStar)) return;
        NewStar.SpreadCaller = QStringLiteral("StarForm");
        hide();
        controller()->LoadNewStarSpreadNCDCForm();
    });
}

void NewStarStarform::PrintOpt_Click() {
    // A failure, cancelling included, is of no consequence here.
    try {
        prompter().printerSetup(controller()->printer());
    } catch (...) {
    }
}

void NewStarStarform::Helpopt_Click() {
    handled("Helpopt_Click", Module, [&] { Print_Help(*controller(), QStringLiteral("NCDC")); });
}
