#include "datasets/SaveData.h"

#include "database/DE.h"
#include "datasets/DatasetCatalogue.h"
#include "datasets/DatasetValues.h"
#include "datasets/DatasetWriter.h"
#include "datasets/Ingrowth.h"
#include "datasets/PassOver.h"
#include "datasets/TitleLine.h"
#include "frame/BusyGuard.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "frame/MarkRefusal.h"
#include "frame/Prompter.h"
#include "runtime/DocumentLock.h"
#include "runtime/PathCase.h"
#include "runtime/ReplacingFile.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "runtime/WritePermission.h"

#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace {

constexpr const char* Module = "Globals";

QString backupPath(const QString& file) {
    return file.left(file.size() - 3) + QStringLiteral("Bak");
}

// The RecID of the open dataset's catalogue row.
QVariant catalogueRow(DE& de) {
    de.DATASET();
    if (!findDatasetRow(de.rsDATASET, DatasetDir, rt::Trim(DatasetPrefix)))
        throw RuntimeError(ErrNo::NoCurrentRow, QStringLiteral("No current record"));
    return de.rsDATASET.value(QStringLiteral("RecID"));
}

void storeComments(DE& de, const QVariant& recID, const DatasetValues& values) {
    Recordset& rs = de.rsDATASET;
    if (!findRecID(rs, recID))
        throw RuntimeError(ErrNo::NoCurrentRow, QStringLiteral("No current record"));
    rs.setValue(QStringLiteral("COMMENT1"), rt::Trim(values.Comm1Text));
    rs.setValue(QStringLiteral("COMMENT2"), rt::Trim(values.Comm2Text));
    rs.update();
}

// What replacing the file came to: the failures the writer passed over on the way, or why the
// file could not be locked (what held it all the wait, `inUse`, or why its file system would not
// lock it for this user), which left it and its backup as they were.
struct Replacement {
    QList<ErrObject> passedOver;
    QString notLocked;
    bool inUse = false;
};

// The run date that the dataset file at `path` holds, as the reader takes it, where the file is
// the open dataset's: its title line names the dataset's title and prefix. None where it holds
// another dataset (one a Save As replaces), or none that can be read.
std::optional<QString> runDateOf(const QString& path) {
    QStringList lines;
    try {
        lines = rt::readLines(path);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
    if (lines.size() < 2 || lines[0].size() < 30 ||
        rt::RTrim(lines[1]) != titleLine(DatasetName, DatasetPrefix))
        return std::nullopt;
    return rt::Trim(rt::Mid(lines[0], 31));
}

// The new text in place of the old one, the old one kept as the backup. The text is made whole
// first, the chains' ingrowth with it, and written under the file's lock, so that the backup is
// the very text replaced, a run that stamps the file, or another save, lands wholly before or
// after, and the run date is the one the file holds then: a run in another window since the
// dataset was read keeps its stamp. The file it is written to is made first, so that a folder
// that takes none fails the save before the ingrowth is computed.
Replacement replaceFile(const QString& file, DatasetValues& values, DE& de, ChainLookup& lookup,
                        ChainProgress& progress) {
    const PassedOverFailures passedOver;
    rt::LineWriter out(file, rt::LineWriter::Output, rt::ReplacingFile::Link::Followed);
    rt::LineWriter text;
    writeDataset(text, values, de, chainSectionWriter(values, de, lookup, progress));
    const QString dataset = rt::resolveCase(file);
    const rt::DocumentLock lock(
        rt::ReplacingFile::replacedFile(dataset, rt::ReplacingFile::Link::Followed));
    if (!lock.refusal().isEmpty()) return {{}, lock.refusal(), lock.inUse()};
    if (const std::optional<QString> ran = runDateOf(dataset)) values.LastRunDate = *ran;
    QByteArray written = text.written();
    written.replace(0, written.indexOf("\r\n"),
                    dateLine(values.DatasetSaveDate, values.LastRunDate).toLatin1());
    out.write(QString::fromLatin1(written));
    out.flush();
    // A backup that is a link is replaced by the copy: the file it named is no backup of this
    // dataset and stays as it was.
    if (QFileInfo(dataset).isFile())
        copyFileReplacing(file, backupPath(file), rt::ReplacingFile::Link::Replaced);
    out.commit(lock);
    return {passedOver.failures(), {}};
}

// A file of the save that its writer would refuse, and why.
struct WriteRefusal {
    const char* what;
    QString file;
    QString why;
};

// The dataset file or its backup, where the save's writer would refuse it before anything is
// written: the file is written through a link to the file it names, the backup made only of a
// file there and written in place of a link.
std::optional<WriteRefusal> writeRefusal(const QString& file) {
    const QString dataset = rt::resolveCase(file);
    if (const QString why = datasetWriteRefusal(dataset, rt::ReplacingFile::Link::Followed);
        !why.isEmpty())
        return WriteRefusal{"dataset file", dataset, why};
    if (!QFileInfo(dataset).isFile()) return std::nullopt;
    const QString backup = rt::resolveCase(backupPath(file));
    if (const QString why = datasetWriteRefusal(backup, rt::ReplacingFile::Link::Replaced);
        !why.isEmpty())
        return WriteRefusal{"backup", backup, why};
    return std::nullopt;
}

// A save that cannot write the file fails: logged as every failed save is, and named with why
// and what the user can do in a message of its own (`said`, after the dataset's name), as the
// error routine's would name neither.
void sayCannotSave(const RuntimeError& failure, const QString& said, const QString& title) {
    Err.Number = failure.number();
    Err.Description = failure.description();
    appendErrorEntry(QStringLiteral("SaveData"), QLatin1String(Module));
    prompter().beep();
    prompter().msgBox(QStringLiteral("Can not Save Dataset - ") + DatasetName + QLatin1Char('\r') +
                          said,
                      MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

// A file the writers would refuse, with what the user can do.
void sayNotWritable(const WriteRefusal& refusal) {
    const RuntimeError failure = writeFailure(refusal.file, refusal.why);
    sayCannotSave(failure,
                  QStringLiteral("The ") + QLatin1String(refusal.what) + QLatin1Char(' ') +
                      failure.description() + QStringLiteral(".\r") + notWritableMend(refusal.file),
                  QStringLiteral("Dataset Not Writable"));
}

// A dataset file that another program held all the wait.
void sayInUse(const QString& file, const QString& why) {
    sayCannotSave(writeFailure(file, why),
                  QStringLiteral("The dataset file ") + file + QStringLiteral(" is in use: ") +
                      why +
                      QStringLiteral(".\rSave the dataset again once that program has finished "
                                     "with it."),
                  QStringLiteral("Dataset In Use"));
}

// One entry for all of them; a failure met again is counted, not repeated.
void logPassedOver(const QString& file, const QList<ErrObject>& failures) {
    QStringList steps;
    QList<int> times;
    for (const ErrObject& failure : failures) {
        const QString step = failure.Description + QStringLiteral(" (") +
                             QString::number(failure.Number) + QLatin1Char(')');
        if (const qsizetype seen = steps.indexOf(step); seen >= 0) {
            ++times[seen];
        } else {
            steps << step;
            times << 1;
        }
    }
    for (qsizetype i = 0; i < steps.size(); ++i)
        if (times[i] > 1)
            steps[i] += QStringLiteral(", ") + QString::number(times[i]) + QStringLiteral(" times");
    Err.Number = failures.first().Number;
    Err.Description = QStringLiteral("The dataset file ") + file +
                      QStringLiteral(" was written without the steps that failed: ") +
                      steps.join(QStringLiteral("; "));
    LogError(QStringLiteral("SaveData"), QLatin1String(Module));
}

} // namespace

SaveOutcome SaveData(const QString& path, DatasetValues& values, DE& de, ChainLookup& lookup,
                     ChainProgress& progress) {
    SaveOutcome outcome;
    if (BusyGuard::active()) return outcome;

    // The writer tells a list of radon alone from the rows itself.
    bool bRadonOnly = false;
    outcome.refusal = checkDataset(values, bRadonOnly);
    if (outcome.refusal) {
        reportCheckFailure(*outcome.refusal);
        return outcome;
    }

    const QString file = rt::Trim(path);
    if (const std::optional<WriteRefusal> refusal = writeRefusal(file)) {
        sayNotWritable(*refusal);
        return outcome;
    }
    Replacement replaced;
    QVariant recID;
    {
        const BusyGuard busy;
        recID = catalogueRow(de);
        replaced = replaceFile(file, values, de, lookup, progress);
    }
    if (replaced.inUse) {
        sayInUse(rt::resolveCase(file), replaced.notLocked);
        return outcome;
    }
    if (!replaced.notLocked.isEmpty()) {
        sayNotWritable({"dataset file", rt::resolveCase(file), replaced.notLocked});
        return outcome;
    }
    outcome.written = true;
    storeComments(de, recID, values);
    if (!replaced.passedOver.isEmpty()) {
        logPassedOver(file, replaced.passedOver);
        return outcome;
    }
    outcome.saved = true;
    return outcome;
}

QString datasetWriteRefusal(const QString& path, rt::ReplacingFile::Link link) {
    if (const QString why = rt::ReplacingFile::refusal(path, link); !why.isEmpty()) return why;
    // The new text is written beside the file it replaces and renamed over it.
    const QString replaced = rt::ReplacingFile::replacedFile(path, link);
    if (const QString why = rt::mountedReadOnly(replaced); !why.isEmpty()) return why;
    const QString folder = QFileInfo(replaced).absolutePath();
    if (const QString why = rt::whyNoNewFile(folder); !why.isEmpty())
        return QStringLiteral("the folder ") + folder + QStringLiteral(" takes no new file: ") +
               why;
    return {};
}

QString notWritableMend(const QString& file) {
    if (!rt::markRefusal(file).isEmpty())
        return liftTheMarkOr(file,
                             QStringLiteral("save it under another name with Save Dataset As"),
                             QStringLiteral("save it in another folder with Save Dataset As"));
    // Another name, or another folder, on that file system would be refused too.
    if (const std::optional<QString> mount = rt::readOnlyMount(file))
        return QStringLiteral("Save it in a folder on another file system with Save Dataset As, "
                              "or ask the system's administrator to mount ") +
               (mount->isEmpty() ? QStringLiteral("its file system") : *mount) +
               QStringLiteral(" for writing.");
    // Save As makes its file in the same folder, as the file itself is written anew there.
    const QString folder = QFileInfo(file).absolutePath();
    if (!rt::whyNoNewFile(folder).isEmpty())
        return QStringLiteral("Ask for write permission on the folder ") + folder +
               QStringLiteral(", or save it in another folder with Save Dataset As.");
    return QStringLiteral("Save it under another name with Save Dataset As.");
}
