#pragma once

#include "datasets/DatasetValues.h"
#include "models/DispersionTables.h"
#include "models/PreparedInput.h"
#include "models/RunValues.h"
#include "support/ProgramFolderFixture.h"

#include <QStringList>

#include <functional>
#include <optional>

// A program folder with the computation programs and their input files: a dataset as
// "Input.Dat", the shipped sample wind and population files as "INPUT.WND" and "INPUT.POP".
class ModelFolderTest : public ProgramFolderTest {
public:
    using Edit = std::function<void(QStringList&)>;

    // The lines of a dataset file, "<ProgDir>" standing for the program folder.
    static QStringList datasetLines(const QString& path);
    // The first-run sample (a population run with a chain section, momentum rise, six stacks),
    // its output choices all Yes.
    static QStringList sampleLines();

    void putInput(QStringList lines, const Edit& edit = {}) const;
    void putWind(const Edit& edit = {}) const;
    void putPopulation() const;
    // The sample as Input.Dat with its wind and population files.
    void putSample(const Edit& edit = {}) const;

    // The sample run through Prestep and Plumex: what Summex reads, or nothing (the test failed)
    // when a program refuses or its hand-on file cannot be read.
    struct HandedOn {
        models::PreparedInput prepared;
        models::DispersionTables tables;
    };
    std::optional<HandedOn> runSampleToSummex() const;
    // The same of the input files in place.
    std::optional<HandedOn> runToSummex() const;
    // `values` as the editor's save writes them, as Input.Dat, run through the three programs in
    // process into an emptied Output folder: the values the run prints under DatasetPrefix, or
    // none (the test failed) where a program refuses.
    RunValues runSaved(const DatasetValues& values) const;

    // Prestep's node table of `input`, a dataset with its chain section: the save's expansion by
    // the program folder's decay data and nuclide library, the coefficient tables; what these
    // find wrong is added to `problems`.
    static models::NodeTable nodeTableOf(const models::InputDat& input, QStringList& problems);

    // The names of the files in the Output folder.
    QStringList outputs() const;
    static void writeLines(const QString& path, const QStringList& lines);
};
