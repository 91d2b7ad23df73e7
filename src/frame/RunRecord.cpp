/*
 * Keeps a run's record as a small text file: a heading line, then one "key value" line per field,
 * written by textOf and read back by parse. parse accepts keys in any order but rejects any line
 * it does not know, an unknown enumerator name, a kept name that is not a hidden name of one of
 * the prefix's result files, and a digest that is not 64 lowercase hex characters. readRunRecord
 * and writeRunRecord wrap the two with ReadingFile and ReplacingFile. RunProcess identifies a
 * process by its pid, its start time from /proc and the boot id, so a later process that reuses
 * the pid does not match. fileDigest and digestOf give the same lowercase SHA-256 hex, so a file
 * can be compared with the digests in wrote and earlier.
 */
#include "frame/RunRecord.h"

#include "frame/Global.h"
#include "runtime/PathCase.h"
#include "runtime/ReadingFile.h"
#include "runtime/ReplacingFile.h"
#include "runtime/RuntimeError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

#include <array>

namespace {

// parse requires the first line to equal this exactly, with no trailing spaces.
const QByteArray Heading("TORIX-PC run record");

// The first line of a small text file of the system; empty when it cannot be read.
QByteArray firstLineOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // trimmed() drops the newline, so callers compare bare text.
    return file.readLine(4096).trimmed();
}

// The names of the record's states, outcomes and synopses, in the order of their enumerators.
const std::array<const char*, 3> StateNames{"running", "settling", "done"};
const std::array<const char*, 2> OutcomeNames{"completed", "failed"};
const std::array<const char*, 3> SynopsisNames{"none", "program", "step"};

template <class Enum, std::size_t N>
QString nameOf(Enum value, const std::array<const char*, N>& names) {
    // at() rather than [] makes a value past the names throw instead of reading beyond the array.
    return QLatin1String(names.at(std::size_t(value)));
}

// The enumerator that `name` names; false when it names none.
template <class Enum, std::size_t N>
bool read(const QString& name, const std::array<const char*, N>& names, Enum& value) {
    // Matching is exact and case-sensitive, so "Done" names no state.
    for (std::size_t i = 0; i < N; ++i)
        if (name == QLatin1String(names[i])) {
            value = Enum(i);
            return true;
        }
    return false;
}

// The index of a result file's extension (".SUM"); -1 for none.
int indexOf(const QString& extension) {
    for (int i = 0; i < ResultFiles::Count; ++i)
        if (extension == QLatin1String(ResultFiles::kinds()[i].extension)) return i;
    return -1;
}

bool isDigest(const QByteArray& text) {
    // Only lowercase hex matches, which is what toHex produces; \A and \z anchor the whole text,
    // and the pattern is static so it is compiled once.
    static const QRegularExpression hex(QStringLiteral("\\A[0-9a-f]{64}\\z"));
    return hex.match(QString::fromLatin1(text)).hasMatch();
}

// A name the step gives a result file it puts aside: hidden, beside the file, of that file.
bool isKeptName(const QString& name, const QString& prefix, int index) {
    // Built on each call because it depends on the prefix; escape() keeps prefix characters from
    // acting as pattern syntax. With prefix "ABC" and ".SUM", ".abc.sum.x1.kept" matches and
    // "ABC.SUM.x1.kept" does not.
    const QRegularExpression kept(
        QStringLiteral("\\A\\.") +
            QRegularExpression::escape(prefix +
                                       QLatin1String(ResultFiles::kinds()[index].extension)) +
            QStringLiteral("\\.[0-9a-z]+\\.kept\\z"),
        QRegularExpression::CaseInsensitiveOption);
    return kept.match(name).hasMatch();
}

// A value on one line of the record.
QString oneLine(QString text) {
    // Without this a value holding a newline would start a new line, which parse would read as
    // another key.
    return text.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QByteArray textOf(const RunRecord& r) {
    // put always writes the space, so an empty value still gives a line parse accepts: "reason "
    // has its space at index 6 and an empty value.
    QByteArray text = Heading + '\n';
    const auto put = [&](const char* key, const QString& value) {
        text += QByteArray(key) + ' ' + oneLine(value).toUtf8() + '\n';
    };
    put("id", r.id);
    put("dataset", r.dataset);
    put("date", r.date);
    put("time", r.time.toString(Qt::ISODate));
    put("state", nameOf(r.state, StateNames));
    put("outcome", nameOf(r.outcome, OutcomeNames));
    // parse requires exactly three space-separated parts, so start and boot must hold no blanks;
    // an empty identity is written as "0  ", which splits into three parts.
    put("process", QString::number(r.process.pid) + QLatin1Char(' ') + r.process.start +
                       QLatin1Char(' ') + r.process.boot);
    for (int i = 0; i < ResultFiles::Count; ++i) {
        const QString extension = QLatin1String(ResultFiles::kinds()[i].extension);
        // Per-file lines appear only for slots that are set, so a slot left out reads back empty.
        if (!r.kept[i].isEmpty()) put("kept", extension + QLatin1Char(' ') + r.kept[i]);
        if (!r.wrote[i].isEmpty())
            put("wrote", extension + QLatin1Char(' ') + QString::fromLatin1(r.wrote[i]));
        if (!r.earlier[i].isEmpty())
            put("earlier", extension + QLatin1Char(' ') + QString::fromLatin1(r.earlier[i]));
    }
    put("earlier-run", r.earlierRun);
    put("earlier-time", r.earlierTime.toString(Qt::ISODate));
    put("synopsis", nameOf(r.synopsis, SynopsisNames));
    for (const QString& line : r.failure)
        put("failure", line);
    put("reason", r.reason);
    return text;
}

// Reads the record's lines into `r`; false at the first line that is not one of a record.
bool parse(const QByteArray& content, RunRecord& r) {
    // A final newline leaves one empty element, which is dropped next; any other blank line fails,
    // since it has no space.
    QList<QByteArray> lines = content.split('\n');
    if (lines.isEmpty() || lines.takeFirst() != Heading) return false;
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    bool sawState = false;
    for (const QByteArray& line : std::as_const(lines)) {
        // The key ends at the first space, and the value keeps everything after it, further spaces
        // included.
        const qsizetype space = line.indexOf(' ');
        if (space < 0) return false;
        const QByteArray key = line.left(space);
        const QString value = QString::fromUtf8(line.mid(space + 1));
        // "<extension> <text>" of the per-file keys.
        const QString extension = value.section(QLatin1Char(' '), 0, 0);
        const QString text = value.section(QLatin1Char(' '), 1);
        const int index = indexOf(extension);
        if (key == "id") {
            r.id = value;
        } else if (key == "dataset") {
            r.dataset = value;
        } else if (key == "date") {
            r.date = value;
        } else if (key == "time") {
            r.time = QDateTime::fromString(value, Qt::ISODate);
        } else if (key == "state") {
            sawState = true;
            // A repeated key overwrites the earlier value, except failure, whose lines accumulate.
            if (!read(value, StateNames, r.state)) return false;
        } else if (key == "outcome") {
            if (!read(value, OutcomeNames, r.outcome)) return false;
        } else if (key == "process") {
            const QStringList parts = value.split(QLatin1Char(' '));
            bool number = false;
            if (parts.size() != 3) return false;
            // r.process is assigned before the number is checked, but a false return makes
            // readRunRecord discard the record.
            r.process = {parts[0].toLongLong(&number), parts[1], parts[2]};
            if (!number) return false;
        } else if (key == "kept" && index >= 0) {
            // This depends on r.prefix, which readRunRecord sets before calling parse.
            if (!isKeptName(text, r.prefix, index)) return false;
            r.kept[index] = text;
        } else if ((key == "wrote" || key == "earlier") && index >= 0) {
            if (!isDigest(text.toLatin1())) return false;
            (key == "wrote" ? r.wrote : r.earlier)[index] = text.toLatin1();
        } else if (key == "earlier-run") {
            r.earlierRun = value;
        } else if (key == "earlier-time") {
            r.earlierTime = QDateTime::fromString(value, Qt::ISODate);
        } else if (key == "synopsis") {
            if (!read(value, SynopsisNames, r.synopsis)) return false;
        } else if (key == "failure") {
            r.failure << value;
        } else if (key == "reason") {
            r.reason = value;
        } else {
            return false;
        }
    }
    // Only state and a non-empty id are required; every other field keeps its default when absent.
    return sawState && !r.id.isEmpty();
}

} // namespace

RunProcess RunProcess::current() {
    return of(::getpid());
}

RunProcess RunProcess::of(qint64 pid) {
    // The fields after the command's name, which may hold blanks and parentheses: the state
    // (field 3) and, 19 fields on, the start time (field 22).
    const QByteArray stat = firstLineOf(QStringLiteral("/proc/%1/stat").arg(pid));
    // Splitting after the last ')' skips a command name that contains blanks or ')'. For "12 (a b)
    // S 1 …", fields[0] is "S" and fields[19] is field 22.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 1).simplified().split(' ');
    // A zombie or dead process gives an empty identity, so a pid that has exited but not been
    // reaped does not count as running.
    if (stat.isEmpty() || fields.size() < 20 || fields[0] == "Z" || fields[0] == "X") return {};
    return {pid, QString::fromLatin1(fields[19]),
            QString::fromLatin1(firstLineOf(QStringLiteral("/proc/sys/kernel/random/boot_id")))};
}

bool RunProcess::runs() const {
    if (pid <= 0) return false;
    const RunProcess now = of(pid);
    // A reused pid has a different start, and a pid after a reboot has a different boot id, so
    // either case fails here.
    return !now.start.isEmpty() && now.start == start && now.boot == boot;
}

bool RunProcess::isLive() const {
    // The own pid is excluded even when start and boot would match.
    return pid != ::getpid() && runs();
}

bool RunRecord::keptAny() const {
    for (const QString& name : kept)
        if (!name.isEmpty()) return true;
    return false;
}

bool RunRecord::failedOverEarlier() const {
    return outcome == Outcome::Failed && synopsis == Synopsis::None;
}

QString runRecordPath(const QString& prefix) {
    return rt::resolveCase(OutputDir + QLatin1Char('.') + prefix + QStringLiteral(".run"));
}

QStringList runRecordPrefixes() {
    QStringList prefixes;
    // Hidden is needed because the names start with a dot, and NoSymLinks leaves out linked
    // entries.
    const QStringList names =
        QDir(rt::resolveCase(OutputDir))
            .entryList({QStringLiteral(".*.run")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names)
        if (name.size() > 5) prefixes << name.mid(1, name.size() - 5);
    return prefixes;
}

std::optional<RunRecord> readRunRecord(const QString& prefix) {
    rt::ReadingFile file(runRecordPath(prefix));
    // A larger file gives no record instead of being read into memory.
    constexpr qint64 Largest = 1 << 16; // a record is a few hundred bytes
    // Only a failed open that isNoRegularFile flags throws; a missing file or an oversized one
    // gives nullopt below.
    if (!file.open() && file.isNoRegularFile())
        throw readFailure(file.fileName(), file.errorString());
    if (!file.isOpen() || file.size() > Largest) return std::nullopt;
    RunRecord record;
    record.prefix = prefix;
    // prefix must be set first, because parse checks kept names against it.
    if (!parse(file.readAll(), record)) return std::nullopt;
    return record;
}

QString runRecordRefusal(const QString& prefix) {
    const QString path = runRecordPath(prefix);
    const QString why = rt::ReadingFile::refusal(path);
    // An empty refusal maps to an empty result, not to a failure's description.
    return why.isEmpty() ? QString() : readFailure(path, why).description();
}

void writeRunRecord(const RunRecord& record) {
    const QString path = runRecordPath(record.prefix);
    rt::ReplacingFile file(path);
    // A short write counts as failure, just as a failed open or commit does.
    const QByteArray text = textOf(record);
    // The commit hands the folder's entry to the disk too, before any result file is moved.
    if (!file.open() || file.write(text) != text.size() || !file.commit())
        throw writeFailure(path, file.errorString());
}

QByteArray fileDigest(const QString& path) {
    rt::ReadingFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Empty when the file cannot be opened or read; the hex is lowercase, matching isDigest.
    if (!file.open() || !hash.addData(&file)) return {};
    return hash.result().toHex();
}

// Gives the same digest as fileDigest for the same bytes, so in-memory content can be checked
// against the record.
QByteArray digestOf(const QByteArray& content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}
