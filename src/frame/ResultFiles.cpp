#include "frame/ResultFiles.h"

#include "frame/Global.h"
#include "runtime/PathCase.h"

#include <QFileInfo>

namespace ResultFiles {

const std::array<Kind, Count>& kinds() {
    static const std::array<Kind, Count> table{{
        {".SYN", "Synopsis", "Synopsis Report"},
        {".GEN", "General", "General Data"},
        {".WEA", "Weather", "Weather Data"},
        {".SUM", "Summary", "D/R Equiv. Summaries"},
        {".FAC", "Factors", "D/R Conversion Factors"},
        {".CON", "Tables", "Concentration Tables"},
        {".CHI", "Chi/Q", "Chi/Q Tables"},
    }};
    return table;
}

QString path(int index) {
    return OutputDir + DatasetPrefix + QLatin1String(kinds().at(index).extension);
}

bool exists(const QString& path) {
    const QFileInfo file(rt::resolveCase(path));
    return file.isFile() && !file.isHidden();
}

bool anyExists() {
    for (int i = 0; i < Count; ++i)
        if (exists(path(i))) return true;
    return false;
}

} // namespace ResultFiles
