#pragma once

#include "database/DE.h"
#include "datasets/DatasetValues.h"
#include "support/ProgramFolderFixture.h"

#include <QByteArray>
#include <memory>

// Gives the program folder's database a small nuclide library of its own (so the golden files do
// not follow the shipped library) and puts the population file TESTPOP with 13 distances in
// PopFiles and RIVER with 3 distances in the custom folder ProgDir + "Custom".
void prepareDatasetFolder();

// A golden file's bytes, "<ProgDir>" standing for the program folder.
QByteArray goldenBytes(const char* name);

// A program folder prepared for datasets, with a data-access object.
class DatasetTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;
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
