#include "frame/ResultFiles.h"

#include "frame/Global.h"
#include "frame/RunRecord.h"
#include "runtime/Dates.h"
#include "runtime/PathCase.h"
#include "runtime/ReadingFile.h"
#include "runtime/ResultHeading.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace ResultFiles {

const std::array<Kind, Count>& kinds() {
    static const std::array<Kind, Count> table{{
        {".SYN", "Synopsis", "Synopsis Report"},
        {".GEN", "General", "General Data"},
        {".WEA", "Weather", "Weather Data"},
        {".SUM", "Summary", "D/R Equiv. Summaries"},
        {".FAC", "Factors", "D/R Conversion Factors"},
        {".CON", "Tables", "Concentration Tables"},
        {".CHI", "Chi/Q", "Chi/Q Tables"},
    }};
    return table;
}

QString path(int index) {
    return OutputDir + DatasetPrefix + QLatin1String(kinds().at(index).extension);
}

bool exists(const QString& path) {
    const QFileInfo file(rt::resolveCase(path));
    return file.isFile() && !file.isHidden();
}

bool anyExists() {
    for (int i = 0; i < Count; ++i)
        if (exists(path(i))) return true;
    return false;
}

QString runOf(const QString& path) {
    rt::ReadingFile file(rt::resolveCase(path));
    if (!file.open()) return {};
    return rt::runOfResultLine(QString::fromLatin1(file.readLine(256)));
}

namespace {

// The first line of a text file; the empty text when it has none or cannot be read.
QString firstLineOf(const QString& path) {
    if (!QFileInfo(rt::resolveCase(path)).isFile()) return {};
    try {
        return rt::readLines(path).value(0);
    } catch (const RuntimeError&) {
        return {};
    }
}

// A run as the note names it: its date to the minute, as the files' first lines and the dataset
// file carry it, and its time to the second where a run record gives it.
struct NamedRun {
    QString date;
    QDateTime time;
    bool operator==(const NamedRun&) const = default;
};

// What the note says, before the runs it names get their names.
struct NoteParts {
    struct Incomplete {
        NamedRun last;
        QString reason;
        NamedRun shown;
    };
    std::optional<Incomplete> incomplete;
    QList<std::pair<int, NamedRun>> notShown; // a file's index and its run
};

// What a present file is of: the run the record names it by its content (a done run's files,
// and the earlier files it kept), else the run date of its first line.
struct FileRun {
    enum class By { FirstLine, Wrote, Earlier };
    NamedRun run;
    By by = By::FirstLine;
};

std::array<FileRun, Count> runsOf(const std::array<bool, Count>& present,
                                  const std::optional<RunRecord>& record) {
    std::array<FileRun, Count> runs;
    const bool named = record && record->state == RunRecord::State::Done;
    for (int i = 0; i < Count; ++i) {
        if (!present[i]) continue;
        const QByteArray digest = named ? fileDigest(rt::resolveCase(path(i))) : QByteArray();
        if (!digest.isEmpty() && digest == record->wrote[i])
            runs[i] = {{record->date, record->time}, FileRun::By::Wrote};
        else if (!digest.isEmpty() && digest == record->earlier[i])
            runs[i] = {{record->earlierRun, record->earlierTime}, FileRun::By::Earlier};
        else
            runs[i].run = {runOf(path(i)), {}};
    }
    return runs;
}

// The dataset's last run: the one its last-run field names, or the latest run after it that the
// record or a file names. A field that does not read as a run date is taken as it is.
QString lastRunOf(const QString& stamped, const std::optional<RunRecord>& record,
                  const std::array<FileRun, Count>& runs) {
    QString last = stamped;
    QDateTime at = rt::RunDateFromText(stamped);
    if (!at.isValid()) return last;
    QStringList named;
    if (record) named << record->date;
    for (const FileRun& file : runs)
        named << file.run.date;
    for (const QString& date : std::as_const(named))
        if (const QDateTime when = rt::RunDateFromText(date); when.isValid() && when > at) {
            last = date;
            at = when;
        }
    return last;
}

// The files of the run that the dataset's run record names, compared by content; false when
// none of the files is one it names.
bool recordedRun(const RunRecord& record, const std::array<FileRun, Count>& runs, OneRun& result,
                 NoteParts& note) {
    const bool failedOverEarlier = record.failedOverEarlier();
    const FileRun::By shows = failedOverEarlier ? FileRun::By::Earlier : FileRun::By::Wrote;
    bool any = false;
    for (int i = 0; i < Count; ++i) {
        result.shown[i] = runs[i].by == shows;
        any = any || result.shown[i];
    }
    if (!any) return false;
    const NamedRun ran{record.date, record.time};
    const NamedRun shown =
        failedOverEarlier ? NamedRun{record.earlierRun, record.earlierTime} : ran;
    result.run = shown.date;
    result.time = shown.time;
    if (failedOverEarlier) note.incomplete = {ran, record.reason, shown};
    return true;
}

// The files of the dataset's last run by the run date their first lines carry, or of the run of
// the file written last when none is of it. That the last run did not complete is said with its
// record's reason; without a record, with the program folder's reason when the model input,
// which carries the run stamp of line 1, is of that run. A record of the run that says it
// completed says nothing of its files being gone.
void datedRun(const QString& datasetLine, const QString& lastRun,
              const std::optional<RunRecord>& lastRecord, const std::array<bool, Count>& present,
              const std::array<FileRun, Count>& runs, OneRun& result, NoteParts& note) {
    const auto newest = [&](auto ofRun) {
        int found = -1;
        QDateTime written;
        for (int i = 0; i < Count; ++i) {
            if (!present[i] || !ofRun(runs[i].run)) continue;
            const QDateTime modified = QFileInfo(rt::resolveCase(path(i))).lastModified();
            if (found < 0 || modified > written) {
                found = i;
                written = modified;
            }
        }
        return found;
    };
    int shown =
        lastRun.isEmpty() ? -1 : newest([&](const NamedRun& r) { return r.date == lastRun; });
    const bool ofLastRun = shown >= 0;
    if (!ofLastRun) shown = newest([](const NamedRun&) { return true; });
    const NamedRun run = runs[shown].run;
    for (int i = 0; i < Count; ++i)
        result.shown[i] = present[i] && runs[i].run == run;
    result.run = run.date;
    result.time = run.time;
    // Unstamped files say nothing of the run they are of.
    if (ofLastRun || lastRun.isEmpty() || run.date.isEmpty()) return;
    if (lastRecord) {
        if (lastRecord->outcome == RunRecord::Outcome::Failed)
            note.incomplete = {{lastRecord->date, lastRecord->time}, lastRecord->reason, run};
        return;
    }
    note.incomplete = {{lastRun, {}},
                       firstLineOf(ProgDir + QStringLiteral("Input.Dat")) == datasetLine
                           ? errorFileReason()
                           : QString(),
                       run};
}

QString didNotComplete(const QString& lastRun, const QString& reason, const QString& shownRun) {
    return QStringLiteral("The last run of this dataset, Run ") + lastRun +
           QStringLiteral(", did not complete: ") +
           (reason.isEmpty() ? QStringLiteral("the files")
                             : reason + QStringLiteral(" The files")) +
           QStringLiteral(" shown are from an earlier run, Run ") + shownRun + QLatin1Char('.');
}

// The note, each run named by its date, to the second where another run it names, or the run
// shown, shares its minute and the record gives the second.
QString noteText(const NoteParts& parts, const NamedRun& shown) {
    QList<NamedRun> named{shown};
    if (parts.incomplete) named << parts.incomplete->last << parts.incomplete->shown;
    for (const auto& [index, run] : parts.notShown)
        named << run;
    const auto name = [&](const NamedRun& run) {
        const bool minuteShared =
            std::any_of(named.begin(), named.end(), [&](const NamedRun& other) {
                return other.date == run.date && !(other == run);
            });
        return minuteShared && run.time.isValid() ? rt::RunTimeText(run.time) : run.date;
    };
    QStringList note;
    if (const auto& incomplete = parts.incomplete)
        note << didNotComplete(name(incomplete->last), incomplete->reason, name(incomplete->shown));
    QStringList earlier;
    for (const auto& [index, run] : parts.notShown)
        earlier << QLatin1String(kinds()[index].tabCaption) + QStringLiteral(" (") +
                       (run.date.isEmpty() ? QStringLiteral("no run date")
                                           : QStringLiteral("Run ") + name(run)) +
                       QLatin1Char(')');
    if (!earlier.isEmpty())
        note << QStringLiteral("Not shown, from an earlier run: ") +
                    earlier.join(QStringLiteral(", ")) + QLatin1Char('.');
    return note.join(QLatin1Char(' '));
}

} // namespace

QStringList unreadable() {
    QStringList lines;
    for (int i = 0; i < Count; ++i) {
        const QString file = rt::resolveCase(path(i));
        if (const QString why = rt::ReadingFile::refusal(file); !why.isEmpty())
            lines << QStringLiteral("The result file ") + readFailure(file, why).description() +
                         QLatin1Char('.');
    }
    if (!lines.isEmpty())
        lines << QLatin1String(lines.size() == 1 ? "Remove it" : "Remove them") +
                     QStringLiteral(", then execute the dataset again.");
    return lines;
}

QString errorFileReason() {
    constexpr int Lines = 4, Length = 300;
    rt::ReadingFile file(rt::resolveCase(ProgDir + QStringLiteral("Error.Fil")));
    if (!file.open()) return {};
    QStringList lines;
    for (int i = 0; i < Lines && !file.atEnd(); ++i) {
        const QString line = QString::fromLatin1(file.readLine(Length + 1)).trimmed();
        if (!line.isEmpty()) lines << line;
    }
    const QString reason = lines.join(QLatin1Char(' '));
    return reason.size() > Length ? reason.left(Length - 1) + QChar(0x2026) : reason;
}

OneRun oneRun() {
    std::array<bool, Count> present{};
    bool anyPresent = false;
    for (int i = 0; i < Count; ++i) {
        present[i] = exists(path(i));
        anyPresent = anyPresent || present[i];
    }
    OneRun result;
    if (!anyPresent) return result;
    const std::optional<RunRecord> record = readRunRecord(DatasetPrefix);
    const std::array<FileRun, Count> runs = runsOf(present, record);
    // The dataset's last-run field, line 1 from column 31.
    const QString datasetLine = firstLineOf(DatasetDir + DatasetPrefix + QStringLiteral(".dat"));
    const QString lastRun = lastRunOf(rt::Trim(rt::Mid(datasetLine, 31)), record, runs);
    // A record of an earlier run than the last, of this dataset or another of the prefix, does
    // not count but to name the files it knows.
    std::optional<RunRecord> lastRecord;
    if (record && !lastRun.isEmpty() && record->date == lastRun) lastRecord = record;
    if (lastRecord && lastRecord->state != RunRecord::State::Done && lastRecord->process.isLive()) {
        // Another instance of the program has it under way: none of its files is whole yet.
        result.run = lastRecord->date;
        result.note = QStringLiteral("A run of this dataset, Run ") + lastRecord->date +
                      QStringLiteral(", has not ended yet.");
        return result;
    }
    // Results of earlier versions have no record; they are told apart by their run dates.
    NoteParts note;
    if (!lastRecord || lastRecord->state != RunRecord::State::Done ||
        !recordedRun(*lastRecord, runs, result, note))
        datedRun(datasetLine, lastRun, lastRecord, present, runs, result, note);
    for (int i = 0; i < Count; ++i)
        if (present[i] && !result.shown[i]) note.notShown.append({i, runs[i].run});
    // What else the result names hold follows what the note says of the runs.
    QStringList said = unreadable();
    if (const QString ofRuns = noteText(note, {result.run, result.time}); !ofRuns.isEmpty())
        said.prepend(ofRuns);
    result.note = said.join(QLatin1Char(' '));
    return result;
}

} // namespace ResultFiles
