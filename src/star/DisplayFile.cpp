#include "star/DisplayFile.h"

#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "star/core/CalcInfoValues.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/ProcessingRun.h"

namespace {

qint16 wholeNumber(const QString& text) {
    return static_cast<qint16>(rt::CInt(rt::Val(text)));
}

} // namespace

std::optional<DisplayFileRefusal> prepareDisplayFile(const CalcInfoValues& values,
                                                     NewStarGlobal& state) {
    const bool delimited = state.ReadMode != QStringLiteral("Col");
    if (delimited) {
        const QString delimiter = rt::Trim(values.Delimittext);
        if (delimiter.isEmpty())
            return DisplayFileRefusal{
                QStringLiteral("No Delimeter Entered -- Read Procedure Aborted")};
        state.Delimiter = delimiter;
        const QString fields = rt::Trim(values.FieldsText);
        if (fields.isEmpty())
            return DisplayFileRefusal{
                QStringLiteral("No Number of Fields Entered -- Read Procedure Aborted")};
        state.NumFields = wholeNumber(fields);
    }

    for (Param p : AllParams) {
        if (rt::Trim(startBox(values, p)).isEmpty()) continue;
        state.FieldColumns[size_t(startEntry(p))] = wholeNumber(startBox(values, p));
        state.FieldColumns[size_t(startEntry(p)) + 1] = wholeNumber(endBox(values, p));
    }

    const QStringList lines = firstLines(state.MetFileName, 4);
    if (delimited) {
        const QString mismatch = fieldCountProblem(lines.value(0).toLatin1().toStdString(),
                                                   state.Delimiter, state.NumFields);
        if (!mismatch.isEmpty()) return DisplayFileRefusal{mismatch, true};
    }
    if (lines.size() < 4)
        return DisplayFileRefusal{QStringLiteral("File Has Less Than 4 Lines") + QChar(13) +
                                      QStringLiteral("4 Lines are needed to do this operation") +
                                      QChar(13) + QStringLiteral("Scan file Procedure Aborted"),
                                  true};
    return std::nullopt;
}

QStringList firstLines(const QString& path, int count) {
    rt::LineReader reader(path);
    QStringList lines;
    while (lines.size() < count && !reader.atEnd())
        lines << reader.readLine();
    return lines;
}
