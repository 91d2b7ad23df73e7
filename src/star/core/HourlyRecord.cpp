#include "star/core/HourlyRecord.h"

#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "star/core/CalcInfoValues.h"
#include "star/core/FastNumbers.h"
#include "star/core/NewStarGlobal.h"

#include <array>

namespace {

struct Cut {
    std::array<std::string_view, 8> text; // by Param
    std::array<bool, 8> present{};
};

std::string_view trimmedSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isCode(std::string_view text, const FieldCode& code) {
    return code.comparable && trimmedSpaces(text) == code.text;
}

// A whole-number field as CInt rounds it; most fields already hold a whole number.
qint16 whole(double value) {
    if (value >= -32768 && value <= 32767) {
        const auto truncated = static_cast<qint16>(value);
        if (truncated == value) return truncated;
    }
    return static_cast<qint16>(rt::CInt(value)); // Overflow beyond 16 bits
}

// Tests the cut fields in the plan's order and stores them, or reports the first that fails.
ReadResult testAndStore(NewStarGlobal& state, const RunPlan& plan, const Cut& cut) {
    std::array<double, 8> values;
    std::array<bool, 8> read{};
    bool blank = false;
    double methodValue = 0;
    for (int t = 0; t < plan.testCount; ++t) {
        const FieldTest& test = plan.tests[size_t(t)];
        const auto i = size_t(test.param);
        if (!cut.present[i]) continue;
        const FieldNumber number = readFieldNumber(cut.text[i]);
        const bool inRange = number.value >= test.low && number.value <= test.high;
        const bool fails = test.date ? number.blank || (!inRange && !isCode(cut.text[i], test.code))
                                     : !number.blank && !inRange && !isCode(cut.text[i], test.code);
        if (fails) {
            state.RangeError = -1;
            state.RangeErrorField = paramName(Param(test.param), state.MetMethod);
            return {ReadStatus::OutOfRange, 0};
        }
        values[i] = number.value;
        read[i] = true;
        blank = blank || number.blank;
        if (Param(test.param) == Param::MethValue) methodValue = generalFormNumber(number);
    }

    const auto has = [&](Param p) { return read[size_t(p)]; };
    const auto value = [&](Param p) { return values[size_t(p)]; };
    if (has(Param::Year)) state.RecYear = whole(value(Param::Year));
    if (has(Param::Month)) state.RecMonth = whole(value(Param::Month));
    if (has(Param::Day)) state.RecDay = whole(value(Param::Day));
    if (has(Param::Hour)) state.RecHour = whole(value(Param::Hour));
    if (has(Param::WindSpeed)) state.RecWindSpeed = value(Param::WindSpeed);
    if (has(Param::WindDir)) state.RecWindDir = value(Param::WindDir);
    if (has(Param::MethValue)) state.RecMethValue = methodValue;
    if (has(Param::DeltaT)) state.RecDeltaT = whole(value(Param::DeltaT));
    state.RecBlankValue = blank; // date fields are never blank here
    return {};
}

// Columns start to end of the line, both included; the part beyond the line's end is absent.
std::string_view columns(std::string_view line, int start, int end) {
    if (start < 1 || end - start + 1 < 0)
        throw RuntimeError(ErrNo::InvalidCall,
                           QStringLiteral("Invalid procedure call or argument"));
    const size_t from = size_t(start - 1);
    if (from >= line.size()) return {};
    return line.substr(from, size_t(end - start + 1));
}

} // namespace

MethodRange methodRange(Method method) {
    if (method == Method::SolarRadiation) return {-5000, 5000};
    return {0, 200};
}

ReadResult PullNumbersByColumn(NewStarGlobal& state, const RunPlan& plan, std::string_view line) {
    Cut cut;
    for (Param p : AllParams) {
        if (p == Param::DeltaT && plan.method != Method::SolarRadiation) continue;
        const size_t i = size_t(p);
        cut.text[i] = columns(line, plan.columns[2 * i], plan.columns[2 * i + 1]);
        cut.present[i] = true;
    }
    return testAndStore(state, plan, cut);
}

ReadResult PullNumbersByDelimiter(NewStarGlobal& state, const RunPlan& plan,
                                  std::string_view line) {
    Cut cut;
    const auto take = [&](qsizetype field, std::string_view text) {
        if (field < qsizetype(plan.paramOfField.size()) && plan.paramOfField[size_t(field)] >= 0) {
            const size_t i = size_t(plan.paramOfField[size_t(field)]);
            cut.text[i] = text;
            cut.present[i] = true;
        }
    };
    qsizetype field = 1;
    size_t start = 0;
    if (!plan.delimiter.empty()) {
        const auto next = [&](size_t from) {
            return plan.delimiter.size() == 1 ? line.find(plan.delimiter[0], from)
                                              : line.find(plan.delimiter, from);
        };
        for (size_t found; (found = next(start)) != std::string_view::npos; ++field) {
            take(field, line.substr(start, found - start));
            start = found + plan.delimiter.size();
        }
    }
    if (field != plan.numFields) return {ReadStatus::FieldCount, field};
    take(field, line.substr(start));
    return testAndStore(state, plan, cut);
}

ReadResult pullNumbers(NewStarGlobal& state, const RunPlan& plan, std::string_view line) {
    return plan.byColumn ? PullNumbersByColumn(state, plan, line)
                         : PullNumbersByDelimiter(state, plan, line);
}

bool Check_Val(const QString& text, double low, double high, const QString& code) {
    const QByteArray bytes = text.toLatin1();
    const FieldNumber number = readFieldNumber({bytes.data(), size_t(bytes.size())});
    if (number.value >= low && number.value <= high) return false;
    return !isCode({bytes.data(), size_t(bytes.size())}, fieldCode(code));
}

QString Check_Start_End_Vals(const NewStarGlobal& state, std::string_view firstLine) {
    const bool withDeltaT = state.MetMethod == SolarRadiation;
    QString result;
    for (Param p : AllParams) {
        if (p == Param::DeltaT && !withDeltaT) continue;
        const QString name = paramName(p, state.MetMethod);
        for (const int end : {0, 1}) {
            if (state.FieldColumns[size_t(startEntry(p) + end)] > qsizetype(firstLine.size()))
                result += name + (end ? QStringLiteral(" End") : QStringLiteral(" Start")) +
                          QStringLiteral(" Value Higher Than Length of Line\r");
        }
    }
    return result;
}

double msecFactor(const QString& windUnits) {
    if (windUnits == QStringLiteral("Mph")) return 0.447;
    if (windUnits == QStringLiteral("Knots")) return 0.5144;
    return 1;
}

double knotsFactor(const QString& windUnits) {
    if (windUnits == QStringLiteral("Mph")) return 0.8689;
    if (windUnits == QStringLiteral("MSec")) return 1.944;
    return 1;
}

double Convert_WS_MSec(const NewStarGlobal& state) {
    return state.RecWindSpeed * msecFactor(state.WindUnits);
}

double Convert_WS_Knots(const NewStarGlobal& state) {
    return state.RecWindSpeed * knotsFactor(state.WindUnits);
}
