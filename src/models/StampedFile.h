#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDataStream>
#include <QString>
#include <QStringList>

#include <functional>

// A file one program hands on to the next: a kind and a version, the stamp of the run (line 1 of
// Input.Dat) and a body, sealed by the BLAKE2b-256 of all of it. A later program uses it only when
// the checksum matches and it carries the current stamp.
namespace models {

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
void writeStamped(const QString& path, const StampedKind& kind, const QString& stamp,
                  const std::function<void(QDataStream&)>& body);

// Reads the file with `body` when its checksum matches its content, it is of the kind and
// version and carries `stamp`; false, with the reason in `problems`, when it is missing, does
// not match what its writer wrote, or is of another run or another version.
bool readStamped(const QString& path, const StampedKind& kind, const QString& stamp,
                 QStringList& problems, const std::function<void(QDataStream&)>& body);

} // namespace models
