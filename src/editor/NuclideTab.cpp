#include "editor/NuclideTab.h"

#include "database/DE.h"
#include "datasets/PassOver.h"
#include "editor/DataInfoForm.h"
#include "editor/EditorControls.h"
#include "editor/EditorGlobals.h"
#include "editor/NuclideList.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/HelpTopics.h"
#include "frame/Icons.h"
#include "frame/RecordsetModel.h"
#include "runtime/RuntimeError.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>

using namespace EditorControls;

namespace {

constexpr const char* Module = "DataInfoForm";

// Columns of the NUCLIDE table as the grid shows them.
constexpr int FirstRateColumn = 1; // REL1; REL2 to REL6 follow
constexpr int ChainColumn = 8;
constexpr int RecIDColumn = 9;

// Help topics of the name column and the first three rate columns.
constexpr int FirstColumnTopic = 13001;

// Only the rate column shown (`rateColumn()`) edits in place; nuclides and their other values
// come through the dialog.
class NuclideGridModel : public RecordsetModel {
public:
    NuclideGridModel(Recordset& rows, std::function<int()> rateColumn, QObject* parent)
        : RecordsetModel(rows, parent), rateColumn_(std::move(rateColumn)) {}

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const Qt::ItemFlags f = RecordsetModel::flags(index);
        return index.column() == rateColumn_() ? f : f & ~Qt::ItemIsEditable;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const QStringList captions = {QStringLiteral("Nuclide"),
                                             QStringLiteral("Rel. Rate (Ci/yr)"),
                                             QStringLiteral("Rel. Rate (Ci/yr)"),
                                             QStringLiteral("Rel. Rate (Ci/yr)"),
                                             QStringLiteral("Rel. Rate (Ci/yr)"),
                                             QStringLiteral("Rel. Rate (Ci/yr)"),
                                             QStringLiteral("Rel. Rate (Ci/yr)"),
                                             QStringLiteral("SIZE"),
                                             QStringLiteral("CHAIN"),
                                             QStringLiteral("RecID"),
                                             QStringLiteral("Type"),
                                             QStringLiteral("Chem. FORM")};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < captions.size())
            return captions[section];
        return RecordsetModel::headerData(section, orientation, role);
    }

private:
    std::function<int()> rateColumn_;
};

} // namespace

NuclideTab::NuclideTab(DataInfoForm& editor)
    : NumRadLabel(label(QStringLiteral("Number of Radionuclides:"))), RadTab(new QTabBar),
      NuclideGridCaption(label(QStringLiteral("Radionuclide Data For Source 1"))),
      NuclideGrid(new QTableView), frameNuclide(new QGroupBox(QStringLiteral("Modify Nuclides"))),
      cmdAddNuclide(button("cmdAddNuclide", QStringLiteral("Add Nuclide"))),
      cmdEditNuclide(button("cmdEditNuclide", QStringLiteral("Edit Nuclide"))),
      DeleteNuclideBut(button("DeleteNuclideBut", QStringLiteral("Delete Nuclide"))),
      txtDataStep(textBox("txtDataStep", QStringLiteral("1"))),
      frameLimitNuclides(new QGroupBox(QStringLiteral("Limit Chain"))),
      chkLimitNuclides(new QCheckBox(QStringLiteral("Set Length"))),
      txtLength(textBox("txtLength", QStringLiteral("5"))),
      cmdSaveClose(button("cmdSaveClose", QStringLiteral("Save and Close"))), editor_(editor) {
    NumRadLabel->setObjectName(QStringLiteral("NumRadLabel"));
    NumRadLabel->setStyleSheet(QStringLiteral("color: blue;"));
    RadTab->setObjectName(QStringLiteral("RadTab"));
    for (const char* caption : {"- 1 -", " 2 ", " 3 ", " 4 ", " 5 ", " 6 "})
        RadTab->addTab(QLatin1String(caption));
    RadTab->setExpanding(false);
    NuclideGridCaption->setObjectName(QStringLiteral("NuclideGridCaption"));
    NuclideGridCaption->setAlignment(Qt::AlignHCenter);
    NuclideGrid->setObjectName(QStringLiteral("NuclideGrid"));
    // Tab leaves the grid for the next control.
    NuclideGrid->setTabKeyNavigation(false);
    NuclideGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click opens the row in the dialog; typing edits a rate in place.
    NuclideGrid->setEditTriggers(QAbstractItemView::AnyKeyPressed |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::SelectedClicked);
    NuclideGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    frameNuclide->setObjectName(QStringLiteral("frameNuclide"));
    frameLimitNuclides->setObjectName(QStringLiteral("frameLimitNuclides"));
    chkLimitNuclides->setObjectName(QStringLiteral("chkLimitNuclides"));
    chkLimitNuclides->setChecked(true);
    cmdSaveClose->setIcon(toolbarIcon(QStringLiteral("Button_Save")));
    cmdEditNuclide->setEnabled(false);
    DeleteNuclideBut->setEnabled(false);

    auto* modify = new QVBoxLayout(frameNuclide);
    for (QPushButton* b : {cmdAddNuclide, cmdEditNuclide, DeleteNuclideBut})
        modify->addWidget(b);
    auto* limit = new QHBoxLayout(frameLimitNuclides);
    limit->addWidget(chkLimitNuclides);
    limit->addWidget(txtLength);

    auto* side = new QVBoxLayout;
    side->addWidget(frameNuclide);
    side->addWidget(label(QStringLiteral("Time Step Days"), txtDataStep));
    side->addWidget(txtDataStep);
    side->addWidget(frameLimitNuclides);
    side->addStretch();
    side->addWidget(cmdSaveClose);

    auto* list = new QVBoxLayout;
    list->addWidget(NumRadLabel);
    list->addWidget(RadTab);
    list->addWidget(NuclideGridCaption);
    list->addWidget(NuclideGrid, 1);

    auto* sidePanel = new QWidget;
    sidePanel->setLayout(side);
    sidePanel->setFixedWidth(190);
    auto* page = new QHBoxLayout(this);
    page->addLayout(list, 1);
    page->addWidget(sidePanel);

    // The dataset read ticks or clears the box as a click would.
    connect(chkLimitNuclides, &QCheckBox::toggled, this, &NuclideTab::chkLimitNuclides_Click);
    connect(RadTab, &QTabBar::currentChanged, this, &NuclideTab::RadTab_Click);
    connect(cmdAddNuclide, &QPushButton::clicked, this, &NuclideTab::cmdAddNuclide_Click);
    connect(cmdEditNuclide, &QPushButton::clicked, this,
            [this] { editCurrentRow("cmdEditNuclide_Click"); });
    connect(NuclideGrid, &QTableView::doubleClicked, this,
            [this] { editCurrentRow("NuclideGrid_DblClick"); });
    // A click on the row that is current already chooses it as well.
    connect(NuclideGrid, &QTableView::clicked, this, &NuclideTab::updateNucRadLabel);
    connect(DeleteNuclideBut, &QPushButton::clicked, this, &NuclideTab::DeleteNuclideBut_Click);
}

void NuclideTab::showSources(int count) {
    if (RadTab->currentIndex() >= std::max(count, 1)) RadTab->setCurrentIndex(0);
    for (int i = 1; i < 6; ++i)
        RadTab->setTabVisible(i, count > i);
}

void NuclideTab::bindGrid(Recordset& nuclides) {
    if (NuclideGrid->model()) return;
    auto* model = new NuclideGridModel(
        nuclides, [this] { return FirstRateColumn + source(); }, NuclideGrid);
    NuclideGrid->setModel(model);
    model->followCurrent(NuclideGrid->selectionModel());
    connect(NuclideGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NuclideTab::NuclideGrid_RowColChange);
    // A reopened recordset gives the grid its columns anew.
    connect(model, &QAbstractItemModel::modelReset, this, &NuclideTab::showGridColumns);
    showGridColumns();
}

// The rate column of the source tab in front; the chain number and record number stay hidden.
void NuclideTab::showGridColumns() {
    for (int i = 0; i < 6; ++i)
        NuclideGrid->setColumnHidden(FirstRateColumn + i, i != source());
    NuclideGrid->setColumnHidden(ChainColumn, true);
    NuclideGrid->setColumnHidden(RecIDColumn, true);
}

void NuclideTab::chkLimitNuclides_Click() {
    handled("chkLimitNuclides_Click", Module,
            [&] { txtLength->setEnabled(chkLimitNuclides->isChecked()); });
}

int NuclideTab::source() const {
    return sourceShown_;
}

Controller& NuclideTab::controller() const {
    if (!editor_.controller())
        throw RuntimeError(ErrNo::ObjectRequired, QStringLiteral("Object required"));
    return *editor_.controller();
}

frmNuclideEntry& NuclideTab::nuclideDialog() {
    if (!m_frmNuclideEntry) m_frmNuclideEntry = controller().LoadFrmNuclideEntry(false);
    if (!m_frmNuclideEntry)
        throw RuntimeError(ErrNo::ObjectRequired, QStringLiteral("Object required"));
    return *m_frmNuclideEntry;
}

void NuclideTab::enableList(bool enabled) {
    for (QWidget* control :
         QList<QWidget*>{NuclideGrid, cmdAddNuclide, cmdEditNuclide, DeleteNuclideBut})
        control->setEnabled(enabled);
}

void NuclideTab::cmdAddNuclide_Click() {
    handled("cmdAddNuclide_Click", Module, [&] {
        frmNuclideEntry& dialog = nuclideDialog();
        enableList(false);
        dialog.ControlFormAdd(this);
        editor_.takeBackFocus(NuclideGrid);
    });
}

// The row is read before the list is disabled, so a row that cannot be read leaves the tab as
// it was.
void NuclideTab::editCurrentRow(const char* procedure) {
    handled(procedure, Module, [&] {
        const Recordset& rows = editor_.de().rsNuclide;
        if (rows.bof() && rows.eof()) return;
        const NuclideList::Entry row = NuclideList::currentRow(editor_.de(), source());
        frmNuclideEntry& dialog = nuclideDialog();
        enableList(false);
        dialog.ControlFormEdit(this, row.nuclide, row.rate, row.size, row.type, row.form);
        editor_.takeBackFocus(NuclideGrid);
    });
}

void NuclideTab::DeleteNuclideBut_Click() {
    handled("DeleteNuclideBut_Click", Module, [&] {
        if (!NuclideList::DeleteNuclide(editor_.de())) return;
        resetNucGrid(editor_, controller());
        updateNucRadLabel();
    });
}

// The grid shows the rates of the source now in front; the captions name it.
void NuclideTab::RadTab_Click(int index) {
    handled("RadTab_Click", Module, [&] {
        if (index < 0) return;
        const int previous = sourceShown_;
        sourceShown_ = index;
        RadTab->setTabText(previous, QStringLiteral(" %1 ").arg(previous + 1));
        RadTab->setTabText(index, QStringLiteral("- %1 -").arg(index + 1));
        showGridColumns();
        // A cell of the rate column now hidden gives the focus to the rate shown.
        const QModelIndex current = NuclideGrid->currentIndex();
        if (current.isValid() && current.column() == FirstRateColumn + previous)
            NuclideGrid->setCurrentIndex(current.siblingAtColumn(FirstRateColumn + index));
        NuclideGridCaption->setText(NuclideGridCaption->text().chopped(2) + QLatin1Char(' ') +
                                    QString::number(index + 1));
    });
}

void NuclideTab::NuclideGrid_RowColChange(const QModelIndex& current) {
    handled("NuclideGrid_RowColChange", Module, [&] {
        const int column = current.column();
        if (column >= 0 && column <= 3)
            HelpTopics::setHelpTopic(NuclideGrid, FirstColumnTopic + column);
        updateNucRadLabel();
    });
}

// Every step that fails is passed over.
void NuclideTab::updateNucRadLabel() {
    passOverFailure([&] {
        const int rows = editor_.de().rsNuclide.recordCount();
        NumRadLabel->setText(NuclideList::countCaption(rows));
        const QModelIndex current = NuclideGrid->currentIndex();
        const bool named = rows > 0 && current.isValid() &&
                           !current.siblingAtColumn(0).data().toString().isEmpty();
        cmdEditNuclide->setEnabled(named);
        DeleteNuclideBut->setEnabled(named);
    });
}

void NuclideTab::showFirstRow() {
    const QAbstractItemModel* rows = NuclideGrid->model();
    if (rows && rows->rowCount() > 0) NuclideGrid->setCurrentIndex(rows->index(0, 0));
    updateNucRadLabel();
}

void NuclideTab::AddNuclide(const QString& sInNuclide, const QString& insize,
                            const QString& inReleaseRate, bool bClose, const QString& inType,
                            const QString& inCForm) {
    handled("addNuclide", Module, [&] {
        if (!NuclideList::AddNuclide(editor_.de(), editor_,
                                     {sInNuclide, insize, inReleaseRate, inType, inCForm},
                                     source()))
            return;
        resetNucGrid(editor_, controller());
        if (bClose) AddEditCancelCallback();
    });
}

void NuclideTab::EditNuclideCallback(const QString& inRate, const QString& insize,
                                     const QString& inType, const QString& inCForm) {
    handled("EditNuclideCallback", Module, [&] {
        NuclideList::EditNuclide(editor_.de(), {QString(), insize, inRate, inType, inCForm},
                                 source());
        AddEditCancelCallback();
    });
}

void NuclideTab::AddEditCancelCallback() {
    handled("AddEditCancelCallback", Module, [&] {
        NuclideGrid->setEnabled(true);
        cmdAddNuclide->setEnabled(true);
        cmdEditNuclide->setEnabled(false);
        DeleteNuclideBut->setEnabled(false);
        m_frmNuclideEntry = nullptr;
    });
}
