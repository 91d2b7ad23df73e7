#include "star/NewStarScan2Form.h"

#include "database/DE.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Fonts.h"
#include "runtime/Numbers.h"
#include "star/DesignedGridModel.h"
#include "star/DisplayFile.h"
#include "star/NewStarCalcInfoForm.h"
#include "star/PickerLists.h"
#include "star/StarHelp.h"
#include "star/StarRefusals.h"
#include "star/core/NewStarGlobal.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr const char* Module = "NewStarScan2Form";
constexpr int GridColumns = 99;

} // namespace

NewStarScan2Form::NewStarScan2Form(QWidget* parent)
    : ChildForm(parent), DataGrid(new QTableView), FinishedLabel(new QLabel) {
    setObjectName(QStringLiteral("NewStarScan2Form"));
    setWindowTitle(QStringLiteral("Select Column For Values"));
    setDialogFrame();

    auto* contents = new QWidget;
    contents->setFont(classicFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    auto* Label1 = new QLabel(QStringLiteral("Chose the column that defines the parameter"));
    Label1->setObjectName(QStringLiteral("Label1"));
    DataGrid->setObjectName(QStringLiteral("DataGrid"));
    DataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FinishedLabel->setObjectName(QStringLiteral("FinishedLabel"));
    FinishedLabel->setWordWrap(true);
    FinishedLabel->setFrameShape(QFrame::Panel);
    FinishedLabel->setFrameShadow(QFrame::Sunken);
    FinishedLabel->setMinimumHeight(twips(600));
    FinishedLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* optionRow = new QHBoxLayout;
    for (const PickerOption& option : PickerOptions) {
        if (!inPicker(option, false)) continue;
        auto* button = new QRadioButton; // captioned by the set-up
        button->setObjectName(QLatin1String(option.objectName));
        options_ << button;
        optionRow->addWidget(button);
    }
    optionRow->addStretch();
    // Only the year saves when chosen; the others wait for "Save Columns".
    connect(options_.first(), &QRadioButton::toggled, this, [this](bool on) {
        if (on) handled("Yearopt_Click", Module, [&] { SaveButt_Click(); });
    });

    auto* HelpButt = new QPushButton(QStringLiteral("Help"));
    HelpButt->setObjectName(QStringLiteral("HelpButt"));
    auto* Savebutt = new QPushButton(QStringLiteral("Save Columns"));
    Savebutt->setObjectName(QStringLiteral("Savebutt"));
    auto* exitButt = new QPushButton(QStringLiteral("Exit"));
    exitButt->setObjectName(QStringLiteral("exitButt"));
    connect(HelpButt, &QPushButton::clicked, this, &NewStarScan2Form::HelpButt_Click);
    connect(Savebutt, &QPushButton::clicked, this, &NewStarScan2Form::SaveButt_Click);
    connect(exitButt, &QPushButton::clicked, this, &NewStarScan2Form::exitButt_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HelpButt);
    buttons->addStretch();
    buttons->addWidget(Savebutt);
    buttons->addWidget(exitButt);

    auto* layout = new QVBoxLayout(contents);
    layout->addWidget(Label1);
    layout->addWidget(DataGrid, 1);
    layout->addWidget(FinishedLabel);
    layout->addLayout(optionRow);
    layout->addLayout(buttons);
    setFixedContents(contents, QSize(twips(9600), twips(5400)));
}

void NewStarScan2Form::ShowForm(Controller* inController) {
    handled("ShowForm", Module, [&] {
        setUp();
        showWith(inController);
        watchActivation();
    });
}

void NewStarScan2Form::setUp() {
    move(twips(200), twips(200));
    qsizetype i = 0;
    for (const PickerOption& option : PickerOptions) {
        if (!inPicker(option, false)) continue;
        options_[i]->setText(optionCaption(option, NewStar.MetMethod));
        if (option.param == Param::DeltaT)
            options_[i]->setVisible(NewStar.MetMethod == SolarRadiation);
        ++i;
    }
    FinishedLabel->setText(savedList(NewStar, false));
}

// The grid is filled when the window becomes the active one after another window of the frame
// (its first showing included), not when the frame itself comes back from a dialog.
void NewStarScan2Form::watchActivation() {
    QMdiArea* area = mdiArea();
    if (!area) return;
    connect(area, &QMdiArea::subWindowActivated, this, &NewStarScan2Form::subWindowActivated,
            Qt::UniqueConnection);
    // The first showing activated the window before it was watched.
    if (area->activeSubWindow() == this) subWindowActivated(this);
}

// The frame announces activations while this window's own frame is being taken down, after this
// part of it is gone: stop listening first.
NewStarScan2Form::~NewStarScan2Form() {
    if (QMdiArea* area = mdiArea()) disconnect(area, nullptr, this, nullptr);
}

void NewStarScan2Form::subWindowActivated(QMdiSubWindow* window) {
    if (!window) return;
    const bool cameBack = window == this && lastActive_ != this;
    lastActive_ = window;
    if (cameBack) Form_Activate();
}

void NewStarScan2Form::Form_Activate() {
    handled("Form_Activate", Module, [&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto normalCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        if (NewStar.NumFields > GridColumns) NewStar.NumFields = GridColumns;
        const int numFields = NewStar.NumFields;

        QList<QStringList> lines;
        for (const QString& line : firstLines(NewStar.MetFileName, 4))
            lines << splitFields(line, NewStar.Delimiter, numFields);

        DE& de = dataAccess();
        de.batch([&] {
            de.clearDataGrid();
            try {
                de.rsDataGrid.close();
            } catch (const RuntimeError&) {
                // Not open yet.
            }
            de.DataGrid();
            if (!model_) {
                model_ = new DesignedGridModel(de.rsDataGrid, this);
                for (int k = 1; k <= GridColumns; ++k) {
                    model_->setCaption(k - 1, QStringLiteral("Field ") + rt::Str(k));
                    model_->setAlignment(k - 1, Qt::AlignRight);
                }
                DataGrid->setModel(model_);
            }
            Recordset& rs = de.rsDataGrid;
            for (const QStringList& fields : lines) {
                rs.addNew();
                for (int k = 1; k <= numFields; ++k) {
                    const QString field = fields.value(k - 1);
                    rs.setValue(QStringLiteral("f") + QString::number(k),
                                field.isEmpty() ? QVariant() : QVariant(field));
                }
            }
            rs.update();
        });
        for (int column = 0; column < GridColumns; ++column) {
            DataGrid->setColumnHidden(column, column >= numFields);
            DataGrid->setColumnWidth(column, twips(1000));
        }
    });
}

// The column whose header was selected, else the current cell's; -1 when there is none.
int NewStarScan2Form::chosenColumn() const {
    const QModelIndexList columns = DataGrid->selectionModel()
                                        ? DataGrid->selectionModel()->selectedColumns()
                                        : QModelIndexList();
    if (!columns.isEmpty()) return columns.first().column();
    return DataGrid->currentIndex().isValid() ? DataGrid->currentIndex().column() : -1;
}

void NewStarScan2Form::SaveButt_Click() {
    handled("SaveButt_Click", Module, [&] {
        if (chosenColumn() < 0 && model_) DataGrid->setCurrentIndex(model_->index(0, 0));
        const int column = chosenColumn();
        if (column < 0) return refuse({QStringLiteral("Values not saved no column selected")});
        qsizetype i = 0;
        for (const PickerOption& option : PickerOptions) {
            if (!inPicker(option, false)) continue;
            if (!options_[i++]->isChecked()) continue;
            FinishedLabel->setText(
                savePlace(FinishedLabel->text(), option, NewStar, column + 1, std::nullopt));
            return;
        }
        refuse({QStringLiteral("Values not saved no parameter selected")});
    });
}

void NewStarScan2Form::exitButt_Click() {
    handled("exitButt_Click", Module, [&] {
        hide();
        NewStarCalcInfoForm* hourly = controller()->LoadNewStarCalcInfoForm();
        if (!hourly) return;
        for (const PickerOption& option : PickerOptions) {
            const qint16 field = NewStar.FieldColumns[size_t(startEntry(option.param))];
            if (inPicker(option, false) && field != -1)
                hourly->startBox(option.param)->setText(QString::number(field));
        }
    });
}

void NewStarScan2Form::HelpButt_Click() {
    handled("HelpButt_Click", Module,
            [&] { Print_Help(*controller(), QStringLiteral("Delimited")); });
}
