#pragma once

#include "editor/frmNuclideEntry.h"

#include <QComboBox>
#include <QStringList>

#include <functional>

// Records what the nuclide dialog reports, one line per call.
class RecordingDataEntry : public NuclideDataEntry {
public:
    QStringList calls;

    void AddNuclide(const QString& sInNuclide, const QString& insize, const QString& inReleaseRate,
                    bool bClose, const QString& inType, const QString& inCForm) override {
        calls << QStringList{"AddNuclide",
                             sInNuclide,
                             insize,
                             inReleaseRate,
                             bClose ? "close" : "stay",
                             inType,
                             inCForm}
                     .join('|');
    }
    void EditNuclideCallback(const QString& inRate, const QString& insize, const QString& inType,
                             const QString& inCForm) override {
        calls << QStringList{"EditNuclideCallback", inRate, insize, inType, inCForm}.join('|');
    }
    void AddEditCancelCallback() override { calls << "AddEditCancelCallback"; }
};

// Runs `steps` once the dialog's modal display has started. The steps end it; should they not,
// it is hidden after them (and the test fails), so that the display always returns.
void whileShown(frmNuclideEntry& dialog, std::function<void()> steps);

// Picks `entry` from `list` as the user does; a missing entry fails the test.
void pick(QComboBox* list, const QString& entry);
