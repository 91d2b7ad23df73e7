#include "ObservationCard.h"

#include "runtime/Text.h"

#include <QDate>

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
    for (const Field& f : fields) {
        const std::optional<int> value = cardField(line, f.start, f.width);
        if (!value) {
            card.missing = QLatin1String(f.name) + QStringLiteral(" missing");
            return card;
        }
        *f.value = *value;
    }
    // The year's century plays no part in the calendar between 1901 and 2099.
    if (!QDate::isValid(1900 + card.year, card.month, card.day) || card.hour > 23)
        card.missing = QStringLiteral("no such date or hour");
    else if (card.direction > 36 || (card.direction == 0 && card.speed > 0))
        card.missing = QStringLiteral("wind direction out of range");
    else if (card.totalCover > 10 || card.opaqueCover > card.totalCover)
        card.missing = QStringLiteral("sky cover out of range");
    return card;
}
