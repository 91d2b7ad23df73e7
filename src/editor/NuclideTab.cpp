#include "editor/NuclideTab.h"

#include "editor/EditorControls.h"
#include "frame/ErrorLog.h"
#include "frame/Icons.h"
#include "frame/RecordsetModel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

using namespace EditorControls;

namespace {

constexpr const char* Module = "DataInfoForm";

// Columns of the NUCLIDE table as the grid shows them.
constexpr int FirstRateColumn = 1; // REL1; REL2 to REL6 follow
constexpr int ChainColumn = 8;
constexpr int RecIDColumn = 9;

class NuclideGridModel : public RecordsetModel {
public:
    using RecordsetModel::RecordsetModel;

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
};

} // namespace

NuclideTab::NuclideTab()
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
      cmdSaveClose(button("cmdSaveClose", QStringLiteral("Save and Close"))) {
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
    NuclideGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    frameNuclide->setObjectName(QStringLiteral("frameNuclide"));
    frameLimitNuclides->setObjectName(QStringLiteral("frameLimitNuclides"));
    chkLimitNuclides->setObjectName(QStringLiteral("chkLimitNuclides"));
    chkLimitNuclides->setChecked(true);
    cmdSaveClose->setIcon(toolbarIcon(QStringLiteral("Button_Save")));
    // Adding, editing and deleting nuclides come with the nuclide dialog.
    for (QPushButton* b : {cmdAddNuclide, cmdEditNuclide, DeleteNuclideBut})
        b->setEnabled(false);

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
}

void NuclideTab::showSources(int count) {
    if (RadTab->currentIndex() >= std::max(count, 1)) RadTab->setCurrentIndex(0);
    for (int i = 1; i < 6; ++i)
        RadTab->setTabVisible(i, count > i);
}

void NuclideTab::bindGrid(Recordset& nuclides) {
    if (NuclideGrid->model()) return;
    auto* model = new NuclideGridModel(nuclides, NuclideGrid);
    NuclideGrid->setModel(model);
    model->followCurrent(NuclideGrid->selectionModel());
    // A reopened recordset gives the grid its columns anew.
    connect(model, &QAbstractItemModel::modelReset, this, &NuclideTab::showGridColumns);
    showGridColumns();
}

// The rate column of the source tab in front; the chain number and record number stay hidden.
void NuclideTab::showGridColumns() {
    for (int i = 0; i < 6; ++i)
        NuclideGrid->setColumnHidden(FirstRateColumn + i, i != RadTab->currentIndex());
    NuclideGrid->setColumnHidden(ChainColumn, true);
    NuclideGrid->setColumnHidden(RecIDColumn, true);
}

void NuclideTab::chkLimitNuclides_Click() {
    handled("chkLimitNuclides_Click", Module,
            [&] { txtLength->setEnabled(chkLimitNuclides->isChecked()); });
}
