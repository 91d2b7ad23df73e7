#include "star/core/NewStarGlobal.h"

QString Compass(int sector) {
    static const char* const labels[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                         "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    if (sector < 1 || sector > 16) return {};
    return QString::fromLatin1(labels[sector - 1]);
}

QString stabClassText(int mark) {
    return mark == 0 ? QString() : QString::number(mark);
}

QChar stabLetter(int stabClass) {
    return QChar(u'A' + (stabClass - 1));
}
