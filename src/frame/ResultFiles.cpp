#include "frame/ResultFiles.h"

#include "frame/Global.h"
#include "frame/RunRecord.h"
#include "runtime/PathCase.h"
#include "runtime/ResultHeading.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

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
    QFile file(rt::resolveCase(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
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

QString didNotComplete(const QString& lastRun, const QString& reason, const QString& shownRun) {
    return QStringLiteral("The last run of this dataset, Run ") + lastRun +
           QStringLiteral(", did not complete: ") +
           (reason.isEmpty() ? QStringLiteral("the files")
                             : reason + QStringLiteral(" The files")) +
           QStringLiteral(" shown are from an earlier run, Run ") + shownRun + QLatin1Char('.');
}

// The files of the run that the dataset's run record names, compared by content; false when
// none of the files is one it names.
bool recordedRun(const RunRecord& record, const std::array<bool, Count>& present, OneRun& result,
                 QStringList& note) {
    const bool failedOverEarlier = record.failedOverEarlier();
    const auto& shows = failedOverEarlier ? record.earlier : record.wrote;
    bool any = false;
    for (int i = 0; i < Count; ++i) {
        result.shown[i] =
            present[i] && !shows[i].isEmpty() && fileDigest(rt::resolveCase(path(i))) == shows[i];
        any = any || result.shown[i];
    }
    if (!any) return false;
    result.run = failedOverEarlier ? record.earlierRun : record.date;
    if (failedOverEarlier) note << didNotComplete(record.date, record.reason, result.run);
    return true;
}

// The files of the dataset's last run by the run date their first lines carry, or of the run of
// the file written last when none is of it.
void datedRun(const QString& datasetLine, const QString& lastRun,
              const std::array<bool, Count>& present, OneRun& result, QStringList& note) {
    struct Found {
        QString run;
        QDateTime written;
    };
    std::array<std::optional<Found>, Count> found;
    bool anyOfLastRun = false;
    int newest = -1;
    for (int i = 0; i < Count; ++i) {
        if (!present[i]) continue;
        const QString file = rt::resolveCase(path(i));
        found[i] = Found{runOf(file), QFileInfo(file).lastModified()};
        anyOfLastRun = anyOfLastRun || (!lastRun.isEmpty() && found[i]->run == lastRun);
        if (newest < 0 || found[i]->written > found[newest]->written) newest = i;
    }
    result.run = anyOfLastRun ? lastRun : found[newest]->run;
    for (int i = 0; i < Count; ++i)
        result.shown[i] = found[i] && found[i]->run == result.run;
    // Unstamped files say nothing of the run they are of. The reason is the program folder's
    // only when the model input, which carries the run stamp of line 1, is of that run.
    if (!anyOfLastRun && !lastRun.isEmpty() && !result.run.isEmpty())
        note << didNotComplete(lastRun,
                               firstLineOf(ProgDir + QStringLiteral("Input.Dat")) == datasetLine
                                   ? errorFileReason()
                                   : QString(),
                               result.run);
}

} // namespace

QString errorFileReason() {
    constexpr int Lines = 4, Length = 300;
    QFile file(rt::resolveCase(ProgDir + QStringLiteral("Error.Fil")));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return {};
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
    // The dataset's last run is the date in its last-run field, line 1 from column 31.
    const QString datasetLine = firstLineOf(DatasetDir + DatasetPrefix + QStringLiteral(".dat"));
    const QString lastRun = rt::Trim(rt::Mid(datasetLine, 31));
    // A record of an earlier run, or of another dataset of this prefix, does not count.
    std::optional<RunRecord> record = readRunRecord(DatasetPrefix);
    if (record && (lastRun.isEmpty() || record->date != lastRun)) record.reset();
    if (record && record->state != RunRecord::State::Done && record->process.isLive()) {
        // Another instance of the program has it under way: none of its files is whole yet.
        result.run = record->date;
        result.note = QStringLiteral("A run of this dataset, Run ") + record->date +
                      QStringLiteral(", has not ended yet.");
        return result;
    }
    // Results of earlier versions have no record; they are told apart by their run dates.
    QStringList note;
    if (!record || record->state != RunRecord::State::Done ||
        !recordedRun(*record, present, result, note))
        datedRun(datasetLine, lastRun, present, result, note);

    QStringList earlier;
    for (int i = 0; i < Count; ++i) {
        if (!present[i] || result.shown[i]) continue;
        const QString run = runOf(path(i));
        earlier << QLatin1String(kinds()[i].tabCaption) + QStringLiteral(" (") +
                       (run.isEmpty() ? QStringLiteral("no run date")
                                      : QStringLiteral("Run ") + run) +
                       QLatin1Char(')');
    }
    if (!earlier.isEmpty())
        note << QStringLiteral("Not shown, from an earlier run: ") +
                    earlier.join(QStringLiteral(", ")) + QLatin1Char('.');
    result.note = note.join(QLatin1Char(' '));
    return result;
}

} // namespace ResultFiles
