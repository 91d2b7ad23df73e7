#include "popwind/LibraryCatalogue.h"

#include "database/DE.h"
#include "frame/MarkRefusal.h"
#include "frame/Prompter.h"
#include "runtime/Numbers.h"
#include "runtime/PathCase.h"
#include "runtime/ReadingFile.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"

#include <QFileInfo>

namespace LibraryCatalogue {

namespace {

const QChar CR = QLatin1Char('\r');

// Digits around a point: at most `before` - 1 before it (the point's position counted from 1 in
// the text as typed) and 3 after it; without a point at most `plain` in all.
QString digitsProblem(const QString& text, const char* what, int before, int plain) {
    const qsizetype point = text.indexOf(QLatin1Char('.')) + 1;
    const qsizetype length = rt::Trim(text).size();
    const QString invalid = QLatin1String(what) + QStringLiteral(" Value Invalid");
    if (point > 0) {
        if (point > before)
            return invalid + QStringLiteral(" ") + CR +
                   QStringLiteral("Too Many Digits Before Decimal Place.");
        if (length - point > 3)
            return invalid + QStringLiteral(" ") + CR + QStringLiteral("Too Many Decimal Places.");
        return {};
    }
    if (length > plain)
        return invalid + CR +
               QStringLiteral("Too Many Digits(>%1 with no Decimal Places) ").arg(plain);
    return {};
}

// Whether two files hold the same bytes; a file that cannot be read differs.
bool sameBytes(const QString& a, const QString& b) {
    rt::ReadingFile first(a);
    rt::ReadingFile second(b);
    if (!first.open() || !second.open()) return false;
    return first.size() == second.size() && first.readAll() == second.readAll();
}

// The library file that adding `chosen` under `name` writes, as the disk spells it where one lies
// there (a file left without an entry, set aside first); empty where the chosen file is that file
// already, which stays as it is.
QString fileWritten(const LibraryKind& kind, const QString& name, const QString& chosen) {
    const QString left = rt::resolveCase(Catalogues::libraryFilePath(kind.file, rt::Trim(name)));
    return rt::sameExistingFile(rt::resolveCase(rt::Trim(chosen)), left) ? QString() : left;
}

Recordset& workingCatalogue(const LibraryKind& kind, DE& de) {
    return kind.file == Catalogues::FileKind::Population ? de.rsPOPs : de.rsWND;
}

} // namespace

QString nameProblem(const LibraryKind& kind, const QString& name, Recordset& view) {
    const QString trimmed = rt::Trim(name);
    if (trimmed.isEmpty()) return kind.nameMissing;
    if (!Catalogues::isPopWindName(trimmed)) return QStringLiteral("Illegal File Name.");
    Catalogues::reopenFresh(view);
    if (Catalogues::findName(view, kind.keyField, trimmed)) return kind.nameTaken;
    return {};
}

QString windValueProblem(const QString& timeZone, const QString& latitude, const QString& longitude,
                         const QString& temperature) {
    const QString zone = rt::Trim(timeZone);
    if (!zone.isEmpty() && (rt::Val(zone) > 24 || rt::Val(zone) < 0))
        return QStringLiteral("Time Zone Value Invalid") + CR +
               QStringLiteral("Not valid Time Zone. ");
    for (QString problem :
         {digitsProblem(latitude, "Latitude", 4, 3), digitsProblem(longitude, "Longitude", 5, 4),
          digitsProblem(temperature, "Temperature", 5, 4)})
        if (!problem.isEmpty()) return problem;
    return {};
}

QString chosenFileProblem(const LibraryKind& kind, const QString& name, const QString& chosen) {
    const QString path = rt::Trim(chosen);
    if (!QFileInfo(rt::resolveCase(path)).isFile())
        return kind.aborted + CR + QStringLiteral("File Selected Does not Exist.");
    const QString title = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (title.toUpper() != (rt::Trim(name) + kind.extension).toUpper())
        return kind.aborted + CR + QStringLiteral("File Selected Does not Match Filename.");
    // A library file keeps the name of its entry: only a lifted mark lets it be written.
    if (const QString written = fileWritten(kind, name, path); !written.isEmpty())
        if (const QString marked = markedFileRefusal(QStringLiteral("library file"), written);
            !marked.isEmpty())
            return kind.aborted + CR + marked + CR +
                   liftTheMarkThen(QStringLiteral("add it again"));
    return {};
}

void addEntry(const LibraryKind& kind, Recordset& view, const NewEntry& entry,
              const QString& chosen, FileSteps& ops) {
    const QString name = rt::Trim(entry.name);
    QList<FileStep> steps;
    // The file left in the library may be the one chosen: it is already in its place.
    if (const QString left = fileWritten(kind, name, chosen); !left.isEmpty()) {
        if (QFileInfo(left).isFile()) steps << FileStep{FileStep::Kind::SetAside, left, {}, {}, {}};
        const QString from = rt::resolveCase(rt::Trim(chosen));
        const QString target = Catalogues::libraryFilePath(kind.file, name);
        steps << FileStep{FileStep::Kind::Copy, from, target, {}, {}};
    }
    runSteps(steps, ops, [&] {
        view.addNew();
        view.setValue(kind.keyField, name);
        for (const auto& [field, value] : entry.fields)
            view.setValue(field, value);
        view.update();
    });
}

void deleteEntry(const LibraryKind& kind, Recordset& view, const QString& name, FileSteps& ops) {
    const QString file = rt::resolveCase(Catalogues::libraryFilePath(kind.file, name));
    if (view.recordCount() == 0 || !view.find(kind.keyField, name))
        throw RuntimeError(ErrNo::NoCurrentRow, QStringLiteral("No current record."));
    QVariantList row;
    for (int column = 0; column < view.fieldCount(); ++column)
        row << view.value(column);
    view.deleteCurrent();
    if (!QFileInfo(file).isFile()) return;
    try {
        ops.remove(file);
    } catch (...) {
        view.addNew();
        for (int column = 0; column < view.fieldCount(); ++column)
            view.setValue(column, row[column]);
        view.update();
        throw;
    }
}

bool copyExtracted(const LibraryKind& kind, const Extracted& entry, const QString& folder) {
    const QString name = rt::Trim(entry.name);
    if (!Catalogues::isPopWindName(name))
        throw RuntimeError(ErrNo::BadFileName, QStringLiteral("Bad file name or number"));
    const QString source = rt::resolveCase(*kind.libraryFolder + name + kind.extractExtension);
    const QString target = rt::resolveCase(folder + name + kind.extractExtension);
    if (const QString marked = markedFileRefusal(QStringLiteral("extracted file"), target);
        !marked.isEmpty()) {
        prompter().beep();
        prompter().msgBox(marked + CR + liftTheMarkOr(QStringLiteral("select another directory")),
                          MsgButtons::OKOnly, MsgIcon::Exclamation,
                          QStringLiteral("File Not Writable"));
        return false;
    }
    if (QFileInfo(source).isFile() && QFileInfo(target).isFile() &&
        !rt::sameExistingFile(source, target) && !sameBytes(source, target)) {
        prompter().beep();
        if (prompter().msgBox(target + QStringLiteral(" already exists and differs from the "
                                                      "library's copy. Overwrite existing file?"),
                              MsgButtons::YesNo, MsgIcon::Question,
                              QStringLiteral("File Exists")) != MsgResult::Yes)
            return false;
    }
    fileSystemSteps().copy(source, target);
    return true;
}

bool registerExtracted(const LibraryKind& kind, const Extracted& entry, DE& de) {
    const QString name = rt::Trim(entry.name);
    Recordset& rs = workingCatalogue(kind, de);
    const QString field = QStringLiteral("FILENAME");
    Catalogues::reopenFresh(rs);
    if (Catalogues::findName(rs, field, name)) {
        const MsgResult answer = prompter().msgBox(
            QStringLiteral("Information for ") + name + QStringLiteral(" already exists in ") +
                kind.databaseWord + QStringLiteral(". Overwrite existing description?"),
            MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Information Exists"));
        if (answer != MsgResult::Yes) return false;
    } else {
        rs.addNew();
    }
    rs.setValue(field, name);
    rs.setValue(QStringLiteral("DESCRIPTIO"), rt::Trim(entry.description));
    rs.setValue(QStringLiteral("CENSUS"), rt::Trim(entry.census));
    rs.update();
    return true;
}

} // namespace LibraryCatalogue
