#pragma once

#include "frame/ChildForm.h"

struct CatalogueEntry;
class DatasetEditor;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The dataset chooser: lists the catalogued datasets by title and applies the operation that
// SelectMode names ("Open", "Preview", "Execute", "Create", "Archive", "Delete", "Rename") to
// the one the user picks. In mode "Open" it can also register a dataset file from disk. It is
// created anew for every request, so each opening reads the catalogue afresh and first drops
// the rows whose file is gone.
class SelectDataForm : public ChildForm {
    Q_OBJECT

public:
    explicit SelectDataForm(QWidget* parent = nullptr);

    // Keeps the main window and shows the chooser, which runs its load step; "Open From File"
    // is offered in mode "Open" only.
    void ShowForm(Controller* inController);

    // Set by the load step: true when the chooser is to stay, false when it has nothing to show
    // (the catalogue is empty and the user declined a file from disk, or the load failed).
    bool m_frmLoaded = false;

    // Each entry's data is its row's RecID, so that rows with the same title stay apart.
    QComboBox* const PrefixCombo;
    QLabel* const lblDatasetFilename;
    QPlainTextEdit* const lblDatasetDirectory;
    QLabel* const lblComment1;
    QLabel* const lblComment2;
    QPushButton* const cmdOpenFile;
    QPushButton* const OKBut;
    QPushButton* const CancelBut;

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool loadCatalogue();
    bool offerFileFromDisk();
    CatalogueEntry chosenEntry();

    void PrefixCombo_Click();
    void OKBut_Click();
    void CancelBut_Click();
    void cmdOpenFile_Click();

    // What OK does, by mode.
    void openChosen();
    void previewChosen();
    void executeChosen();
    void archiveChosen(const CatalogueEntry& entry);
    void deleteChosen(const CatalogueEntry& entry);
    void renameChosen(const CatalogueEntry& entry);
    void createInputFile(const CatalogueEntry& entry);

    void openFromFile();
    void SetFileVariables(const QString& path);
    QString LookupDatasetName();
    QString askDatasetName();
    DatasetEditor* openEditor();
    void backToMaintenance();
};
