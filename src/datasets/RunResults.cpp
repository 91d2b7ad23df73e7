#include "datasets/RunResults.h"

#include "datasets/DatasetNames.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "runtime/Dates.h"
#include "runtime/PathCase.h"
#include "runtime/ReplacingFile.h"
#include "runtime/ResultHeading.h"
#include "runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>

#include <cerrno>

namespace {

constexpr int Synopsis = 0;
const QChar CR(13);

// Why a run that TORIX-PC did not see to its end failed.
const QLatin1String CutShort("TORIX-PC ended before its programs did.");
const QLatin1String StoppedOnError("The run stopped on an error that was logged.");

std::function<void(RunStage)>& stageObserver() {
    static std::function<void(RunStage)> observer;
    return observer;
}

void reportRunStage(RunStage stage) {
    if (stageObserver()) stageObserver()(stage);
}

QString outputFolder() {
    return rt::resolveCase(OutputDir);
}

// The dataset's result file of the index as it lies in the output folder.
QString resultFile(const QString& prefix, int index) {
    return rt::resolveCase(OutputDir + prefix +
                           QLatin1String(ResultFiles::kinds()[index].extension));
}

// Where a file kept aside under the hidden name ".NAME.<id>.kept" goes back to: NAME.
QString keptFrom(const QString& hidden) {
    return outputFolder() + QLatin1Char('/') + hidden.mid(1).section(QLatin1Char('.'), 0, -3);
}

// A file, or a link whatever it points to; a folder is no result.
bool isResult(const QString& path) {
    const QFileInfo file(path);
    return file.isSymLink() || file.isFile();
}

// Renames the file, or the link itself, unless `to` exists; errno says why not.
bool renameNoReplace(const QString& from, const QString& to) {
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                       QFile::encodeName(to).constData(), RENAME_NOREPLACE) == 0;
}

RuntimeError accessError(const QString& what) {
    return RuntimeError(ErrNo::PathFileAccess, what + QStringLiteral(": ") + systemReason(errno));
}

// The synopsis of a run whose program could not say why it stopped, headed as the programs head
// their files, so that the preview knows its run.
QByteArray stepSynopsis(const RunRecord& r) {
    QStringList lines{rt::resultRunLine(r.date),
                      QStringLiteral("Dataset ") + r.dataset + QStringLiteral(" (") + r.prefix +
                          QLatin1Char(')'),
                      QString(),
                      QStringLiteral("SYNOPSIS"),
                      QString(),
                      QStringLiteral("The run did not complete.")};
    lines << r.failure << QString()
          << QStringLiteral("No dose, concentration or chi/Q of this run was computed.");
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

void writeFile(const QString& path, const QByteArray& content) {
    rt::ReplacingFile file(path);
    if (!file.open() || file.write(content) != content.size() || !file.commit())
        throw writeFailure(path, file.errorString());
}

// Removes, of the output folder's entries whose names `isLeftover` accepts, this user's plain
// files that no writer holds, as killed writers leave them.
template <class Accept> void removeLeftovers(Accept isLeftover) {
    const QDir folder(outputFolder());
    for (const QString& entry :
         folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (isLeftover(entry)) rt::ReplacingFile::removeLeftover(folder.filePath(entry));
}

// Removes what programs killed while writing a result file of the dataset left beside it. The
// names are the dataset's own result names, taken literally.
void removeLeftoverTemporaries(const QString& prefix) {
    QStringList names;
    for (const ResultFiles::Kind& kind : ResultFiles::kinds())
        names << QRegularExpression::escape(prefix + QLatin1String(kind.extension));
    const QRegularExpression leftover = rt::ReplacingFile::hiddenNames(
        names.join(QLatin1Char('|')), QRegularExpression::CaseInsensitiveOption);
    removeLeftovers([&](const QString& entry) { return leftover.match(entry).hasMatch(); });
}

// Removes what writes of run records killed on the way left, of any dataset: a killed run's
// first record, written before there was one to settle, is never written again.
void removeRecordLeftovers() {
    static const QRegularExpression leftover = rt::ReplacingFile::hiddenNames(
        QStringLiteral("\\.(.+)\\.run"), QRegularExpression::CaseInsensitiveOption);
    removeLeftovers([](const QString& entry) {
        const QRegularExpressionMatch hidden = leftover.match(entry);
        return hidden.hasMatch() && isDatasetPrefix(hidden.captured(1));
    });
}

// A failure of the run decided: what it leaves in the output folder once settled.
void decideFailure(RunRecord& r, const QStringList& failure, const QString& reason,
                   bool programReported) {
    r.outcome = RunRecord::Outcome::Failed;
    r.failure = failure;
    r.reason = reason;
    r.wrote = {};
    r.synopsis = RunRecord::Synopsis::None;
    if (r.keptAny()) return;
    const QString synopsis = resultFile(r.prefix, Synopsis);
    if (programReported && isResult(synopsis)) {
        r.synopsis = RunRecord::Synopsis::Program;
        r.wrote[Synopsis] = fileDigest(synopsis);
    } else {
        r.synopsis = RunRecord::Synopsis::Step;
        r.wrote[Synopsis] = digestOf(stepSynopsis(r));
    }
}

// Brings the output folder to the recorded outcome, from wherever a run left it: each step
// looks at what is there, so a settling cut short is taken up again from the start. A completed
// run drops the files it replaced and puts back the others; a failed one puts back every file
// kept aside and removes every file of the run but the synopsis of its failure. The run's
// leftover temporaries go too, and the record is done. Throws RuntimeError, the record left
// settling, when a file cannot be put in its place; the other files are settled all the same.
void settleRecorded(RunRecord& r) {
    QString failed; // the first change that could not be made
    const auto done = [&](bool succeeded, const QString& what) {
        if (!succeeded && failed.isEmpty()) failed = accessError(what).description();
        if (succeeded) reportRunStage(RunStage::Settled);
    };
    const auto remove = [&](const QString& file) {
        done(QFile::remove(file), file + QStringLiteral(" cannot be removed"));
    };
    const auto putBack = [&](const QString& hidden, const QString& file) {
        done(renameNoReplace(hidden, file),
             hidden + QStringLiteral(" cannot be put back as ") + file);
    };
    const bool completed = r.outcome == RunRecord::Outcome::Completed;
    for (int i = 0; i < ResultFiles::Count; ++i) {
        const QString hidden =
            r.kept[i].isEmpty() ? QString() : outputFolder() + QLatin1Char('/') + r.kept[i];
        const bool aside = !hidden.isEmpty() && isResult(hidden);
        const QString file = hidden.isEmpty() ? resultFile(r.prefix, i) : keptFrom(r.kept[i]);
        if (aside) {
            if (completed && isResult(file)) {
                remove(hidden);
                continue;
            }
            // The earlier file goes back even where a file of the failed run stands in its way.
            if (isResult(file)) remove(file);
            putBack(hidden, file);
        } else if (completed || !hidden.isEmpty()) {
            // The run's own, or an earlier file already back or never moved.
        } else if (i == Synopsis && r.synopsis == RunRecord::Synopsis::Program) {
            // The failing program's account of the failure.
        } else if (i == Synopsis && r.synopsis == RunRecord::Synopsis::Step) {
            if (fileDigest(file) == r.wrote[i]) continue;
            if (isResult(file)) remove(file);
            try {
                writeFile(file, stepSynopsis(r));
            } catch (const RuntimeError& e) {
                if (failed.isEmpty()) failed = e.description();
            }
        } else if (isResult(file)) {
            remove(file);
        }
    }
    removeLeftoverTemporaries(r.prefix);
    if (!failed.isEmpty()) throw RuntimeError(ErrNo::PathFileAccess, failed);
    r.state = RunRecord::State::Done;
    r.kept = {};
    writeRunRecord(r);
}

// A name no other run gives a file it keeps aside.
QString newRunId() {
    QRandomGenerator& random = *QRandomGenerator::system();
    return QString::number(random.generate64(), 36) + QString::number(random.generate64(), 36);
}

} // namespace

QStringList oldResultsTakenOut(bool deleteOld) {
    if (deleteOld) return filesToDelete(OutputDir + DatasetPrefix + QStringLiteral(".*"));
    QStringList files;
    for (int i = 0; i < ResultFiles::Count; ++i)
        if (const QString file = resultFile(DatasetPrefix, i); isResult(file)) files << file;
    return files;
}

void setRunStageObserver(std::function<void(RunStage)> observer) {
    stageObserver() = std::move(observer);
}

RunResults::RunResults(bool deleteOld, const QDateTime& runTime,
                       const ResultFiles::OneRun& shownBefore) {
    record_.id = newRunId();
    record_.prefix = DatasetPrefix;
    record_.dataset = DatasetName;
    record_.date = rt::RunDateText(runTime);
    record_.time = runTime;
    record_.process = RunProcess::current();
    if (!deleteOld) {
        for (int i = 0; i < ResultFiles::Count; ++i) {
            const QString file = resultFile(DatasetPrefix, i);
            if (!isResult(file)) continue;
            record_.kept[i] = QLatin1Char('.') + QFileInfo(file).fileName() + QLatin1Char('.') +
                              record_.id + QStringLiteral(".kept");
            if (shownBefore.shown[i]) record_.earlier[i] = fileDigest(file);
        }
        record_.earlierRun = shownBefore.run;
        record_.earlierTime = shownBefore.time;
    }
    // Recorded before anything is moved, so that a run cut short anywhere can be settled.
    writeRunRecord(record_);
    reportRunStage(RunStage::Recorded);
    // A file that cannot be deleted or moved aside fails the run before it starts, reported by
    // the caller once it has let go of the program folder.
    const auto fail = [&](const RuntimeError& error) {
        try {
            failed(error.description(), false, error.description());
        } catch (const RuntimeError&) {
            // The record stays unfinished and is settled on the next try.
        }
        throw error;
    };
    if (deleteOld) {
        try {
            deleteFiles(OutputDir + DatasetPrefix + QStringLiteral(".*"));
        } catch (const RuntimeError& e) {
            fail(e);
        }
        return;
    }
    for (int i = 0; i < ResultFiles::Count; ++i) {
        if (record_.kept[i].isEmpty()) continue;
        const QString hidden = outputFolder() + QLatin1Char('/') + record_.kept[i];
        if (!renameNoReplace(keptFrom(record_.kept[i]), hidden))
            fail(accessError(keptFrom(record_.kept[i]) +
                             QStringLiteral(" cannot be moved aside for the run")));
        reportRunStage(RunStage::MovedAside);
    }
}

RunResults::~RunResults() {
    if (ended_) return;
    try {
        failed(StoppedOnError, false, StoppedOnError);
    } catch (...) {
        // The record stays unfinished and is settled on the next try.
    }
}

void RunResults::completed() {
    ended_ = true;
    record_.outcome = RunRecord::Outcome::Completed;
    for (int i = 0; i < ResultFiles::Count; ++i) {
        const QString file = resultFile(record_.prefix, i);
        if (isResult(file)) record_.wrote[i] = fileDigest(file);
    }
    settle();
}

void RunResults::failed(const QString& failure, bool programReported, const QString& reason) {
    ended_ = true;
    decideFailure(record_, failure.split(CR), reason, programReported);
    settle();
}

// The outcome is recorded before the files are put in their places.
void RunResults::settle() {
    record_.state = RunRecord::State::Settling;
    writeRunRecord(record_);
    settleRecorded(record_);
}

std::optional<KeptAsideRefusal> keptAsideRefusal(const QString& prefix) {
    const std::optional<RunRecord> record = readRunRecord(prefix);
    if (!record || record->state == RunRecord::State::Done || record->process.isLive())
        return std::nullopt;
    for (const QString& kept : record->kept) {
        const QString hidden = QDir(outputFolder()).filePath(kept);
        if (kept.isEmpty() || !isResult(hidden)) continue;
        if (const rt::RemovalRefusal refused = rt::removalRefusal(hidden);
            refused.kind != rt::RemovalRefusal::Kind::None)
            return KeptAsideRefusal{hidden, refused};
    }
    return std::nullopt;
}

UnfinishedRun settleUnfinishedRun(const QString& prefix) {
    std::optional<RunRecord> record = readRunRecord(prefix);
    if (!record || record->state == RunRecord::State::Done) return UnfinishedRun::None;
    if (record->process.isLive()) return UnfinishedRun::Live;
    if (record->state == RunRecord::State::Running) {
        decideFailure(*record, {CutShort}, CutShort, false);
        record->state = RunRecord::State::Settling;
        writeRunRecord(*record);
    }
    settleRecorded(*record);
    return UnfinishedRun::Settled;
}

void settleUnfinishedRuns() {
    for (const QString& prefix : runRecordPrefixes())
        handled("settleUnfinishedRuns", "Globals", [&] {
            if (!keptAsideRefusal(prefix)) settleUnfinishedRun(prefix);
        });
    removeRecordLeftovers();
}
