#pragma once

#include <QString>

class Controller;

// The registry holds the naming step under this name.
inline const QString NamingStepName = QStringLiteral("NewPopWndForm");

// What the dataset chooser needs of the naming step that carries out an archive or a rename
// (NewPopWndForm): the step is told the operation through the captions of its labels and the
// proposed name, each set on its own. The step reads them as they change, so callers set them
// in the order their operation requires.
class NamingStep {
public:
    virtual ~NamingStep() = default;

    // Keeps the controller and shows the step.
    virtual void ShowForm(Controller* inController) = 0;
    virtual void setActionLab(const QString& caption) = 0;  // "Archive", "Rename", ...
    virtual void setTypeLab(const QString& caption) = 0;    // "Dataset", ...
    virtual void setFromLab(const QString& caption) = 0;    // the source file
    virtual void setOldFileLab(const QString& caption) = 0; // target folder or old file
    virtual void setNewNameText(const QString& text) = 0;   // the proposed new name
};
