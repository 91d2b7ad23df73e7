#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDataStream>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A file one program hands on to the next: a kind and a version, the stamp of the run and a
// body, sealed by the BLAKE2b-256 of all of it. A later program uses it only when the checksum
// matches and it belongs to the input in the program folder beside it.
namespace models {

// An input file of the run in the program folder and the BLAKE2b-256 of its bytes.
struct InputDigest {
    QString file; // "Input.Dat", "INPUT.WND", "INPUT.POP", in this order
    QByteArray digest;

    bool operator==(const InputDigest&) const = default;
};

// What a hand-on file belongs to: line 1 of Input.Dat (its save and run dates) and the digests
// of the input files the run read, as two datasets may share line 1.
struct RunStamp {
    QString firstLine;
    QList<InputDigest> inputs;
};

// The digests of the input files in `folder` (with its trailing "/"): Input.Dat, INPUT.WND and,
// for a population run, INPUT.POP; an empty digest for a file that cannot be read.
QList<InputDigest> inputDigestsOf(const QString& folder, bool populationRun);

struct StampedKind {
    const char* magic;  // tells the file's kind
    qint32 version;     // of the body's layout
    const char* what;   // how problems name the file: "The prepared input of Prestep"
    const char* writer; // the program that writes it: "Prestep"
};

// The file's bytes: its content followed by the BLAKE2b-256 of the content.
constexpr qsizetype ChecksumBytes = 32;
QByteArray sealed(QByteArrayView content);

// Writes the file through a hidden temporary renamed over it once whole; throws RuntimeError
// (PathFileAccess) when it cannot be written.
void writeStamped(const QString& path, const StampedKind& kind, const RunStamp& stamp,
                  const std::function<void(QDataStream&)>& body);

// Reads the file with `body` when its checksum matches its content, it is of the kind and
// version, carries `firstLine` and its input digests are those of the files in its folder; its
// stamp, or nothing with the reason in `problems` when it is missing, no regular file ("it is a
// named pipe (fifo)") or unreadable, does not match what its writer wrote, or is of another run,
// other input or another version.
std::optional<RunStamp> readStamped(const QString& path, const StampedKind& kind,
                                    const QString& firstLine, QStringList& problems,
                                    const std::function<void(QDataStream&)>& body);

} // namespace models
