#include "datasets/DatasetNames.h"

#include "datasets/DatasetCatalogue.h"
#include "frame/Global.h"
#include "frame/Prompter.h"
#include "runtime/PathCase.h"
#include "runtime/ProgramFiles.h"

#include <QDir>

bool isPrefixCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
           u == u'_';
}

bool isDatasetPrefix(const QString& text) {
    if (text.isEmpty() || text.size() > MaxPrefixLength) return false;
    for (const QChar c : text)
        if (!isPrefixCharacter(c)) return false;
    return true;
}

QString prefixOfDatasetFile(const QString& fileName) {
    const QString extension = QStringLiteral(".dat");
    if (!fileName.endsWith(extension, Qt::CaseInsensitive)) return {};
    const QString prefix = fileName.chopped(extension.size());
    return isDatasetPrefix(prefix) ? prefix : QString();
}

bool isProgramFile(const QString& path) {
    return rt::isProgramFile(ProgDir, path);
}

bool isProgramFileName(const QString& folder, const QString& prefix) {
    return isProgramFile(folderWithSlash(folder) + prefix + QStringLiteral(".dat"));
}

void sayProgramFileName() {
    prompter().beep();
    prompter().msgBox(QStringLiteral("A dataset in the program folder cannot be named Input or "
                                     "Blank: those are the program's own files, the model input "
                                     "and the template of new datasets.\rPlease choose another "
                                     "file name or folder."),
                      MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Reserved Name"));
}

void sayProgramFile(const QString& heading, const QString& path) {
    prompter().beep();
    prompter().msgBox(heading + QChar(13) + path +
                          QStringLiteral(" names one of the program folder's own files, which the "
                                         "program reads and writes itself.\rPlease choose another "
                                         "file name or folder."),
                      MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Reserved Name"));
}

QString shownPath(const QString& file) {
    const QString path = QDir::cleanPath(rt::resolveCase(file));
    const QString folder = rt::resolveCase(ProgDir);
    return path.startsWith(folder) ? path.mid(folder.size()) : path;
}
