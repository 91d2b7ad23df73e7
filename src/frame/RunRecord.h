#pragma once

#include "frame/ResultFiles.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The process that runs a dataset's programs, told apart from any later process of the same id:
// its id, its start time since boot and the boot.
struct RunProcess {
    qint64 pid = 0;
    QString start;
    QString boot;

    static RunProcess current();
    // The identity of a running process; an empty one when there is none of that id.
    static RunProcess of(qint64 pid);
    // True when the process of this identity runs now, this one included.
    bool runs() const;
    // True when that process runs now and is not this one: a run of this process has always
    // ended before the next command, as runs hold the busy guard.
    bool isLive() const;
};

// What the execute step records of the last run of a dataset's programs, in a hidden file of
// the output folder beside the results (".PREFIX.run"): which run it is, where it put the earlier
// results aside, the files it left and their SHA-256, and how it ended. The preview shows the
// files the record names, compared by content, so that no file of another run passes whatever
// its first line says; a run that did not end is settled from it on the next start.
struct RunRecord {
    // Running: the record was written before any result was moved. Settling: the outcome is
    // decided and the files are being put in their places. Done: the output folder is settled.
    enum class State { Running, Settling, Done };
    enum class Outcome { Completed, Failed };
    // The synopsis of a failed run: none when it kept earlier results aside, else the failing
    // program's own or the step's (written from `failure`).
    enum class Synopsis { None, Program, Step };

    QString id;
    QString prefix;  // the dataset's, which names the record's file
    QString dataset; // the dataset's title
    QString date;    // the run date stamped into the dataset file
    QDateTime time;  // the same to the second
    State state = State::Running;
    Outcome outcome = Outcome::Failed;
    RunProcess process;
    // The hidden names, in the output folder, of the earlier results the run put aside; none
    // once done, so that the record of a done run names no file of its dataset's prefix.
    std::array<QString, ResultFiles::Count> kept;
    // The SHA-256 (hex) of the files the run left: a completed run's results, a failed run's
    // synopsis.
    std::array<QByteArray, ResultFiles::Count> wrote;
    // The files the preview showed before the run, and their run, which stay the ones shown
    // when the run fails.
    std::array<QByteArray, ResultFiles::Count> earlier;
    QString earlierRun;
    QDateTime earlierTime; // to the second, where the earlier run's record gave it
    Synopsis synopsis = Synopsis::None;
    QStringList failure; // what the failure's synopsis says
    QString reason;      // the same in short, for the preview's note

    bool keptAny() const;
    // A failed run that put earlier results back, which stay the ones shown.
    bool failedOverEarlier() const;
};

// The record of the dataset of that prefix, as it lies in the output folder.
QString runRecordPath(const QString& prefix);

// The prefixes of every record in the output folder.
QStringList runRecordPrefixes();

// The record of the dataset; none when there is none or it is not a whole record of this prefix
// (a kept name that is not a hidden name of one of its result files included). Its file name
// gives the prefix, so that a dataset's rename takes the record of a done run along as it is.
// Throws RuntimeError, naming the file and what it is, when a folder, fifo or device has taken
// its name: the run it stood for cannot be known, and a fifo is never waited on.
std::optional<RunRecord> readRunRecord(const QString& prefix);

// Why readRunRecord would refuse the dataset's record, told without opening it: "<path> cannot be
// read: it is a named pipe (fifo)" (or "it links to <file>, which is a named pipe (fifo)"); empty
// when a regular file or nothing lies at its name.
QString runRecordRefusal(const QString& prefix);

// Replaces the record in one step and hands it to the disk, folder entry included, before it
// returns. Throws RuntimeError when it cannot.
void writeRunRecord(const RunRecord& record);

// The SHA-256 of the file's content in hex; empty when it cannot be read or is no regular file.
QByteArray fileDigest(const QString& path);
QByteArray digestOf(const QByteArray& content);
