#include "ObservationCard.h"

#include "runtime/Text.h"
#include "star/core/SunTimes.h"

#include <QDate>

namespace {

// Whether a date exists in the two-digit calendar of the sun times; 2000 stands for its leap
// years and 2001 for the others.
bool dateExists(int year, int month, int day) {
    return QDate::isValid(isLeapYear(year) ? 2000 : 2001, month, day);
}

} // namespace

std::optional<int> cardField(const QString& line, int start, int width) {
    const QString field = rt::Trim(rt::Mid(line, start, width));
    if (field.isEmpty()) return std::nullopt;
    int value = 0;
    for (QChar c : field) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

ObservationCard readCard(const QString& line) {
    ObservationCard card;
    card.stationYear = rt::Left(line, 7).toUpper();
    struct Field {
        int start;
        int width;
        int* value;
        const char* name;
    };
    const Field fields[] = {
        {6, 2, &card.year, "year"},
        {8, 2, &card.month, "month"},
        {10, 2, &card.day, "day"},
        {12, 2, &card.hour, "hour"},
        {14, 3, &card.ceiling, "ceiling"},
        {17, 2, &card.direction, "wind direction"},
        {19, 3, &card.speed, "wind speed"},
        {22, 2, &card.totalCover, "total sky cover"},
        {24, 2, &card.opaqueCover, "opaque sky cover"},
    };
    // Every readable field is read, so that the month of a card with a missing field is known.
    for (const Field& f : fields) {
        const std::optional<int> value = cardField(line, f.start, f.width);
        if (value)
            *f.value = *value;
        else if (card.missing.isEmpty())
            card.missing = QLatin1String(f.name) + QStringLiteral(" missing");
    }
    if (!card.missing.isEmpty()) return card;
    if (!dateExists(card.year, card.month, card.day) || card.hour > 23)
        card.missing = QStringLiteral("no such date or hour");
    else if (card.direction > 36 || (card.direction == 0 && card.speed > 0))
        card.missing = QStringLiteral("wind direction out of range");
    else if (card.totalCover > 10 || card.opaqueCover > card.totalCover)
        card.missing = QStringLiteral("sky cover out of range");
    return card;
}
