#pragma once

#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "popwind/EditPopFunctions.h"
#include "popwind/PopFile.h"
#include "support/ProgramFolderFixture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

namespace popwind_test {

inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write fixture");
    file.write(bytes);
}

// Lines joined as a file writes them, each ending in CR LF.
inline QByteArray fileOf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

inline QStringList linesOf(const QByteArray& bytes) {
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

inline QString fixturePath(const char* name) {
    return QStringLiteral(TORIX_FIXTURES_DIR "/popwind/") + QLatin1String(name);
}

// A golden file's bytes; when they differ from `actual`, the actual bytes are saved beside the
// test program for a look.
inline QByteArray golden(const char* name, const QByteArray& actual) {
    const QByteArray expected =
        bytesOf(QStringLiteral(TORIX_GOLDEN_DIR "/popwind/") + QLatin1String(name));
    if (expected != actual)
        put(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name),
            actual);
    return expected;
}

// The shipped samples in the fresh program folder.
inline QString samplePopFile() {
    return PopFilesDir + QStringLiteral("RURALPOP.POP");
}
inline QString sampleWindFile() {
    return WndFilesDir + QStringLiteral("RURALWND.WND");
}

// The editor state and fields of a population file with `count` distances: one of 1234 m alone,
// or 2, 750.5, 1234, 1250 and 80000 m among others; populations that tell their direction and
// distance apart.
PopFileFields goldenState(int count);

// The last message shown, as "title: text".
inline QString lastMessage(const ScriptedPrompter& prompter) {
    const auto shown = prompter.of(ScriptedPrompter::Kind::Message);
    return shown.empty() ? QString()
                         : shown.back().title + QStringLiteral(": ") + shown.back().text;
}

} // namespace popwind_test

// A fresh program folder with the population editor's state cleared.
class PopFileTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        EditPop = EditPopState{};
    }
    void TearDown() override {
        EditPop = EditPopState{};
        ProgramFolderTest::TearDown();
    }
};
