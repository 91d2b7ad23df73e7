#pragma once

#include "frame/DbConnection.h"
#include "frame/Global.h"
#include "popwind/FileSteps.h"
#include "popwind/PopWindFixture.h"
#include "runtime/RuntimeError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStringList>

namespace popwind_test {

// The file steps of the file system, the n-th of which (counted from 1) fails once; 0 fails
// none. Every call is counted, those that take a step back included.
class FailingSteps : public FileSteps {
public:
    explicit FailingSteps(int failAt) : failAt_(failAt) {}

    void copy(const QString& from, const QString& to) override {
        next();
        fileSystemSteps().copy(from, to);
    }
    void move(const QString& from, const QString& to) override {
        next();
        fileSystemSteps().move(from, to);
    }
    void remove(const QString& path) override {
        next();
        fileSystemSteps().remove(path);
    }
    void setTitleLine(const QString& path, const QString& title, const QString& prefix) override {
        next();
        fileSystemSteps().setTitleLine(path, title, prefix);
    }

    int calls() const { return calls_; }

private:
    void next() {
        if (++calls_ == failAt_)
            throw RuntimeError(ErrNo::PathFileAccess, QStringLiteral("Injected failure"));
    }

    int failAt_;
    int calls_ = 0;
};

// While it lives, every insert, update and delete of the catalogue tables is aborted by a
// trigger of the database itself.
class AbortingCatalogue {
public:
    AbortingCatalogue() {
        db_.setUp(DataDir + QStringLiteral("Data.db"));
        for (const QString& table : Tables)
            for (const QString& change : Changes)
                db_.execute(QStringLiteral("CREATE TRIGGER abort_%1_%2 BEFORE %2 ON %1 BEGIN "
                                           "SELECT RAISE(ABORT, 'injected'); END")
                                .arg(table, change));
    }
    ~AbortingCatalogue() {
        for (const QString& table : Tables)
            for (const QString& change : Changes)
                db_.execute(QStringLiteral("DROP TRIGGER abort_%1_%2").arg(table, change));
    }
    AbortingCatalogue(const AbortingCatalogue&) = delete;
    AbortingCatalogue& operator=(const AbortingCatalogue&) = delete;

private:
    inline static const QStringList Tables = {QStringLiteral("DATASET"), QStringLiteral("POPs"),
                                              QStringLiteral("WND"), QStringLiteral("PLIST"),
                                              QStringLiteral("SLIST")};
    inline static const QStringList Changes = {QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                                               QStringLiteral("DELETE")};
    DbConnection db_;
};

// Every file of the folders under the program folder, hidden ones included, as "folder/name"
// and a digest of its bytes, sorted.
inline QStringList folderListing(const QStringList& folders) {
    QStringList listing;
    for (const QString& folder : folders) {
        const QDir dir(ProgDir + folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
            listing << folder + QLatin1Char('/') + name + QLatin1Char(' ') +
                           QString::fromLatin1(QCryptographicHash::hash(bytesOf(dir.filePath(name)),
                                                                        QCryptographicHash::Md5)
                                                   .toHex()
                                                   .left(8));
    }
    return listing;
}

} // namespace popwind_test
