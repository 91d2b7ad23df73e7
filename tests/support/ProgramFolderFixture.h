#pragma once

#include "support/ScriptedPrompter.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh program folder in a temporary directory for every test, with the folder paths formed
// from it, a scripted prompter installed and the clock fixed at `fixedNow`. TearDown puts the
// process-wide values (clock, dataset identity, mode words, splash state) back, so a failed
// assertion cannot leak them into later tests.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The path of a file in the program folder.
    QString inProgDir(const QString& relative) const;

    // Copies the built computation programs (Prestep, Plumex, Summex), the STAR generator
    // (Star/Orvanta) and the STAR-to-wind converter (Star/airpick) into the program folder,
    // replacing any there.
    void installPrograms() const;

    QTemporaryDir tempDir;
    ScriptedPrompter prompter;
    QDateTime fixedNow{QDate(2026, 3, 5), QTime(14, 7, 9)};
};
