#include "frame/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

QFont classicFont(const QString& name, double points, bool bold) {
    QFont font;
    if (name.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive))
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    else if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
             !QFontDatabase::hasFamily(name))
        font = QGuiApplication::font();
    else
        font = QFont(name);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
