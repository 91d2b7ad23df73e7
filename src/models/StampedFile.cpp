#include "models/StampedFile.h"

#include "models/FileAtName.h"
#include "runtime/PathCase.h"
#include "runtime/ReadingFile.h"
#include "runtime/ReplacingFile.h"
#include "runtime/RuntimeError.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>

namespace models {

namespace {

constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;

QByteArray checksumOf(QByteArrayView content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Blake2b_256);
}

// The input files in the order their digests are recorded: a population run's three, an
// individual run's first two.
const QStringList& inputFiles() {
    static const QStringList files{QStringLiteral("Input.Dat"), QStringLiteral("INPUT.WND"),
                                   QStringLiteral("INPUT.POP")};
    return files;
}

// The digest of a file in `folder`; empty when it cannot be read or is no regular file.
QByteArray digestOf(const QString& folder, const QString& name) {
    rt::ReadingFile file(rt::resolveCase(folder + name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    if (!hash.addData(&file)) return {};
    return hash.result();
}

} // namespace

QList<InputDigest> inputDigestsOf(const QString& folder, bool populationRun) {
    QList<InputDigest> digests;
    for (const QString& file : inputFiles().first(populationRun ? 3 : 2))
        digests << InputDigest{file, digestOf(folder, file)};
    return digests;
}

QByteArray sealed(QByteArrayView content) {
    return content.toByteArray() + checksumOf(content);
}

void writeStamped(const QString& path, const StampedKind& kind, const RunStamp& stamp,
                  const std::function<void(QDataStream&)>& body) {
    const auto failed = [&](const QString& why) {
        throw RuntimeError(ErrNo::PathFileAccess, QStringLiteral("%1 cannot be written to %2: %3")
                                                      .arg(QLatin1String(kind.what), path, why));
    };
    // Whole in memory first: the checksum follows the content it seals.
    QByteArray content;
    QDataStream out(&content, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << QByteArray(kind.magic) << kind.version << stamp.firstLine << qint32(stamp.inputs.size());
    for (const InputDigest& input : stamp.inputs)
        out << input.digest;
    body(out);
    if (out.status() != QDataStream::Ok) failed(QStringLiteral("its content could not be formed"));
    const QByteArray checksum = checksumOf(content);
    rt::ReplacingFile file(path);
    if (!file.open() || file.write(content) != content.size() ||
        file.write(checksum) != checksum.size() || !file.commit())
        failed(file.errorString());
}

std::optional<RunStamp> readStamped(const QString& path, const StampedKind& kind,
                                    const QString& firstLine, QStringList& problems,
                                    const std::function<void(QDataStream&)>& body) {
    const QString name = QFileInfo(path).fileName();
    // Only a regular file: a fifo at its name is never waited on.
    rt::ReadingFile file(rt::resolveCase(path));
    if (!file.open()) {
        // A fifo, a folder, a link to nothing or a file that cannot be read is no missing one.
        const FileAtName at = fileAtName(file.fileName());
        problems << (at.isMissing()
                         ? QStringLiteral("%1 (%2) cannot be found: the program before this one "
                                          "did not complete.")
                               .arg(QLatin1String(kind.what), name)
                         : QStringLiteral("%1 (%2) cannot be read: %3.")
                               .arg(QLatin1String(kind.what), name,
                                    at.isWanted() ? file.errorString() : at.why));
        return std::nullopt;
    }
    // Mapped: the reader asks the stream for its end at every item, which a file answers with
    // a system call each time, and the tables are large.
    const qint64 size = file.size();
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    const QByteArray bytes =
        mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size))
               : file.readAll();
    // Nothing of the file is trusted before its checksum: a value changed within its bounds
    // passes every later check.
    const QByteArrayView content(bytes.constData(),
                                 std::max<qsizetype>(0, bytes.size() - ChecksumBytes));
    if (bytes.size() < ChecksumBytes || checksumOf(content) != bytes.sliced(content.size())) {
        problems << QStringLiteral("%1 (%2) cannot be used, as its content does not match what "
                                   "%3 wrote (its checksum differs): run the programs again from "
                                   "Prestep.")
                        .arg(QLatin1String(kind.what), name, QLatin1String(kind.writer));
        return std::nullopt;
    }
    const QByteArray sealedContent = QByteArray::fromRawData(content.data(), content.size());
    QDataStream in(sealedContent);
    in.setVersion(StreamVersion);
    QByteArray magic;
    qint32 version = 0;
    RunStamp stamp;
    qint32 inputs = 0;
    in >> magic >> version >> stamp.firstLine >> inputs;
    const auto otherVersion = [&] {
        problems << QStringLiteral("%1 (%2) cannot be used: it is of another version of the "
                                   "program; run the programs again from Prestep.")
                        .arg(QLatin1String(kind.what), name);
        return std::nullopt;
    };
    if (in.status() != QDataStream::Ok || magic != kind.magic || version != kind.version ||
        inputs < 2 || inputs > inputFiles().size())
        return otherVersion();
    for (const QString& input : inputFiles().first(inputs))
        in >> stamp.inputs.emplace_back(InputDigest{input, {}}).digest;
    if (in.status() != QDataStream::Ok) return otherVersion();
    if (stamp.firstLine != firstLine) {
        problems << QStringLiteral("%1 (%2) cannot be used: it belongs to another run than "
                                   "Input.Dat (its first line differs); run the programs in "
                                   "order, from Prestep.")
                        .arg(QLatin1String(kind.what), name);
        return std::nullopt;
    }
    // Two datasets may share the first line: the file belongs to the bytes it was made from.
    QStringList other;
    const QString folder = QFileInfo(file.fileName()).path() + QLatin1Char('/');
    for (const InputDigest& input : std::as_const(stamp.inputs))
        if (digestOf(folder, input.file) != input.digest) other << input.file;
    if (!other.isEmpty()) {
        problems << QStringLiteral("%1 (%2) cannot be used: it does not belong to this run's "
                                   "input, as the program folder's %3 %4 not the %5 it was made "
                                   "from; run the programs in order, from Prestep.")
                        .arg(QLatin1String(kind.what), name, other.join(QStringLiteral(" and ")),
                             other.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                             other.size() == 1 ? QStringLiteral("file") : QStringLiteral("files"));
        return std::nullopt;
    }
    body(in);
    if (in.status() != QDataStream::Ok || !in.atEnd()) return otherVersion();
    return stamp;
}

} // namespace models
