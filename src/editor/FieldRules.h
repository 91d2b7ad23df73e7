#pragma once

#include <QString>

#include <optional>

// The tests the dataset editor and its location dialog make on single values as the user
// leaves or confirms them. Numbers are read by the leading-number reading (rt::Val).
namespace FieldRules {

struct Problem {
    QString message;
    QString title;
};

// A midpoint distance on leaving its box: nothing is tested for an empty text; the distance,
// rounded to a whole number, must lie in 1 to 80000 (a number too large for a whole number
// too is out of range), and must be greater than the previous box's (`previous`, an empty box
// reading 0) unless it is the first.
std::optional<Problem> distanceProblem(const QString& text, const QString& previous, bool first);

// The absolute humidity is accepted above 0 and up to 99.99; an empty box reads 0.
bool humidityAccepted(const QString& text);
// What the editor says when it is not, repeating the text as typed; the box then holds
// HumidityDefault.
QString humidityMessage(const QString& typed);
inline const QString HumidityDefault = QStringLiteral("8.0");

// The unit label of the annual temperature: above 200 the value is in kelvin.
QString temperatureUnit(const QString& text);

// A location index (ILOC, JLOC): a whole number from 1 to `highest`, nothing else, so that the
// dataset file's two-column field holds exactly it.
bool locationIndexAccepted(const QString& text, int highest);

} // namespace FieldRules
