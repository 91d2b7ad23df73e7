#pragma once

#include "datasets/DatasetCatalogue.h"
#include "popwind/Catalogues.h"
#include "popwind/FileSteps.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <variant>

class DE;

// Archive, restore, rename and delete of datasets, population files and wind files. Each
// operation is planned first: the sources are read and every target is checked, so a refused
// operation changes nothing. Running a plan takes its file steps and then changes the catalogue;
// a failure takes back what was done, so no file or catalogue row is lost or left describing a
// missing file. Names resolve without regard to letter case.
namespace FileMaintenance {

// What the naming window is told, each text trimmed.
struct Request {
    QString action;  // "Archive", "Restore" or "Rename"
    QString type;    // "Dataset", "Wind"; any other word is a population file
    QString source;  // the file archived, restored or renamed
    QString oldFile; // a path in the target folder, or the file renamed
    QString newName; // the new name, without folder and extension
    QString oldName; // the dataset prefix a rename starts from
};

enum class Refusal { None, IllegalName, ProgramFileName, TargetExists, FileNotFound };

// The catalogue row change that ends an operation.
struct AddDatasetRow {
    CatalogueEntry row;
};
struct RenameDatasetRow {
    QString folder;
    QString oldPrefix;
    QString newPrefix;
};
struct DeleteDatasetRow {
    QVariant recID;
};
struct RenameFileRow {
    Catalogues::FileKind kind;
    QString oldName;
    QString newName;
};
using CatalogueChange =
    std::variant<std::monostate, AddDatasetRow, RenameDatasetRow, DeleteDatasetRow, RenameFileRow>;

struct Plan {
    Refusal refusal = Refusal::None;
    QList<FileStep> steps;
    CatalogueChange catalogue;
};

// An archive, restore or rename. Refused when the new name may not be a file name
// (IllegalName), when a dataset would take the name of one of the program folder's own files
// there (ProgramFileName), or when a target exists (TargetExists): the file, each result copy and,
// for a dataset restore or rename, any result of the new name in OutputDir or a catalogue row of
// the new name in the target folder. A source that cannot be read, a rename of a dataset that has
// no catalogue row and an unknown action are failures (RuntimeError). A dataset's rename takes
// the record of its last run (RunRecord.h) with its results; archive and restore copy the results
// alone.
Plan planNaming(const Request& request, DE& de);

// Deleting a population or wind file: the one file the path names; FileNotFound when there is
// none. Its catalogue row stays.
Plan planFileDelete(const QString& path);

// Deleting a dataset: its file, its result files with the record of its last run, and its
// catalogue row (by RecID). The backup copy stays.
Plan planDatasetDelete(const CatalogueEntry& entry);

// The name proposed for a file that the user chose: its name without the folder, trimmed and
// upper-cased, up to its first ".".
QString proposedName(const QString& path);

// Tells the user why a plan was refused.
void sayRefusal(Refusal refusal);

// Carries out a plan that was not refused: its file steps, then its catalogue change. A failure
// takes back the steps taken and goes on to the caller.
void run(const Plan& plan, DE& de, FileSteps& ops = fileSystemSteps());

// A result file of a dataset: prefix + extension in a folder. ".DAT" in any letter case is
// never a result.
struct ResultFile {
    QString path;
    QString extension; // the text after the prefix, from its "."
};
QList<ResultFile> resultFiles(const QString& folder, const QString& prefix);

} // namespace FileMaintenance
