#include "models/StampedFile.h"

#include "runtime/PathCase.h"
#include "runtime/ReplacingFile.h"
#include "runtime/RuntimeError.h"

#include <QFile>
#include <QFileInfo>

namespace models {

namespace {

constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;

} // namespace

void writeStamped(const QString& path, const StampedKind& kind, const QString& stamp,
                  const std::function<void(QDataStream&)>& body) {
    rt::ReplacingFile file(path);
    const auto failed = [&] {
        throw RuntimeError(ErrNo::PathFileAccess,
                           QStringLiteral("%1 cannot be written to %2: %3")
                               .arg(QLatin1String(kind.what), path, file.errorString()));
    };
    if (!file.open()) failed();
    QDataStream out(&file);
    out.setVersion(StreamVersion);
    out << QByteArray(kind.magic) << kind.version << stamp;
    body(out);
    if (out.status() != QDataStream::Ok || !file.commit()) failed();
}

bool readStamped(const QString& path, const StampedKind& kind, const QString& stamp,
                 QStringList& problems, const std::function<void(QDataStream&)>& body) {
    QFile file(rt::resolveCase(path));
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly)) {
        problems << QStringLiteral("%1 (%2) cannot be found: the program before this one did "
                                   "not complete.")
                        .arg(QLatin1String(kind.what), QFileInfo(path).fileName());
        return false;
    }
    // Mapped: the reader asks the stream for its end at every item, which a file answers with
    // a system call each time, and the tables are large.
    const qint64 size = file.size();
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    const QByteArray bytes =
        mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size))
               : file.readAll();
    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    QByteArray magic;
    qint32 version = 0;
    QString fileStamp;
    in >> magic >> version >> fileStamp;
    const auto damaged = [&] {
        problems << QStringLiteral("%1 (%2) cannot be used: it is damaged or of another version "
                                   "of the program.")
                        .arg(QLatin1String(kind.what), QFileInfo(path).fileName());
        return false;
    };
    if (in.status() != QDataStream::Ok || magic != kind.magic || version != kind.version)
        return damaged();
    if (fileStamp != stamp) {
        problems << QStringLiteral("%1 cannot be used: it belongs to another run than Input.Dat "
                                   "(its first line differs); run the programs in order, from "
                                   "Prestep.")
                        .arg(QLatin1String(kind.what));
        return false;
    }
    body(in);
    if (in.status() != QDataStream::Ok || !in.atEnd()) return damaged();
    return true;
}

} // namespace models
