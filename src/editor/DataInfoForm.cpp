#include "editor/DataInfoForm.h"

#include "database/DE.h"
#include "datasets/ChainLookup.h"
#include "datasets/ChainProgressWindow.h"
#include "datasets/DatasetReader.h"
#include "datasets/DatasetWriter.h"
#include "datasets/PassOver.h"
#include "datasets/SaveData.h"
#include "editor/AgriDataTab.h"
#include "editor/EditorControls.h"
#include "editor/EditorGlobals.h"
#include "editor/FacilityTab.h"
#include "editor/MetDataTab.h"
#include "editor/NuclideTab.h"
#include "editor/RunOptionsTab.h"
#include "editor/SourceDataTab.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Fonts.h"
#include "frame/Global.h"
#include "frame/HelpTopics.h"
#include "runtime/PathCase.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace EditorControls;

namespace {

constexpr const char* Module = "DataInfoForm";

// Help topics of the tabs: 8000 for "Facility Data", 1000 more for each following tab.
constexpr int FirstTabTopic = 8000;

// A file `name` + `extension` of `folder`; an empty name names none.
bool isFileOf(const QString& folder, const QString& name, const QString& extension) {
    return !name.isEmpty() && QFileInfo(rt::resolveCase(folder + name + extension)).isFile();
}

bool isFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(rt::resolveCase(path)).isFile();
}

// Hands what the open cell editor of each grid of `window` holds to the grid's table and closes
// the cell editor, as leaving the cell does. A save started from the toolbar or a menu takes no
// focus from the cell, so nothing else would.
void commitCellEdits(QWidget& window) {
    for (QAbstractItemView* grid : window.findChildren<QAbstractItemView*>()) {
        const QModelIndex cell = grid->currentIndex();
        QWidget* open = cell.isValid() ? grid->indexWidget(cell) : nullptr;
        if (!open) continue;
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(cell);
        emit delegate->commitData(open);
        emit delegate->closeEditor(open, QAbstractItemDelegate::NoHint);
    }
}

} // namespace

DataInfoForm::DataInfoForm(QWidget* parent)
    : ChildForm(parent), DatasetTab(new QTabWidget),
      ILocText(textBox("ILocText", QStringLiteral("0"))),
      JLocText(textBox("JLocText", QStringLiteral("0"))),
      SourceText(textBox("SourceText", QStringLiteral("Urban"))), facility(new FacilityTab(*this)),
      runOptions(new RunOptionsTab(*this)), metData(new MetDataTab(*this)),
      sourceData(new SourceDataTab(*this)), agriData(new AgriDataTab(*this)),
      nuclides(new NuclideTab(*this)) {
    setObjectName(QStringLiteral("DataInfoForm"));
    setDialogFrame();

    auto* contents = new QWidget;
    contents->setFont(classicFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    DatasetTab->setObjectName(QStringLiteral("DatasetTab"));
    DatasetTab->addTab(facility, QStringLiteral("Facility Data"));
    DatasetTab->addTab(runOptions, QStringLiteral("Run Options"));
    DatasetTab->addTab(metData, QStringLiteral("Met Data"));
    DatasetTab->addTab(sourceData, QStringLiteral("Source Data"));
    DatasetTab->addTab(agriData, QStringLiteral("Agri. Data"));
    DatasetTab->addTab(nuclides, QStringLiteral("Nuclide Data"));
    HelpTopics::setHelpTopic(DatasetTab, FirstTabTopic);
    // The six captions fit side by side in the window's width.
    QFont captions = DatasetTab->tabBar()->font();
    captions.setBold(false);
    DatasetTab->tabBar()->setFont(captions);
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(DatasetTab);
    for (QLineEdit* hidden : {ILocText, JLocText, SourceText}) {
        layout->addWidget(hidden);
        hidden->hide();
    }
    // 9645 x 5940 twips.
    setFixedContents(contents, QSize(twips(9645), twips(5940)));

    connect(DatasetTab, &QTabWidget::currentChanged, this, &DataInfoForm::DatasetTab_Click);
    connect(SourceText, &QLineEdit::textChanged, agriData, &AgriDataTab::SourceText_Change);
    connect(nuclides->cmdSaveClose, &QPushButton::clicked, this, [this] {
        if (controller()) controller()->menuSaveAndClose_Click();
    });

    buildTabOrder();
    watchInput(contents);
}

void DataInfoForm::ShowForm(Controller* inController) {
    handled("ShowForm", Module, [&] {
        showWith(inController);
        // A failed read has dropped the editor; it stays hidden until it is released.
        if (readFailed_) hide();
    });
}

DE& DataInfoForm::de() const {
    return dataAccess();
}

DatasetComments DataInfoForm::comments() const {
    return {facility->Comm1Text->text(), facility->Comm2Text->text()};
}

void DataInfoForm::setComments(const DatasetComments& comments) {
    facility->Comm1Text->setText(comments.Comm1Text);
    facility->Comm2Text->setText(comments.Comm2Text);
}

void DataInfoForm::Form_Load() {
    handled("Form_Load", Module, [&] {
        move(twips(200), twips(200));
        DE& data = de();
        for (void (DE::*reopen)() : {&DE::SRCCOUNT, &DE::AGRIDATA, &DE::AGRISRC, &DE::YEAR,
                                     &DE::POINTER, &DE::NUC_CLAS, &DE::NUC_SIZE})
            passOverFailure([&] { (data.*reopen)(); });
        fillList(facility->StateCombo, data.rsAGRIDATA, QStringLiteral("STATE"));
        fillList(facility->YearCombo, data.rsYEAR, QStringLiteral("YEAR"));
        fillList(sourceData->SrcCntCombo, data.rsSRCCOUNT, QStringLiteral("SRCCOUNT"));

        // The urban option names its scenario; the fractions come even when the name was
        // "Urban" already.
        agriData->UrbanRadBut->setChecked(true);
        agriData->SourceText_Change();

        if (!readDataset()) {
            // The reader has said why; no editor stays open on a dataset it could not read.
            readFailed_ = true;
            passOverFailure([&] { data.clearNuclideTable(); });
            controller()->AbortLoad();
            controller()->ResetMenu2();
            return;
        }
        // Read before the grid is bound: reading moves through the working table.
        const QList<NuclideRow> nuclidesRead = readNuclideTable(data);
        resetNucGrid(*this, *controller());
        nuclides->showFirstRow();
        controller()->ResetMenu1();
        nuclides->DeleteNuclideBut->setEnabled(false);
        nuclides->cmdEditNuclide->setEnabled(false);
        nuclides->NuclideGridCaption->setText(
            QStringLiteral("Radionuclide Data For Source ") +
            QString::number(nuclides->RadTab->currentIndex() + 1));
        ClearMissingFileSelections();
        DatasetTab->setCurrentIndex(0);
        asInFile_ = controlValues();
        asInFile_.Nuclides = nuclidesRead;
    });
}

// The caption and the file lists, then the file's values into the controls.
bool DataInfoForm::readDataset() {
    showDatasetName();
    loadWindCombo(metData->FileCombo, true, *controller());
    loadPopCombo(runOptions->File2Combo, true, *controller());
    DatasetValues read = controlValues();
    if (!LoadDataInfo(read, de())) return false;
    copyIn(read);
    return true;
}

void DataInfoForm::showDatasetName() {
    setWindowTitle(QStringLiteral("Dataset Name :") + DatasetName);
}

void DataInfoForm::takeNewName() {
    showDatasetName();
    shared_.LastRunDate.clear();
}

bool DataInfoForm::SaveDataInfo(const QString& infile) {
    // The chains' progress window, or a check's message, leaves the editor inactive, and reading
    // and reopening the nuclide table puts the grid on its first row.
    const QPointer<QWidget> before = lastFocus_;
    QTableView* grid = nuclides->NuclideGrid;
    const int row = grid->currentIndex().row();
    const int column = grid->currentIndex().column();
    QPointer<QWidget> refused;
    const auto focusBack = qScopeGuard([&] {
        if (refused != grid && grid->model() && row >= 0 && row < grid->model()->rowCount())
            grid->setCurrentIndex(grid->model()->index(row, column));
        if (refused) {
            takeBackFocus(refused);
            return;
        }
        if (before) showPageOf(before);
        takeBackFocus(before);
    });
    return handled("SaveDataInfo", Module, [&] {
        commitCellEdits(*this);
        DatasetValues dataset = values();
        DecayChainLookup lookup;
        ChainProgressWindow progress(controller()->LoadDlgProgress());
        SaveOutcome outcome;
        {
            // The checks' tidying stays, also when the save fails after them.
            const auto tidied = qScopeGuard([&] { copyTidiedTexts(dataset); });
            outcome = SaveData(infile, dataset, de(), lookup, progress);
        }
        if (outcome.refusal) refused = focusOn(*outcome.refusal);
        if (outcome.written) {
            shared_.DatasetSaveDate = dataset.DatasetSaveDate;
            resetNucGrid(*this, *controller());
            asInFile_ = values();
        }
        return outcome.saved;
    });
}

// Opening a dataset changes nothing, so closing it at once asks nothing; only an edit does. When
// the values cannot be read the question is asked, so no edit is dropped unasked.
bool DataInfoForm::hasUnsavedChanges() {
    return !handled("hasUnsavedChanges", Module, [&] {
        commitCellEdits(*this);
        return values() == asInFile_;
    });
}

// The field of a refused value takes the focus, which brings its page forward; a refused
// release rate puts the grid on its nuclide's row. Returns the field; nullptr when the failure
// names none.
QWidget* DataInfoForm::focusOn(const DatasetCheckFailure& failure) {
    auto* field = failure.field.isEmpty() ? nullptr : findChild<QWidget*>(failure.field);
    if (!field) return nullptr;
    QTableView* grid = nuclides->NuclideGrid;
    if (field == grid && grid->model() && failure.nuclideRow >= 0) {
        const QModelIndex current = grid->currentIndex();
        grid->setCurrentIndex(
            grid->model()->index(failure.nuclideRow, current.isValid() ? current.column() : 0));
    }
    field->setFocus();
    if (failure.page >= 0) DatasetTab->setCurrentIndex(failure.page);
    return field;
}

DatasetValues DataInfoForm::values() {
    DatasetValues dataset = controlValues();
    dataset.Nuclides = readNuclideTable(de());
    return dataset;
}

void DataInfoForm::selectFirstTab() {
    const QScopedValueRollback<bool> selecting(selectingFirstTab_, true);
    DatasetTab->setCurrentIndex(0);
}

void DataInfoForm::DatasetTab_Click(int index) {
    handled("DatasetTab_Click", Module,
            [&] { HelpTopics::setHelpTopic(DatasetTab, FirstTabTopic + 1000 * index); });
}

int DataInfoForm::pageIndexOf(const QWidget* control) const {
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (const int index = DatasetTab->indexOf(const_cast<QWidget*>(w)); index >= 0)
            return index;
    return -1;
}

void DataInfoForm::showPageOf(const QWidget* control) {
    if (const int index = pageIndexOf(control); index >= 0) DatasetTab->setCurrentIndex(index);
}

// Wind and population choices whose files are gone are emptied.
void DataInfoForm::ClearMissingFileSelections() {
    QComboBox* population = runOptions->File2Combo;
    if (!isFileOf(PopFilesDir, population->currentText(), QStringLiteral(".pop")))
        population->setEditText(QString());
    QComboBox* wind = metData->FileCombo;
    if (!isFileOf(WndFilesDir, wind->currentText(), QStringLiteral(".wnd")))
        wind->setEditText(QString());
    for (QLabel* path : {metData->FileLabel, runOptions->File2Label})
        if (!isFile(path->text())) path->clear();
}

void DataInfoForm::closeEvent(QCloseEvent* event) {
    event->ignore();
}
