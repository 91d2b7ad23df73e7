#pragma once

#include "datasets/ChainLookup.h"
#include "datasets/DatasetValues.h"
#include "frame/ChildForm.h"
#include "frame/DatasetEditor.h"

#include <QList>
#include <QPointer>

class AgriDataTab;
class DE;
struct DatasetCheckFailure;
class FacilityTab;
class MetDataTab;
class NuclideTab;
class QLineEdit;
class QTabWidget;
class RunOptionsTab;
class SourceDataTab;

// The dataset editor: the open dataset's fields on six tabs and the working nuclide list. The
// registry creates it when a dataset is opened or created; its load reads the dataset file into
// the controls, and Save writes them back. Only the registry closes it.
//
// The tabs' controls are reached through the tab members (`metData->AnnPrecText`); every
// control carries its name as its object name. The shared dataset values (the state code, the
// plume type, the heights, diameters and plume values last read) live in shared().
//
// The editor is the decay-chain lookup of its nuclide list and of the chain expansion at save:
// CheckNuclideChain keeps the branching fractions of the chain looked up last for
// GetBranchingCoeff.
class DataInfoForm : public ChildForm, public DatasetEditor, public DecayChainLookup {
    Q_OBJECT

public:
    explicit DataInfoForm(QWidget* parent = nullptr);

    // Keeps the controller and shows the editor; the first showing reads the dataset.
    void ShowForm(Controller* inController) override;
    // Checks and writes the dataset to `infile`; false when it was not written. A value still
    // in a grid's cell editor is stored first, whatever started the save. However it ends, the
    // editor is the frame's active window again, the focus on the field a check refused or back
    // on the control the user left, with its page in front, and the nuclide grid on its cell.
    bool SaveDataInfo(const QString& infile) override;
    bool hasUnsavedChanges() override;
    // The control the user left stays the one a save gives the focus back to.
    void selectFirstTab() override;
    void takeNewName() override;
    void showDatasetName() override;
    DatasetComments comments() const override;
    void setComments(const DatasetComments& comments) override;

    // What the editor holds: every control, the shared values and the working nuclide table.
    DatasetValues values();
    DatasetValues& shared() { return shared_; }
    // True while the read dataset is put into the controls: the handlers that run then must
    // not take the boxes' texts for typed values.
    bool copyingIn() const { return copyingIn_; }

    // The data-access object of the controller.
    DE& de() const;

    // Brings the page that holds `control` to the front; nothing for a control outside the
    // pages.
    void showPageOf(const QWidget* control);

    QTabWidget* const DatasetTab;
    QLineEdit* const ILocText;
    QLineEdit* const JLocText;
    QLineEdit* const SourceText;

    FacilityTab* const facility;     // tab 0
    RunOptionsTab* const runOptions; // tab 1
    MetDataTab* const metData;       // tab 2
    SourceDataTab* const sourceData; // tab 3
    AgriDataTab* const agriData;     // tab 4
    NuclideTab* const nuclides;      // tab 5

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // The frame offers no close; the registry releases the editor.
    void closeEvent(QCloseEvent* event) override;

private:
    void DatasetTab_Click(int index);
    bool readDataset();
    DatasetValues controlValues() const;
    void copyIn(const DatasetValues& read);
    void copyTidiedTexts(const DatasetValues& checked);
    QWidget* focusOn(const DatasetCheckFailure& failure);
    void ClearMissingFileSelections();
    int pageIndexOf(const QWidget* control) const;

    // Keyboard (DataInfoKeyboard.cpp).
    void buildTabOrder();
    void watchInput(QObject* object);
    bool filterTyping(QWidget* target, QEvent* event);
    QString filteredText(QWidget* target, const QString& typed);
    QWidget* controlOf(QWidget* widget) const;
    bool skippedInTabOrder(QWidget* control, bool next) const;

    DatasetValues shared_;
    // What the dataset file holds: the editor's values when the dataset was read or last written.
    DatasetValues asInFile_;
    bool copyingIn_ = false;
    bool readFailed_ = false;
    // The control that the user or a check last put the focus on; the first tab put in front
    // by a command leaves it as it was.
    QPointer<QWidget> lastFocus_;
    bool selectingFirstTab_ = false;
    QList<QWidget*> tabOrder_;
};
