#pragma once

#include <QString>

class Controller;

// The registry holds the dataset editor under this name.
inline const QString DatasetEditorName = QStringLiteral("DataInfoForm");

// The texts of the editor's two comment boxes Comm1Text and Comm2Text.
struct DatasetComments {
    QString Comm1Text;
    QString Comm2Text;
};

// What the main window's dataset commands (Save, Save And Close, Close, Save As) and the dataset
// dialogs need of the dataset editor. The editor window implements it and is held in the
// registry under the name "DataInfoForm".
class DatasetEditor {
public:
    virtual ~DatasetEditor() = default;

    // Keeps the controller, shows the editor and brings it to the front.
    virtual void ShowForm(Controller* inController) = 0;
    // Checks the dataset and, when it passes, writes it to `infile`; false when a check refused
    // it (the check has shown its message).
    virtual bool SaveDataInfo(const QString& infile) = 0;
    // True when the editor holds what the dataset file does not: an edit made since the dataset
    // was opened or last saved (a value still being typed in a grid counts).
    virtual bool hasUnsavedChanges() = 0;
    // Brings the first tab ("Facility Data") to the front.
    virtual void selectFirstTab() = 0;
    // The open dataset now carries a new name (Save As): the caption shows it at once, and the run
    // date is cleared, as the new dataset has not run.
    virtual void takeNewName() = 0;
    // The caption shows the open dataset's name (DatasetName) as it now is: Open From File names
    // the dataset after the editor has read its file.
    virtual void showDatasetName() = 0;
    virtual DatasetComments comments() const = 0;
    virtual void setComments(const DatasetComments& comments) = 0;
};
