#include "datasets/DatasetCatalogue.h"

#include "frame/Misc.h"
#include "frame/Recordset.h"
#include "runtime/PathCase.h"

#include <QDir>
#include <QFileInfo>

namespace {

// One spelling per folder, so that two texts naming the same folder compare equal.
QString folderKey(const QString& folder) {
    const QString resolved = rt::resolveCase(folderWithSlash(folder));
    const QString canonical = QFileInfo(resolved).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(resolved) : canonical;
}

} // namespace

QString CatalogueEntry::file() const {
    return rt::resolveCase(folderWithSlash(Directory) + Prefix + QStringLiteral(".dat"));
}

CatalogueEntry currentEntry(const Recordset& rs) {
    const auto text = [&](const char* field) {
        return nullAsBlank(rs.value(QLatin1String(field)));
    };
    return {rs.value(QStringLiteral("RecID")),
            text("Dataset"),
            text("Directory"),
            text("Prefix"),
            text("COMMENT1"),
            text("COMMENT2")};
}

QString folderWithSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool sameFolder(const QString& a, const QString& b) {
    return folderKey(a) == folderKey(b);
}

bool findRecID(Recordset& rs, const QVariant& recID) {
    if (rs.recordCount() == 0) return false;
    rs.moveFirst();
    return rs.find(QStringLiteral("RecID"), recID);
}

bool findDatasetRow(Recordset& rs, const QString& folder, const QString& prefix) {
    if (rs.recordCount() == 0) return false;
    const QString key = folderKey(folder);
    for (rs.moveFirst(); rs.find(QStringLiteral("Prefix"), prefix); rs.moveNext())
        if (folderKey(nullAsBlank(rs.value(QStringLiteral("Directory")))) == key) return true;
    return false;
}

bool findTitle(Recordset& rs, const QString& title) {
    if (rs.recordCount() == 0) return false;
    rs.moveFirst();
    return rs.find(QStringLiteral("Dataset"), title);
}

void registerDataset(Recordset& rs, const CatalogueEntry& entry) {
    if (!findDatasetRow(rs, entry.Directory, entry.Prefix)) rs.addNew();
    rs.setValue(QStringLiteral("Dataset"), entry.Dataset);
    rs.setValue(QStringLiteral("Prefix"), entry.Prefix);
    rs.setValue(QStringLiteral("Directory"), entry.Directory);
    rs.setValue(QStringLiteral("COMMENT1"), entry.COMMENT1);
    rs.setValue(QStringLiteral("COMMENT2"), entry.COMMENT2);
    rs.update();
}

void removeRowsWithoutFile(Recordset& rs) {
    if (rs.recordCount() == 0) return;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (!QFileInfo(currentEntry(rs).file()).isFile()) rs.deleteCurrent();
    if (rs.recordCount() > 0) rs.moveFirst();
}
