#include "frame/Icons.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QtMath>

#include <functional>

namespace {

// Pictures without a fitting standard icon are drawn here on a 24-unit square.
using Drawing = std::function<void(QPainter&)>;

const QColor Ink(0x30, 0x3c, 0x4c);
const QColor People(0x3a, 0x6e, 0xa8);
const QColor Air(0x2f, 0x8f, 0x83);

QIcon drawn(const Drawing& draw) {
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    draw(p);
    return QIcon(pixmap);
}

void printer(QPainter& p) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 3, 10, 7));
    p.setBrush(QColor(0xb8, 0xc0, 0xca));
    p.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 14, 10, 7));
    p.drawLine(QPointF(9, 17), QPointF(15, 17));
}

// Two people for the population files.
void population(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(People);
    for (const QPointF at : {QPointF(6, 4), QPointF(13, 6)}) {
        p.drawEllipse(at + QPointF(0, 0), 2.6, 2.6);
        p.drawPie(QRectF(at.x() - 5, at.y() + 3.5, 10, 11), 0, 180 * 16);
    }
}

// Three streaks for the wind files.
void wind(QPainter& p) {
    p.setPen(QPen(Air, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const qreal y : {4.0, 9.0, 14.0}) {
        QPainterPath streak(QPointF(2, y));
        streak.cubicTo(QPointF(7, y - 2.5), QPointF(11, y + 2.5), QPointF(17 - y / 3, y));
        p.drawPath(streak);
    }
}

// Small marks in the lower right corner: look at (scan), change (edit), keep (library).
void lens(QPainter& p) {
    p.setPen(QPen(Ink, 1.8));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(16, 16), 4, 4);
    p.setPen(QPen(Ink, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(22.5, 22.5));
}

void pencil(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(0xe8, 0xb0, 0x30));
    const QPointF body[] = {{13, 21}, {21, 13}, {23, 15}, {15, 23}};
    p.drawPolygon(body, 4);
    p.setBrush(Ink);
    const QPointF tip[] = {{13, 21}, {15, 23}, {12, 24}};
    p.drawPolygon(tip, 3);
}

void books(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    const QColor spines[] = {QColor(0xb0, 0x40, 0x40), QColor(0x40, 0x80, 0x40),
                             QColor(0x40, 0x50, 0xa0)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(spines[i]);
        p.drawRect(QRectF(13 + i * 3.5, 13, 3, 10));
    }
}

// A sixteen-point star: the wind directions of a stability array.
void star(QPainter& p) {
    QPolygonF points;
    for (int i = 0; i < 32; ++i) {
        const qreal angle = i * M_PI / 16 - M_PI / 2;
        const qreal radius = i % 2 == 0 ? (i % 4 == 0 ? 11 : 7.5) : 3.2;
        points << QPointF(12 + radius * qCos(angle), 12 + radius * qSin(angle));
    }
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(QColor(0xd8, 0xa0, 0x20));
    p.drawPolygon(points);
}

void stackAndPlume(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x94, 0xa0));
    p.drawEllipse(QPointF(12, 6), 4, 3);
    p.drawEllipse(QPointF(18, 5), 5, 3.5);
    p.setBrush(Ink);
    p.drawRect(QRectF(5, 6, 4, 16));
    p.drawRect(QRectF(2, 16, 3, 6));
}

Drawing both(void (*first)(QPainter&), void (*second)(QPainter&)) {
    return [=](QPainter& p) {
        first(p);
        second(p);
    };
}

} // namespace

QIcon toolbarIcon(const QString& key) {
    static const QHash<QString, QStyle::StandardPixmap> standard = {
        {"Button_Exit", QStyle::SP_DialogCloseButton},
        {"Button_New", QStyle::SP_FileIcon},
        {"Button_Open", QStyle::SP_DialogOpenButton},
        {"Button_Save", QStyle::SP_DialogSaveButton},
        {"Button_Close", QStyle::SP_DialogDiscardButton},
        {"Button_PrintPreview", QStyle::SP_FileDialogContentsView},
        {"Button_Execute", QStyle::SP_MediaPlay},
        {"Button_Help", QStyle::SP_DialogHelpButton},
    };
    static const QHash<QString, Drawing> drawings = {
        {"Button_PrintSetup", printer},
        {"Button_PopScan", both(population, lens)},
        {"Button_PopEdit", both(population, pencil)},
        {"Button_PopLib", both(population, books)},
        {"Button_WindScan", both(wind, lens)},
        {"Button_WindLib", both(wind, books)},
        {"Button_STAR", star},
    };
    if (const auto it = drawings.find(key); it != drawings.end()) return drawn(*it);
    return QApplication::style()->standardIcon(standard.value(key));
}

QIcon programIcon() {
    return drawn(stackAndPlume);
}
