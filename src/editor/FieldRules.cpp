#include "editor/FieldRules.h"

#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"

#include <cmath>

namespace FieldRules {

namespace {

bool within(double value, double lowest, double highest) {
    return value >= lowest && value <= highest;
}

// Whether the text, read and rounded to a whole number, lies in 1 to 80000.
bool distanceInRange(const QString& text) {
    try {
        return within(rt::CLng(rt::Val(text)), 1, 80000);
    } catch (const RuntimeError& e) {
        if (e.number() == ErrNo::Overflow) return false;
        throw;
    }
}

} // namespace

std::optional<Problem> distanceProblem(const QString& text, const QString& previous, bool first) {
    if (rt::Trim(text).isEmpty()) return std::nullopt;
    if (!distanceInRange(text))
        return Problem{QStringLiteral("Value must be between 1 and 80000"),
                       QStringLiteral("Out of Range")};
    if (!first && !(rt::Val(text) > rt::Val(previous)))
        return Problem{QStringLiteral("Values must be entered in increasing order"),
                       QStringLiteral("Values not in Order")};
    return std::nullopt;
}

bool humidityAccepted(const QString& text) {
    const double value = rt::Val(text);
    return value > 0 && value <= 99.99;
}

QString humidityMessage(const QString& typed) {
    return QStringLiteral("Humidity must be greater than 0 and less than 100 grams per cubic "
                          "meter.  You enetered: ") +
           typed;
}

QString temperatureUnit(const QString& text) {
    return rt::Val(text) > 200 ? QStringLiteral("(Kelvin)") : QStringLiteral("(Celsius)");
}

bool locationIndexAccepted(const QString& text, int highest) {
    if (!rt::IsNumeric(text)) return false;
    const double value = rt::ToDouble(text);
    return value == std::floor(value) && within(value, 1, highest);
}

} // namespace FieldRules
