#pragma once

#include "database/DE.h"
#include "database/DbConnection.h"
#include "datasets/TitleLine.h"
#include "frame/Global.h"
#include "popwind/FileSteps.h"
#include "popwind/PopWindFixture.h"
#include "runtime/RuntimeError.h"
#include "support/DatabaseFixture.h"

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

// A dataset file of 12 lines: the title line of `title` and `prefix`, the comments on lines 10
// and 11.
inline QByteArray datasetFile(const QString& title, const QString& prefix, const char* comment1,
                              const char* comment2) {
    QStringList lines{"1/1/2000", titleLine(title, prefix)};
    for (int n = 3; n <= 9; ++n)
        lines << QStringLiteral("line %1").arg(n);
    lines << comment1 << comment2 << "last line";
    return fileOf(lines);
}

inline void writeFile(const QString& relative, const QByteArray& bytes) {
    put(ProgDir + relative, bytes);
}

// Fills the program folder for maintenance: the dataset ABC (catalogued, with two results and
// an Output file of its name that is no result), an archive folder holding the dataset XYZ with
// its results and a population and a wind file, and catalogued population and wind files in
// the working folders beside an uncatalogued one.
inline void fillMaintenanceFolder(DE& de) {
    QDir().mkpath(ProgDir + "Archive");
    writeFile("Datasets/ABC.dat", datasetFile("Plant ABC", "ABC", "abc one", "abc two"));
    for (const char* result : {"Output/ABC.SYN", "Output/ABC.SUM", "Output/ABC.dat",
                               "Output/OTHER.SYN", "Archive/XYZ.SYN", "Archive/XYZ.SUM"})
        writeFile(result, QByteArray("result ") + result);
    writeFile("Archive/XYZ.Dat", datasetFile("Plant XYZ", "XYZ", "xyz one", "xyz two"));
    writeFile("Archive/SITE2.POP", "archived population");
    writeFile("Archive/WIND2.WND", "archived wind");
    writeFile("PopFiles/SITE1.POP", "population");
    writeFile("PopFiles/LONE.POP", "uncatalogued population");
    writeFile("WndFiles/WIND1.WND", "wind");
    de.DATASET();
    DatabaseFixture::addRow(de.rsDATASET, {{"Dataset", "Plant ABC"},
                                           {"Directory", DatasetsDir},
                                           {"Prefix", "ABC"},
                                           {"COMMENT1", "abc one"},
                                           {"COMMENT2", "abc two"}});
    de.POPs();
    DatabaseFixture::addRow(
        de.rsPOPs, {{"FILENAME", "SITE1"}, {"DESCRIPTIO", "Site one"}, {"CENSUS", "2020"}});
    de.WND();
    DatabaseFixture::addRow(
        de.rsWND, {{"FILENAME", "WIND1"}, {"DESCRIPTIO", "Wind one"}, {"CENSUS", "1990"}});
}

// The files of the folders that maintenance changes.
inline QStringList maintenanceListing() {
    return folderListing({"Datasets", "Output", "PopFiles", "WndFiles", "Archive"});
}

// The rows of the working catalogues in table order, "{D}" standing for DatasetsDir.
inline QStringList catalogueRows() {
    DbConnection db;
    db.setUp(DataDir + QStringLiteral("Data.db"));
    QStringList result;
    const auto read = [&](const char* name, const char* sql) {
        for (const QVariantList& row : db.select(QLatin1String(sql)).rows) {
            QStringList fields;
            for (const QVariant& v : row)
                fields << v.toString().replace(DatasetsDir, QStringLiteral("{D}"));
            result << QLatin1String(name) + QLatin1Char(' ') + fields.join(QLatin1Char('|'));
        }
    };
    read("DATASET", "SELECT Dataset, Directory, Prefix, COMMENT1, COMMENT2 FROM DATASET "
                    "ORDER BY rowid");
    read("POPs", "SELECT FILENAME, DESCRIPTIO, CENSUS FROM POPs ORDER BY rowid");
    read("WND", "SELECT FILENAME, DESCRIPTIO, CENSUS FROM WND ORDER BY rowid");
    return result;
}

} // namespace popwind_test
