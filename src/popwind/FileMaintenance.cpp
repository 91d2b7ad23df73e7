/*
 * Turns each archive, restore, rename or delete request into a Plan by finding and reading the
 * source files, listing Copy, Move, SetAside and Title steps with their targets, and choosing one
 * catalogue change. Planning writes no file, though it reopens catalogue recordsets to look for
 * rows. A clash or a bad name comes back as a Refusal for sayRefusal to report, while a missing
 * source or catalogue row throws. run hands the steps to runSteps and makes the catalogue change
 * through ChangeCatalogue as the last action, so a failing change takes the file steps back with
 * it.
 */
#include "popwind/FileMaintenance.h"

#include "database/DE.h"
#include "datasets/DatasetNames.h"
#include "frame/Global.h"
#include "frame/Prompter.h"
#include "frame/RunRecord.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace FileMaintenance {

namespace {

using Catalogues::FileKind;
using Kind = FileStep::Kind;

// The folder of a path with its trailing "/"; a path without one names no folder the program
// may write to.
QString folderOf(const QString& path) {
    // Example: "/data/RUN1.DAT" gives "/data/"; a bare "RUN1.DAT" has no slash and throws.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) throw RuntimeError(ErrNo::PathNotFound, QStringLiteral("Path not found"));
    return path.left(slash + 1);
}

// With no slash lastIndexOf gives -1, so mid(0) returns the whole path as the name.
QString fileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// A file name up to its first "."; what follows from there on.
QString baseOf(const QString& path) {
    // Both split at the first dot, not the last: "RUN1.OLD.DAT" gives base "RUN1" and extension
    // ".OLD.DAT". A name without a dot has an empty extension.
    return fileNameOf(path).section(QLatin1Char('.'), 0, 0);
}
QString extensionOf(const QString& path) {
    const QString name = fileNameOf(path);
    const qsizetype point = name.indexOf(QLatin1Char('.'));
    return point < 0 ? QString() : name.mid(point);
}

// Also true for a symbolic link whose target is gone, since nameTaken counts links as well as
// existing files.
bool exists(const QString& path) {
    return nameTaken(rt::resolveCase(path));
}

// The existing file a path names, found without regard to case.
QString existingFile(const QString& path) {
    const QString file = rt::resolveCase(path);
    if (!QFileInfo(file).isFile())
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found"));
    return file;
}

// A dataset file's lines; at least `count` of them.
QStringList datasetLines(const QString& file, qsizetype count) {
    QStringList lines = rt::readLines(file);
    if (lines.size() < count)
        throw RuntimeError(ErrNo::InputPastEnd, QStringLiteral("Input past end of file"));
    return lines;
}

// The title in the first 16 characters of line 2.
QString titleOf(const QStringList& lines) {
    // Every caller passes lines from datasetLines with a count of at least 2, so lines[1] is
    // there.
    return rt::Trim(rt::Left(lines[1], 16));
}

FileStep step(Kind kind, const QString& from, const QString& to = QString()) {
    return {kind, from, to, {}, {}};
}

FileStep titleStep(const QString& file, const QString& title, const QString& prefix) {
    return {Kind::Title, {}, file, title, prefix};
}

Plan refused(Refusal refusal) {
    Plan plan;
    plan.refusal = refusal;
    return plan;
}

// The plan, refused when one of the files it would write exists already.
Plan checked(Plan plan) {
    // Only Copy and Move targets are tested. A Title step writes into a file that an earlier Copy
    // made, and a SetAside target is picked only when the step runs.
    for (const FileStep& s : std::as_const(plan.steps))
        if ((s.kind == Kind::Copy || s.kind == Kind::Move) && exists(s.to))
            return refused(Refusal::TargetExists);
    return plan;
}

Recordset& freshDatasetCatalogue(DE& de) {
    Catalogues::reopenFresh(de.rsDATASET);
    return de.rsDATASET;
}

// A dataset of the new name is there already: its results or its catalogue row.
bool newDatasetTaken(DE& de, const QString& folder, const QString& newName) {
    // Either clash is enough: results named newName in OutputDir with no catalogue row, or a row
    // for newName in this folder with no results.
    return !resultFiles(OutputDir, newName).isEmpty() ||
           findDatasetRow(freshDatasetCatalogue(de), folder, newName);
}

Plan planArchive(const Request& r, bool dataset) {
    const QString source = existingFile(r.source);
    const QString folder = folderOf(r.oldFile);
    // Example: source "/work/RUN1.DAT", oldFile "/arch/any" and newName "KEEP" give target
    // "/arch/KEEP.DAT".
    const QString target = folder + r.newName + extensionOf(source);
    Plan plan;
    plan.steps << step(Kind::Copy, source, target);
    if (!dataset) return checked(plan);
    // The copy's title line is rewritten from the source's own title with the new prefix. The
    // source base's results in OutputDir are copied beside the archived file, so "RUN1.LST"
    // becomes "/arch/KEEP.LST".
    plan.steps << titleStep(target, titleOf(datasetLines(source, 2)), r.newName);
    for (const ResultFile& result : resultFiles(OutputDir, baseOf(source)))
        plan.steps << step(Kind::Copy, result.path, folder + r.newName + result.extension);
    return checked(plan);
}

Plan planDatasetRestore(const Request& r, DE& de) {
    const QString source = existingFile(r.source);
    const QStringList lines = datasetLines(source, 11);
    const QString folder = folderOf(r.oldFile);
    // A restored dataset always gets ".DAT", whatever the archived file's extension.
    const QString target = folder + r.newName + QStringLiteral(".DAT");
    Plan plan;
    plan.steps << step(Kind::Copy, source, target) << titleStep(target, titleOf(lines), r.newName);
    // Results are taken from beside the archived file and go to OutputDir, the reverse of
    // planArchive. The source itself is skipped so it is not copied twice.
    for (const ResultFile& result : resultFiles(folderOf(source), baseOf(source)))
        if (result.path != source)
            plan.steps << step(Kind::Copy, result.path, OutputDir + r.newName + result.extension);
    // Clashes of the file targets themselves are left to checked; this covers results and
    // catalogue rows under the new name.
    if (newDatasetTaken(de, folder, r.newName)) return refused(Refusal::TargetExists);
    CatalogueEntry row;
    row.Dataset = titleOf(lines);
    row.Directory = folder;
    row.Prefix = r.newName;
    row.COMMENT1 = rt::Trim(lines[9]);
    row.COMMENT2 = rt::Trim(lines[10]);
    plan.catalogue = AddDatasetRow{row};
    return checked(plan);
}

// The new file stands beside the old one until the catalogue row names it; only then is the
// old file removed.
Plan planDatasetRename(const Request& r, DE& de) {
    const QString old = existingFile(r.oldFile);
    const QString folder = folderOf(old);
    const QString target = folder + r.newName + extensionOf(old);
    Plan plan;
    plan.steps << step(Kind::Copy, old, target)
               << titleStep(target, titleOf(datasetLines(old, 2)), r.newName);
    for (const ResultFile& result : resultFiles(OutputDir, r.oldName))
        plan.steps << step(Kind::Move, result.path, OutputDir + r.newName + result.extension);
    // The record of the last run goes with its results; one the new name has is of none.
    const QString record = runRecordPath(r.oldName);
    if (QFileInfo(record).isFile())
        plan.steps << (exists(runRecordPath(r.newName))
                           ? step(Kind::SetAside, record)
                           : step(Kind::Move, record, runRecordPath(r.newName)));
    // The old dataset file is only set aside here. runSteps removes it after the catalogue change
    // has succeeded, and moves it back if anything fails.
    plan.steps << step(Kind::SetAside, old);
    plan.catalogue = RenameDatasetRow{folder, r.oldName, r.newName};
    // The row lookup below is reached only after newDatasetTaken has reopened rsDATASET, because a
    // true exists(target) returns first.
    if (exists(target) || newDatasetTaken(de, folder, r.newName))
        return refused(Refusal::TargetExists);
    // A rename needs the old prefix's row in this folder; without it, planning fails instead of
    // refusing.
    if (!findDatasetRow(de.rsDATASET, folder, r.oldName))
        throw RuntimeError(ErrNo::NoCurrentRow, QStringLiteral("No current record."));
    return checked(plan);
}

Plan planFileRename(const Request& r, FileKind kind) {
    const QString old = existingFile(r.oldFile);
    Plan plan;
    // A plain rename is a single Move within the file's own folder, keeping the extension from its
    // first dot.
    plan.steps << step(Kind::Move, old, folderOf(old) + r.newName + extensionOf(old));
    const QString workingFolder = kind == FileKind::Population ? PopFilesDir : WndFilesDir;
    // Only a file in the working folder for its kind has its catalogue row renamed, keyed by the
    // old base name; elsewhere the file moves alone.
    if (Catalogues::liesInFolder(old, workingFolder))
        plan.catalogue = RenameFileRow{kind, baseOf(old), r.newName};
    return checked(plan);
}

Plan planFileRestore(const Request& r, FileKind kind) {
    Plan plan;
    // A restore goes to the working file path for the new name, not beside the archived source.
    plan.steps << step(Kind::Copy, existingFile(r.source),
                       Catalogues::workingFilePath(kind, r.newName));
    return checked(plan);
}

// Each change finds its row afresh; one that cannot be made is a failure.
struct ChangeCatalogue {
    DE& de;

    void operator()(std::monostate) const {}

    void operator()(const AddDatasetRow& change) const {
        registerDataset(freshDatasetCatalogue(de), change.row);
    }

    void operator()(const RenameDatasetRow& change) const {
        Recordset& rs = freshDatasetCatalogue(de);
        // The row may have gone since planning; throwing here makes runSteps take back every file
        // step.
        if (!findDatasetRow(rs, change.folder, change.oldPrefix))
            throw RuntimeError(ErrNo::NoCurrentRow, QStringLiteral("No current record."));
        rs.setValue(QStringLiteral("Prefix"), change.newPrefix);
        rs.update();
    }

    void operator()(const DeleteDatasetRow& change) const {
        Recordset& rs = de.rsDATASET;
        // Uses rsDATASET as it stands, without reopening. A RecID that is no longer found deletes
        // nothing and is not a failure.
        if (findRecID(rs, change.recID)) rs.deleteCurrent();
    }

    void operator()(const RenameFileRow& change) const {
        Recordset& rs = change.kind == FileKind::Population ? de.rsPOPs : de.rsWND;
        const QString field = QStringLiteral("FILENAME");
        Catalogues::reopenFresh(rs);
        // A file with no row under its old name gets a new row holding the new name, so after a
        // rename the catalogue lists it.
        if (!Catalogues::findName(rs, field, change.oldName)) rs.addNew();
        rs.setValue(field, change.newName);
        rs.update();
    }
};

} // namespace

Plan planNaming(const Request& request, DE& de) {
    // Any type other than "Dataset" and "Wind" is handled as a population file.
    const bool dataset = request.type == QLatin1String("Dataset");
    const FileKind kind =
        request.type == QLatin1String("Wind") ? FileKind::Wind : FileKind::Population;
    const bool legal =
        dataset ? isDatasetPrefix(request.newName) : Catalogues::isPopWindName(request.newName);
    // The name is judged before the action, so an illegal name is refused even when the action is
    // unknown.
    if (!legal) return refused(Refusal::IllegalName);
    // folderOf throws PathNotFound when oldFile has no slash.
    if (dataset && isProgramFileName(folderOf(request.oldFile), request.newName))
        return refused(Refusal::ProgramFileName);
    if (request.action == QLatin1String("Archive")) return planArchive(request, dataset);
    if (request.action == QLatin1String("Restore"))
        return dataset ? planDatasetRestore(request, de) : planFileRestore(request, kind);
    if (request.action == QLatin1String("Rename"))
        return dataset ? planDatasetRename(request, de) : planFileRename(request, kind);
    throw RuntimeError(ErrNo::InvalidCall, QStringLiteral("Invalid procedure call or argument"));
}

Plan planFileDelete(const QString& path) {
    const QString file = rt::resolveCase(path);
    // A missing file is a refusal here, not a failure as in planNaming, and the plan carries no
    // catalogue change.
    if (!QFileInfo(file).isFile()) return refused(Refusal::FileNotFound);
    Plan plan;
    // Not passed through checked: the only target is the aside name chosen when the step runs.
    plan.steps << step(Kind::SetAside, file);
    return plan;
}

Plan planDatasetDelete(const CatalogueEntry& entry) {
    Plan plan;
    const QString file = entry.file();
    // Files already gone are left out, so a dataset whose file is missing still loses its results,
    // record and row.
    if (QFileInfo(file).isFile()) plan.steps << step(Kind::SetAside, file);
    for (const ResultFile& result : resultFiles(OutputDir, entry.Prefix))
        plan.steps << step(Kind::SetAside, result.path);
    if (QFileInfo(runRecordPath(entry.Prefix)).isFile())
        plan.steps << step(Kind::SetAside, runRecordPath(entry.Prefix));
    plan.catalogue = DeleteDatasetRow{entry.RecID};
    return plan;
}

QString proposedName(const QString& path) {
    // Example: "/pop/ city.pop.bak" gives "CITY". The name after the slash is trimmed,
    // upper-cased, then cut at its first dot.
    return baseOf(rt::Trim(fileNameOf(path)).toUpper());
}

void sayRefusal(Refusal refusal) {
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::IllegalName:
        Catalogues::sayIllegalFileName();
        break;
    case Refusal::ProgramFileName:
        sayProgramFileName();
        break;
    case Refusal::TargetExists:
        prompter().beep();
        prompter().msgBox(QStringLiteral("File Already Exists.\rPlease ReEnter Filename."),
                          MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("File Exists"));
        break;
    case Refusal::FileNotFound:
        prompter().beep();
        prompter().msgBox(QStringLiteral("File Not Found."), MsgButtons::OKOnly,
                          MsgIcon::Exclamation, QStringLiteral("Delete File"));
        break;
    }
}

void run(const Plan& plan, DE& de, FileSteps& ops) {
    // Callers must test refusal first, since running a refused plan throws instead of doing
    // nothing.
    if (plan.refusal != Refusal::None)
        throw RuntimeError(ErrNo::InvalidCall,
                           QStringLiteral("Invalid procedure call or argument"));
    // The catalogue change runs inside runSteps after the last file step, so its failure takes the
    // file steps back too.
    runSteps(plan.steps, ops, [&] { std::visit(ChangeCatalogue{de}, plan.catalogue); });
}

QList<ResultFile> resultFiles(const QString& folder, const QString& prefix) {
    QList<ResultFile> results;
    // An empty prefix would make start "." alone and match every dot-file, so it yields nothing.
    if (prefix.isEmpty()) return results;
    // The dot keeps one prefix from matching a longer one: "RUN1." matches "run1.LST" but not
    // "RUN12.LST".
    const QString start = prefix + QLatin1Char('.');
    const QString slashed = folderWithSlash(folder);
    // QDir::Files without QDir::Hidden leaves out hidden entries such as set-aside dot-files, and
    // the list is sorted by name.
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (!name.startsWith(start, Qt::CaseInsensitive)) continue;
        // The extension keeps the file's own case: "run1.Lst" with prefix "RUN1" gives ".Lst".
        const QString extension = name.mid(prefix.size());
        if (extension.compare(QLatin1String(".DAT"), Qt::CaseInsensitive) == 0) continue;
        results << ResultFile{slashed + name, extension};
    }
    return results;
}

} // namespace FileMaintenance
