#pragma once

#include "datasets/DatasetValues.h"
#include "frame/DE.h"
#include "support/ProgramFolderFixture.h"

#include <QByteArray>
#include <memory>

// A program folder with its database, a data-access object, a small nuclide library of its own
// (so the golden files do not follow the shipped library), the population file TESTPOP with
// 13 distances in PopFiles and RIVER with 3 distances in the custom folder ProgDir + "Custom".
class DatasetTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A golden file's bytes, "<ProgDir>" standing for the program folder.
    static QByteArray golden(const char* name);
    // The bytes writeDataset gives for `values`.
    QByteArray written(DatasetValues& values);
    // Puts `bytes` into the datasets folder as the open dataset's file and reads it.
    bool readBack(const QByteArray& bytes, DatasetValues& values);

    std::unique_ptr<DE> de;
};

// A dataset written to a golden file: its identity and the values it was written from.
struct GoldenCase {
    const char* file;
    const char* title;
    const char* prefix;
    DatasetValues (*values)();
};
extern const GoldenCase goldenCases[4];

// What a freshly loaded editor holds before the read: its defaults and the urban fractions.
DatasetValues editorDefaults();
