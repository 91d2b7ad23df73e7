#include "popwind/LibMainForm.h"

#include "database/DE.h"
#include "editor/EditorControls.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/HelpForm.h"
#include "frame/Misc.h"
#include "frame/PrintSink.h"
#include "frame/Prompter.h"
#include "frame/RecordsetModel.h"
#include "popwind/Catalogues.h"
#include "popwind/InfoSheet.h"
#include "popwind/LibSetDirForm.h"
#include "popwind/LibraryCatalogue.h"
#include "popwind/LibraryGlobals.h"
#include "popwind/LibraryWindows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace EditorControls;

namespace {

// A detail as the browser lays it out: its caption, the grid column it shows (-1: the file
// name) and the side it stands on.
struct Detail {
    const char* caption;
    int column;
    int side;
};

constexpr Detail PopulationDetails[] = {{"Filename", 0, 0}, {"Location", 1, 0}, {"City", 2, 0},
                                        {"State", 3, 0},    {"Census", 4, 0},   {"Comments", 5, 0}};
constexpr Detail WindDetails[] = {{"Station Name", 1, 0},
                                  {"Station ID", 0, 0},
                                  {"State", 2, 0},
                                  {"Period of Record", 7, 0},
                                  {"Avg. Temp.for Period of Record", 6, 0},
                                  {"Comments", 8, 0},
                                  {"Longitude", 4, 1},
                                  {"Latitude", 3, 1},
                                  {"Time Zone", 5, 1},
                                  {"File Name", -1, 1}};

QLabel* detailLabel(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(blue);
    return label;
}

} // namespace

LibMainForm::LibMainForm(const LibraryWindows& windows, QWidget* parent)
    : ChildForm(parent), IDOpt(option("IDOpt", windows.kind.orderCaptions[0])),
      NameOpt(option("NameOpt", windows.kind.orderCaptions[1])),
      StateOpt(option("StateOpt", windows.kind.orderCaptions[2])), StationGrid(new QTableView),
      Delbutt(button("Delbutt", windows.kind.deleteCaption)),
      addbutt(button("addbutt", windows.kind.addCaption)),
      prnbutt(button("prnbutt", QStringLiteral("Print"))),
      Helpbutt(button("Helpbutt", QStringLiteral("Help"))),
      ExitButt(button("ExitButt", QStringLiteral("Exit"))),
      okbutt(button("okbutt", QStringLiteral("Extract"))), windows_(windows) {
    setUnloadingFrame();
    StationGrid->setObjectName(QStringLiteral("StationGrid"));
    StationGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StationGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StationGrid->verticalHeader()->setDefaultSectionSize(StationGrid->fontMetrics().height() + 4);
    layOut();

    onChosen(IDOpt, this, [this] {
        handled("IDOpt_Click", windows_.kind.browserModule, [&] { showOrder(0); });
    });
    onChosen(NameOpt, this, [this] {
        handled("NameOpt_Click", windows_.kind.browserModule, [&] { showOrder(1); });
    });
    onChosen(StateOpt, this, [this] {
        handled("StateOpt_Click", windows_.kind.browserModule, [&] { showOrder(2); });
    });
    connect(Delbutt, &QPushButton::clicked, this, &LibMainForm::Delbutt_Click);
    connect(addbutt, &QPushButton::clicked, this, &LibMainForm::addbutt_Click);
    connect(prnbutt, &QPushButton::clicked, this, &LibMainForm::prnbutt_Click);
    connect(Helpbutt, &QPushButton::clicked, this, &LibMainForm::HelpButt_Click);
    connect(ExitButt, &QPushButton::clicked, this, &LibMainForm::exitButt_Click);
    connect(okbutt, &QPushButton::clicked, this, &LibMainForm::okbutt_Click);
    connect(this, &QMdiSubWindow::aboutToActivate, this, &LibMainForm::Form_Activate);
}

void LibMainForm::layOut() {
    const LibraryKind& kind = windows_.kind;
    const bool population = kind.file == Catalogues::FileKind::Population;
    const QString prefix = population ? QStringLiteral("lblPLIST_") : QStringLiteral("lblSLIST_");
    for (int i = 0; i < (population ? 6 : 9); ++i)
        details << detailLabel(prefix + QString::number(i));

    auto* orders = new QGroupBox;
    auto* orderRow = new QHBoxLayout(orders);
    for (QRadioButton* o : {IDOpt, NameOpt, StateOpt})
        orderRow->addWidget(o);
    optionGroup(this, {IDOpt, NameOpt, StateOpt});

    auto* detailGrid = new QGridLayout;
    int rows[2] = {0, 0};
    const auto place = [&](const Detail& d) {
        QLabel* value = d.column < 0 ? (lblFilename = detailLabel(QStringLiteral("lblFilename")))
                                     : details[d.column];
        const int column = 2 * d.side;
        detailGrid->addWidget(label(QLatin1String(d.caption)), rows[d.side], column, Qt::AlignTop);
        detailGrid->addWidget(value, rows[d.side]++, column + 1);
        if (QLatin1String(d.caption) == QLatin1String("Comments")) {
            value->setWordWrap(true);
            value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            value->setMinimumHeight(3 * value->fontMetrics().height());
        }
    };
    if (population)
        std::for_each(std::begin(PopulationDetails), std::end(PopulationDetails), place);
    else
        std::for_each(std::begin(WindDetails), std::end(WindDetails), place);
    detailGrid->setColumnStretch(1, 3);
    detailGrid->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Delbutt, addbutt, prnbutt, Helpbutt, ExitButt, okbutt})
        buttons->addWidget(b);

    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->addWidget(orders);
    layout->addWidget(StationGrid, 1);
    layout->addLayout(detailGrid);
    layout->addLayout(buttons);
    setFixedContents(contents, QSize(twips(kind.browserWidth), twips(kind.browserHeight)));
}

void LibMainForm::ShowForm(Controller* inController) {
    handled("ShowForm", windows_.kind.browserModule, [&] { showWith(inController); });
}

void LibMainForm::Form_Load() {
    handled("Form_Load", windows_.kind.browserModule, [&] {
        move(twips(400), twips(400));
        setWindowTitle(windows_.kind.browserCaption);
        IDOpt->setChecked(true);
    });
}

int LibMainForm::chosenOrder() const {
    return IDOpt->isChecked() ? 0 : NameOpt->isChecked() ? 1 : 2;
}

Recordset& LibMainForm::shownView() const {
    return dataAccess().recordset(windows_.kind.views[chosenOrder()]);
}

// Binds the list to the order's view, read afresh, and makes the second entry current in its
// second column (the last entry when there is only one).
void LibMainForm::showOrder(int order) {
    Recordset& view = dataAccess().recordset(windows_.kind.views[order]);
    Catalogues::reopenFresh(view);
    QItemSelectionModel* oldSelection = StationGrid->selectionModel();
    RecordsetModel* oldModel = model_;
    model_ = new RecordsetModel(view, this);
    StationGrid->setModel(model_);
    delete oldSelection;
    delete oldModel;
    model_->followCurrent(StationGrid->selectionModel());
    connect(StationGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LibMainForm::StationGrid_RowColChange);
    if (const int rows = model_->rowCount())
        StationGrid->setCurrentIndex(model_->index(std::min(1, rows - 1), 1));
}

// The text of a column of the current row; empty when there is none.
QString LibMainForm::cell(int column) const {
    const QModelIndex current = StationGrid->currentIndex();
    if (!model_ || !current.isValid()) return {};
    return nullAsBlank(model_->data(model_->index(current.row(), column)));
}

// Without a current row the details keep what they showed.
void LibMainForm::StationGrid_RowColChange() {
    if (!StationGrid->currentIndex().isValid()) return;
    LibFileName = cell(0);
    for (int i = 0; i < details.size(); ++i)
        details[i]->setText(cell(i));
    if (lblFilename) lblFilename->setText(cell(0) + windows_.kind.extension);
}

void LibMainForm::Form_Activate() {
    if (StationGrid->currentIndex().isValid()) LibFileName = cell(0);
}

void LibMainForm::Delbutt_Click() {
    handled("Delbutt_Click", windows_.kind.browserModule, [&] {
        const QString name = cell(0);
        prompter().beep();
        const MsgResult answer =
            prompter().msgBox(QStringLiteral("You Wish to Delete ") + name + QLatin1Char('?'),
                              MsgButtons::YesNo, MsgIcon::None, windows_.kind.deleteTitle);
        if (answer != MsgResult::Yes) return;
        Recordset& view = shownView();
        if (!view.isOpen()) view.open();
        LibraryCatalogue::deleteEntry(windows_.kind, view, name);
        if (StateOpt->isChecked()) view.close();
        windows_.recycleBrowser(*controller());
    });
}

void LibMainForm::addbutt_Click() {
    handled("addbutt_Click", windows_.kind.browserModule, [&] {
        windows_.loadAddForm(*controller());
        hide();
    });
}

void LibMainForm::prnbutt_Click() {
    handled("prnbutt_Click", windows_.kind.browserModule, [&] {
        QStringList values;
        for (const QLabel* detail : std::as_const(details))
            values << detail->text();
        const QStringList sheet = windows_.kind.file == Catalogues::FileKind::Population
                                      ? InfoSheet::populationSheet(values)
                                      : InfoSheet::windSheet(values);
        const auto job = newPrintJob(controller()->printer());
        if (!job) return;
        if (!InfoSheet::printSheet(*job, sheet))
            throw RuntimeError(ErrNo::PrinterError, QStringLiteral("Printer error"));
    });
}

void LibMainForm::HelpButt_Click() {
    handled("HelpButt_Click", windows_.kind.browserModule, [&] {
        if (HelpForm* help = controller()->LoadHelpForm()) {
            help->PassedDataText->setText(ProgDir + windows_.kind.helpFile);
            help->setWindowTitle(windows_.kind.helpCaption);
        }
    });
}

void LibMainForm::exitButt_Click() {
    handled("exitButt_Click", windows_.kind.browserModule, [&] { hide(); });
}

// The extraction window takes the entry as it is now; a later row change does not alter it.
void LibMainForm::okbutt_Click() {
    handled("okbutt_Click", windows_.kind.browserModule, [&] {
        LibFileName = cell(0);
        LibExtractName = cell(0);
        LibExtractDesc = cell(1);
        const LibraryCatalogue::Extracted entry{cell(0), cell(windows_.kind.descriptionColumn),
                                                cell(windows_.kind.censusColumn)};
        hide();
        if (LibSetDirForm* extraction = windows_.loadSetDirForm(*controller()))
            extraction->extract(entry);
    });
}

LibPopMAINForm::LibPopMAINForm(QWidget* parent) : LibMainForm(populationWindows(), parent) {
    setObjectName(QStringLiteral("LibPopMAINForm"));
}

LibWindMAINForm::LibWindMAINForm(QWidget* parent) : LibMainForm(windWindows(), parent) {
    setObjectName(QStringLiteral("LibWindMAINForm"));
}
