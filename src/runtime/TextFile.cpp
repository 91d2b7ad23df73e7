#include "runtime/TextFile.h"

#include "runtime/InPlaceFile.h"
#include "runtime/PathCase.h"
#include "runtime/ReadingFile.h"
#include "runtime/ReplacingFile.h"
#include "runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rt {

namespace {

[[noreturn]] void throwReadFailure(const QString& path) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        throw RuntimeError(ErrNo::PathNotFound, QStringLiteral("Path not found"));
    if (!info.exists()) throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found"));
    if (info.isFile())
        throw RuntimeError(ErrNo::PermissionDenied, QStringLiteral("Permission denied"));
    throw RuntimeError(ErrNo::PathFileAccess, QStringLiteral("Path/File access error"));
}

[[noreturn]] void throwOpenFailure(const QString& path, const QString& why) {
    const bool folderMissing = !QFileInfo(path).absoluteDir().exists();
    throw writeFailure(path, why, folderMissing ? ErrNo::PathNotFound : ErrNo::PathFileAccess);
}

QByteArray readBytes(const QString& path) {
    ReadingFile file(resolveCase(path));
    if (file.open()) return file.readAll();
    if (file.isNoRegularFile()) throw readFailure(file.fileName(), file.errorString());
    throwReadFailure(path);
}

} // namespace

LineReader::LineReader(const QString& path) : content_(readBytes(path)) {}

bool LineReader::atEnd() const {
    return position_ >= content_.size();
}

QString LineReader::readLine() {
    if (atEnd()) throw RuntimeError(ErrNo::InputPastEnd, QStringLiteral("Input past end of file"));
    // Read through a const view: indexing the array itself would check for sharing at each byte.
    const QByteArrayView content(content_);
    qsizetype end = position_;
    while (end < content.size() && content[end] != '\r' && content[end] != '\n')
        ++end;
    const QString line = QString::fromLatin1(content.sliced(position_, end - position_));
    position_ = end;
    // CR, LF or CR LF ends the line.
    if (position_ < content.size() && content[position_] == '\r') ++position_;
    if (position_ < content.size() && content[position_] == '\n') ++position_;
    ++lineNumber_;
    return line;
}

QStringList readLines(const QString& path) {
    LineReader reader(path);
    QStringList lines;
    while (!reader.atEnd())
        lines << reader.readLine();
    return lines;
}

QString readText(const QString& path) {
    return QString::fromLatin1(readBytes(path));
}

LineWriter::LineWriter(const QString& requestedPath, Mode mode, ReplacingFile::Link link)
    // An existing file of the same name in another letter case is the one replaced.
    : mode_(mode), path_(resolveCase(requestedPath)) {
    if (mode == Output) {
        auto file = std::make_unique<ReplacingFile>(path_, link);
        if (!file->open()) throwOpenFailure(path_, file->errorString());
        file_ = std::move(file);
    } else {
        auto file = std::make_unique<InPlaceFile>(path_);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append))
            throwOpenFailure(path_, file->errorString());
        file_ = std::move(file);
    }
}

LineWriter::LineWriter() : mode_(Output) {}

// A ReplacingFile that was not committed discards its hidden file when destroyed.
LineWriter::~LineWriter() = default;

void LineWriter::fail() const {
    throw writeFailure(path_, file_->isOpen() ? file_->errorString()
                                              : QStringLiteral("it was closed already"));
}

void LineWriter::write(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    if (!file_) {
        written_ += bytes;
        return;
    }
    if (!file_->isOpen()) fail();
    if (file_->write(bytes) != bytes.size()) fail();
}

void LineWriter::writeLine(const QString& text) {
    write(text + QStringLiteral("\r\n"));
}

void LineWriter::flush() {
    if (!file_) return;
    if (!file_->isOpen() || !file_->flush() || file_->error() != QFileDevice::NoError) fail();
}

void LineWriter::commit() {
    commitWith(nullptr);
}

void LineWriter::commit(const DocumentLock& held) {
    commitWith(&held);
}

void LineWriter::commitWith(const DocumentLock* held) {
    if (!file_ || !file_->isOpen()) return;
    if (mode_ == Output) {
        auto& file = static_cast<ReplacingFile&>(*file_);
        if (!(held ? file.commit(*held) : file.commit()))
            throw writeFailure(path_, file.errorString());
    } else {
        const bool flushed = file_->flush();
        file_->close();
        if (!flushed || file_->error() != QFileDevice::NoError)
            throw writeFailure(path_, file_->errorString());
    }
}

} // namespace rt
