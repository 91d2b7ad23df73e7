#include "popwind/Catalogues.h"

#include "database/Recordset.h"
#include "datasets/DatasetNames.h"
#include "frame/Global.h"
#include "frame/Prompter.h"
#include "runtime/RuntimeError.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Catalogues {

namespace {

QString filePath(const QString& folder, const QString& name, FileKind kind) {
    if (!isPopWindName(name))
        throw RuntimeError(ErrNo::BadFileName, QStringLiteral("Bad file name or number"));
    return folder + name +
           (kind == FileKind::Population ? QStringLiteral(".POP") : QStringLiteral(".WND"));
}

bool acceptName(bool legal) {
    if (!legal) sayIllegalFileName();
    return legal;
}

} // namespace

void sayIllegalFileName() {
    prompter().msgBox(QStringLiteral("Illegal File Name."), MsgButtons::OKOnly,
                      MsgIcon::Exclamation, QStringLiteral("Error"));
}

void reopenFresh(Recordset& rs) {
    try {
        rs.close();
    } catch (const RuntimeError&) {
    }
    try {
        rs.open();
    } catch (const RuntimeError&) {
    }
}

bool findName(Recordset& rs, const QString& field, const QString& name) {
    if (rs.recordCount() == 0) return false;
    rs.moveFirst();
    return rs.find(field, name);
}

bool isExactName(const Recordset& rs, const QString& field, const QString& name) {
    return rs.value(field).toString() == name;
}

bool isPopWindName(const QString& name) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
    return pattern.match(name).hasMatch();
}

bool acceptPopWindName(const QString& name) {
    return acceptName(isPopWindName(name));
}

bool acceptDatasetPrefix(const QString& prefix) {
    return acceptName(::isDatasetPrefix(prefix));
}

QString workingFilePath(FileKind kind, const QString& name) {
    return filePath(kind == FileKind::Population ? PopFilesDir : WndFilesDir, name, kind);
}

QString libraryFilePath(FileKind kind, const QString& name) {
    return filePath(kind == FileKind::Population ? PopLibDir : WindLibDir, name, kind);
}

bool liesInFolder(const QString& path, const QString& folder) {
    const QFileInfo entry(QDir::cleanPath(path));
    return !entry.fileName().isEmpty() &&
           QDir::cleanPath(entry.absolutePath()) == QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace Catalogues
