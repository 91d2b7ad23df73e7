#include "runtime/ProgramFiles.h"

#include "runtime/PathCase.h"
#include "runtime/ReplacingFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace rt {

namespace {

// A kept file: its folder in the program folder ("" for the program folder itself) and its name,
// "*" and "?" matching as in rt::wildcardMatch.
struct KeptFile {
    const char* folder;
    const char* name;
};

constexpr KeptFile KeptFiles[] = {
    // What a run reads and writes.
    {"", "Input.Dat"},
    {"", "INPUT.WND"},
    {"", "INPUT.POP"},
    {"", "Error.Fil"},
    {"", "Prepared.bin"},
    {"", "Dispersion.bin"},
    {"", ".torix-run.lock"},
    {"Output", ".*.run"},
    // The results a run keeps aside under hidden names until it ends (".TORIX.SUM.<id>.kept").
    {"Output", ".*.???.*.kept"},
    // The shipped tables and the template of new datasets.
    {"", "DecayData.csv"},
    {"", "ExternalDoseCoefficients.csv"},
    {"", "InhalationCoefficients.csv"},
    {"", "NuclideLibrary.csv"},
    {"", "NuclideClasses.csv"},
    {"", "Blank.Dat"},
    // The programs.
    {"", "torixpc"},
    {"", "Prestep"},
    {"", "Plumex"},
    {"", "Summex"},
    {"Star", "airpick"},
    {"Star", "Orvanta"},
    // The database, the first-run marker and the logs.
    {"Data", "Data.db"},
    // The database's companions, which it throws away or takes as its own when it opens.
    {"Data", "Data.db-journal"},
    {"Data", "Data.db-wal"},
    {"Data", "Data.db-shm"},
    {"", "Config.Me"},
    {"", "????????ErrorLog.txt"},
    {"", "Error.Log"},
    {"Star", "Log.Txt"},
    // The help texts and the station catalogue.
    {"", "Help*.txt"},
    {"", "*Help.txt"},
    {"Star", "Help*.txt"},
    {"Star", "statnam2.dat"},
};

// One spelling per folder, so that two texts naming the same folder compare equal.
QString folderKey(const QString& folder) {
    const QString resolved = resolveCase(QDir::cleanPath(QDir::current().absoluteFilePath(folder)));
    const QString canonical = QFileInfo(resolved).canonicalFilePath();
    return canonical.isEmpty() ? resolved : canonical;
}

// Whether `name` is the kept file's own name or one of the hidden names its writers write it
// under (".name.<8 hex digits>.saving", and ".name.saving" of earlier versions), which the next
// write of the file removes as a killed writer's.
bool namesKept(const KeptFile& kept, const QString& name) {
    const QString own = QLatin1String(kept.name);
    return wildcardMatch(own, name) ||
           wildcardMatch(QLatin1Char('.') + own + QStringLiteral(".????????.saving"), name) ||
           wildcardMatch(QLatin1Char('.') + own + QStringLiteral(".saving"), name);
}

// Whether `path` itself names, in a kept file's folder, a name that `accept(kept, name)` takes.
template <class Accept>
bool names(const QString& programFolder, const QString& path, Accept accept) {
    if (path.isEmpty()) return false;
    const QFileInfo info(QDir::current().absoluteFilePath(path));
    const QString folder = folderKey(info.path());
    return std::any_of(std::begin(KeptFiles), std::end(KeptFiles), [&](const KeptFile& kept) {
        return accept(kept, info.fileName()) &&
               folderKey(programFolder + QLatin1Char('/') + QLatin1String(kept.folder)) == folder;
    });
}

} // namespace

bool isProgramFile(const QString& programFolder, const QString& path) {
    return names(programFolder, path, namesKept) ||
           names(programFolder, ReplacingFile::replacedFile(path, ReplacingFile::Link::Followed),
                 namesKept);
}

bool isConverterLog(const QString& programFolder, const QString& path) {
    return names(programFolder, path, [](const KeptFile& kept, const QString& name) {
        return QLatin1String(kept.folder) == QLatin1String("Star") &&
               QLatin1String(kept.name) == QLatin1String("Log.Txt") &&
               wildcardMatch(QLatin1String(kept.name), name);
    });
}

} // namespace rt
