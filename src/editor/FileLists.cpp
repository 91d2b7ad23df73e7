#include "editor/FileLists.h"

#include "database/Recordset.h"
#include "frame/Misc.h"
#include "runtime/Text.h"

#include <QDir>

namespace FileLists {

QStringList folderNames(const QString& folder, const QString& pattern) {
    const QStringList files =
        QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString& file : files.mid(0, MaxListed))
        names << (names.isEmpty() ? file.chopped(4) : file.chopped(4).toUpper());
    return names;
}

QString detailedEntry(const QString& name, const QString& description, const QString& census) {
    const auto column = [](const QString& text, int width) {
        return rt::padRight(rt::Left(text, width), width);
    };
    return column(name, 12) + QStringLiteral("| ") + column(description, 20) +
           QStringLiteral(" | ") + column(census, 12);
}

FileList catalogued(const QStringList& names, Recordset& catalogue, bool details) {
    FileList list;
    list.text = names.value(0);
    if (catalogue.recordCount() == 0) return list;
    const QString key = QStringLiteral("FILENAME");
    for (const QString& name : names) {
        catalogue.moveFirst();
        if (!catalogue.find(key, rt::Trim(name))) continue;
        list.entries << (details
                             ? detailedEntry(
                                   name, nullAsBlank(catalogue.value(QStringLiteral("DESCRIPTIO"))),
                                   nullAsBlank(catalogue.value(QStringLiteral("CENSUS"))))
                             : rt::Trim(name));
    }
    catalogue.moveFirst();
    return list;
}

} // namespace FileLists
