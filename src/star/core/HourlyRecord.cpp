#include "star/core/HourlyRecord.h"

#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "star/core/CalcInfoValues.h"
#include "star/core/FastNumbers.h"
#include "star/core/NewStarGlobal.h"

#include <array>
#include <cstring>

namespace {

// A delimited line cut into the fields the parameters take. The masks hold a bit per Param; an
// entry of the arrays is written when its field is cut, and only then read, so the arrays are
// not cleared for every line.
struct Cut {
    unsigned present = 0;
    // The field was a plain decimal (or blank), read as it was cut.
    unsigned read = 0;
    unsigned blank = 0;
    std::array<const char*, 8> begin;
    std::array<const char*, 8> end;
    std::array<double, 8> value;

    void take(int param, const char* from, const char* to) {
        present |= 1u << param;
        begin[size_t(param)] = from;
        end[size_t(param)] = to;
    }
    bool has(int param) const { return present & (1u << param); }
    std::string_view text(int param) const {
        return {begin[size_t(param)], size_t(end[size_t(param)] - begin[size_t(param)])};
    }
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

// The fields of one record as they pass their tests, in the plan's order, and their storing.
class RecordFields {
public:
    // Tests the field of a test's parameter; false, with RangeError and RangeErrorField set, when
    // it fails.
    bool pass(NewStarGlobal& state, const FieldTest& test, std::string_view text,
              const FieldNumber& number) {
        const bool inRange = number.value >= test.low && number.value <= test.high;
        const bool fails = test.date ? number.blank || (!inRange && !isCode(text, test.code))
                                     : !number.blank && !inRange && !isCode(text, test.code);
        if (fails) {
            state.RangeError = -1;
            state.RangeErrorField = paramName(Param(test.param), state.MetMethod);
            return false;
        }
        const auto i = size_t(test.param);
        values_[i] = number.value;
        read_ |= 1u << test.param;
        blank_ = blank_ || number.blank;
        if (Param(test.param) == Param::MethValue) methodValue_ = generalFormNumber(number);
        return true;
    }

    // Stores the fields that passed into the record variables.
    void store(NewStarGlobal& state) const {
        const auto has = [&](Param p) { return read_ & (1u << int(p)); };
        const auto value = [&](Param p) { return values_[size_t(p)]; };
        if (has(Param::Year)) state.RecYear = whole(value(Param::Year));
        if (has(Param::Month)) state.RecMonth = whole(value(Param::Month));
        if (has(Param::Day)) state.RecDay = whole(value(Param::Day));
        if (has(Param::Hour)) state.RecHour = whole(value(Param::Hour));
        if (has(Param::WindSpeed)) state.RecWindSpeed = value(Param::WindSpeed);
        if (has(Param::WindDir)) state.RecWindDir = value(Param::WindDir);
        if (has(Param::MethValue)) state.RecMethValue = methodValue_;
        if (has(Param::DeltaT)) state.RecDeltaT = whole(value(Param::DeltaT));
        state.RecBlankValue = blank_; // date fields are never blank here
    }

private:
    std::array<double, 8> values_; // by Param, where read_ has its bit
    unsigned read_ = 0;
    bool blank_ = false;
    double methodValue_ = 0;
};

const ReadResult FieldOutOfRange{ReadStatus::OutOfRange, 0};

// The parameter a field number feeds, or -1.
int paramOfField(const RunPlan& plan, qsizetype field) {
    return field < qsizetype(plan.paramOfField.size()) ? plan.paramOfField[size_t(field)] : -1;
}

// Cuts a delimited line into `cut`; returns the number of fields. The text after the last
// delimiter is the last field.
qsizetype cutAtDelimiter(const RunPlan& plan, std::string_view line, Cut& cut) {
    qsizetype field = 1;
    size_t start = 0;
    const auto take = [&](size_t end) {
        if (const int p = paramOfField(plan, field); p >= 0)
            cut.take(p, line.data() + start, line.data() + end);
    };
    if (!plan.delimiter.empty()) {
        for (size_t found; (found = line.find(plan.delimiter, start)) != std::string_view::npos;
             ++field) {
            take(found);
            start = found + plan.delimiter.size();
        }
    }
    take(line.size());
    return field;
}

// The same in one pass for a delimiter that is no part of a plain number: a field's number is
// read up to the delimiter, and only a field that is more than a plain number is searched on to
// its end and left to be read in full when it is tested.
qsizetype cutReadingNumbers(const RunPlan& plan, std::string_view line, Cut& cut) {
    const char delimiter = plan.delimiter[0];
    const char* from = line.data();
    const char* const end = from + line.size();
    const auto fieldEnd = [&](const char* at) {
        if (at == end) return end;
        const void* found = std::memchr(at, delimiter, size_t(end - at));
        return found ? static_cast<const char*>(found) : end;
    };
    for (qsizetype field = 1;; ++field) {
        const char* stop;
        if (const int p = paramOfField(plan, field); p >= 0) {
            const fastnumbers::PlainScan scan = fastnumbers::scanPlain(from, end);
            const bool wholeField = scan.stop == end || *scan.stop == delimiter;
            stop = wholeField ? scan.stop : fieldEnd(scan.stop);
            cut.take(p, from, stop);
            if (wholeField && scan.plain) {
                cut.read |= 1u << p;
                cut.blank |= unsigned(scan.number.blank) << p;
                cut.value[size_t(p)] = scan.number.value;
            }
        } else {
            stop = fieldEnd(from);
        }
        if (stop == end) return field;
        from = stop + 1;
    }
}

} // namespace

MethodRange methodRange(Method method) {
    if (method == Method::SolarRadiation) return {-5000, 5000};
    return {0, 200};
}

ReadResult PullNumbersByColumn(NewStarGlobal& state, const RunPlan& plan, std::string_view line) {
    if (!plan.columnsCut)
        throw RuntimeError(ErrNo::InvalidCall,
                           QStringLiteral("Invalid procedure call or argument"));
    // Each field's number is read in its turn, so that a number too large for a double fails the
    // read only after the fields before it passed.
    RecordFields fields;
    for (int t = 0; t < plan.testCount; ++t) {
        const FieldTest& test = plan.tests[size_t(t)];
        // Columns start to end, both included; the part beyond the line's end is absent.
        const std::string_view text =
            test.first < line.size() ? line.substr(test.first, test.width) : std::string_view();
        if (!fields.pass(state, test, text, readFieldNumber(text))) return FieldOutOfRange;
    }
    fields.store(state);
    return {};
}

ReadResult PullNumbersByDelimiter(NewStarGlobal& state, const RunPlan& plan,
                                  std::string_view line) {
    Cut cut;
    const qsizetype count = plan.readWhileCutting ? cutReadingNumbers(plan, line, cut)
                                                  : cutAtDelimiter(plan, line, cut);
    if (count != plan.numFields) return {ReadStatus::FieldCount, count};
    RecordFields fields;
    for (int t = 0; t < plan.testCount; ++t) {
        const FieldTest& test = plan.tests[size_t(t)];
        const int p = test.param;
        if (!cut.has(p)) continue; // a parameter without a field in the line keeps its value
        const std::string_view text = cut.text(p);
        const FieldNumber number =
            cut.read & (1u << p)
                ? FieldNumber{cut.value[size_t(p)], bool(cut.blank & (1u << p)), true}
                : readFieldNumber(text);
        if (!fields.pass(state, test, text, number)) return FieldOutOfRange;
    }
    fields.store(state);
    return {};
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
