#pragma once

#include "frame/FormRegistry.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class DE;
class DatasetEditor;
class EditPopFrm;
class GetPopWndForm;
class HelpForm;
class LibMainForm;
class LibSetDirForm;
class ListMaintForm;
class NamingStep;
class NewStarCalcInfoForm;
class NewStarStarform;
class PreviewForm;
class QAction;
class QMdiArea;
class QMenu;
class QPrinter;
class QToolBar;
class SelectDataForm;
class dlgProgress;
class frmNuclideEntry;

// The main window: the multiple-document frame in which every other window opens. Its menus and
// toolbar start every top-level command; it holds the one reference to each child window (the
// registry), the data-access object and the progress window.
class MainForm : public QMainWindow {
    Q_OBJECT

public:
    // `programFolder` is the folder of the program file; the start-up sequence forms every
    // folder path from it.
    explicit MainForm(const QString& programFolder, QWidget* parent = nullptr);
    ~MainForm() override;

    // The start-up sequence; the program's only entry. Ends by showing the window.
    void MDIForm_Load();

    QMdiArea* mdiArea() const { return mdiArea_; }
    QToolBar* toolbar() const { return TorixTB; }

    // The help page that Help > Contents shows.
    const QString& helpFile() const { return helpFile_; }

    // A menu item by its object name, a toolbar button by its key; RuntimeError for a name that
    // is not there.
    QAction& menuItem(const QString& name) const;
    QAction& toolbarButton(const QString& key) const;

    // The printer the user set up with Print Setup; every printout goes to it.
    QPrinter& printer();

    // The registry. Each child window has one load procedure here, built from the registry's
    // create-once, recreate or create-hidden policy; a failure is logged under the procedure's
    // name and the procedure returns nullptr.
    FormRegistry& registry() { return registry_; }
    // The one data-access object, created at the first call on DataDir.
    DE* LoadData();
    // The same for callers that cannot go on without it: a failure (error 424) when it could not
    // be made, which LoadData has logged.
    DE& dataAccess();
    // The one progress window, created hidden; its user shows and hides it.
    dlgProgress* LoadDlgProgress();
    // The splash (`enableTimer` true) or the About window.
    void LoadIntroForm(bool enableTimer);
    HelpForm* LoadHelpForm();
    // The population file editor, created once.
    void LoadEditPopMainFrm();
    // The population grid window, created anew at every request; nullptr when it failed.
    EditPopFrm* LoadEditPopFrm();
    // The dataset editor, created on the first call for the open dataset and shown again as it
    // was left; nullptr when the new editor could not read the dataset (its reader has said
    // why and the menus are back in the idle state).
    DatasetEditor* LoadDataInfoForm();
    // The location dialog of the maximally exposed individual.
    void LoadMaxIndividual();
    // The Add/Edit Nuclide dialog, created once; with `indisplay` shown modally at once.
    frmNuclideEntry* LoadFrmNuclideEntry(bool indisplay);
    // Drops the dataset editor (when opening a dataset failed); nothing when there is none.
    void AbortLoad();
    // A new dataset chooser. When it has nothing to show, the naming dialog opens in mode "New"
    // instead and the result is nullptr.
    SelectDataForm* LoadSelectDataForm();
    // The dataset naming dialog, created once.
    void LoadNewdataForm();
    // File maintenance, created once.
    QWidget* LoadMaintenForm();
    // The naming step of an archive, restore or rename, created once.
    NamingStep* LoadNewPopWndForm();
    // The population and wind file chooser, created once.
    GetPopWndForm* LoadGetPopWndForm();
    // Catalogue entry descriptions, created once.
    ListMaintForm* LoadListMaintForm();
    // The windows of the population and wind libraries, each created once: the browser, the
    // add window, the extraction window and its folder window.
    LibMainForm* LoadLibPopMainForm();
    LibMainForm* LoadLibWindMAINForm();
    void LoadLibPopAddStaForm();
    void LoadLibWindAddStaForm();
    LibSetDirForm* LoadLibPopSetDirForm();
    LibSetDirForm* LoadLibWindSetDirForm();
    void LoadLibPopGetDirForm();
    void LoadLibWindGetDirForm();
    // Replace a library browser by a new one, which starts in its load state; a failure goes
    // to the caller.
    void RecycleLibPopMainForm();
    void RecycleLibWindMainForm();
    // A new result preview of the open dataset, replacing the one before.
    PreviewForm* LoadPreviewForm();
    // The NCDC windows, each created once: the run set-up window (returned), the add-station
    // dialog and the generator run window.
    NewStarStarform* LoadNewStarStarform();
    void LoadNewStarAddForm();
    void LoadNewStarRunForm();

    // The STAR tool's windows and its report, each created once and shown again as it was left;
    // the hourly data window is also returned (nullptr when it could not be opened).
    void LoadNewStarMAINForm();
    NewStarCalcInfoForm* LoadNewStarCalcInfoForm();
    void LoadNewStarScanForm();
    void LoadNewStarScan2Form();
    void LoadNewStarSpreadForm();
    void LoadNewStarSpreadNCDCForm();
    void LoadNewStarSpreadRpt();
    // The registry's dataset editor without showing it; nullptr while no dataset is open.
    DatasetEditor* openEditor() const;

public slots:
    void NewDataOpt_Click();
    void OpenDataOPt_Click();
    void CloseDataOpt_Click();
    void SaveDataOpt_Click();
    void menuSaveAndClose_Click();
    void SaveAsOpt_Click();
    void PsetupOpt_Click();
    void PreviewOpt_Click();
    void FMainOpt_Click();
    void LMainOPt_Click();
    void CreateOpt_Click();
    void ExitOpt_Click();
    void ExecOpt_Click();
    void PopEdOpt_Click();
    void ScanPopOpt_Click();
    void ScanOpt_Click();
    void PFLOPt_Click();
    void MetDataOpt_Click();
    void STAROpt_Click();
    void ContentsOpt_Click();
    void TOnOffOpt_Click();
    void AboutOpt_Click();
    // Runs the command of the clicked button's menu item; a key of no button does nothing.
    void TorixTB_ButtonClick(QAction* button);

protected:
    // Closing the frame offers the population editor's unsaved changes for saving, as Exit does,
    // and, while a dataset is open, asks whether to save it first, as Close Dataset.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, bool enabled = true);
    void runCommand(const QString& item);

    void runDialogCommand(void (*state)(MainForm&), const std::function<QWidget*()>& open);
    void chooseDataset(const QString& mode);
    void scanFiles(const QString& kind);
    QWidget* shownNamingDialog() const;
    bool saveDataset();
    bool closeDataset();
    void dropEditor();
    bool populationEditorLetsGo();
    void showHelpPage(const QString& page);
    void showHelpForFocus();

    QString programFolder_;
    QMdiArea* mdiArea_;
    QToolBar* TorixTB;
    QHash<QString, QAction*> menuItems_;
    QHash<QString, QAction*> buttons_;
    QString helpFile_;
    FormRegistry registry_;
    std::unique_ptr<DE> de_;
    std::unique_ptr<QPrinter> printer_;
};
