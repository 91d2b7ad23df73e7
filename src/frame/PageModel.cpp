#include "frame/PageModel.h"

#include "frame/Fonts.h"

#include <QPainter>

void paintPage(QPainter& painter, const PageModel& page, double dotsPerTwip) {
    const auto dots = [dotsPerTwip](const QRect& twips) {
        return QRectF(twips.x() * dotsPerTwip, twips.y() * dotsPerTwip, twips.width() * dotsPerTwip,
                      twips.height() * dotsPerTwip);
    };
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    for (const QRect& frame : page.frames)
        painter.drawRect(dots(frame));
    for (const PageText& text : page.texts) {
        QFont font = classicFont(text.font.name, text.font.points, text.font.bold);
        font.setUnderline(text.font.underline);
        painter.setFont(QFont(font, painter.device()));
        painter.drawText(dots(text.box), int(text.alignment | Qt::AlignVCenter), text.text);
    }
    painter.restore();
}
