#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <Qt>

class QPainter;

// One drawn page of a report: texts in boxes and framed rectangles, every position and size in
// twips from the top left corner of the sheet. The printer and the report windows paint the
// same model, and tests read it.

struct PageFont {
    QString name;
    double points = 10;
    bool bold = false;
    bool underline = false;
};

struct PageText {
    QRect box; // twips
    QString text;
    PageFont font;
    Qt::Alignment alignment = Qt::AlignLeft; // across the box; the text is centred down it
};

struct PageModel {
    QList<PageText> texts;
    QList<QRect> frames; // outlines, twips
};

// Paints the page from the painter's origin at `dotsPerTwip` device units to the twip; frames
// are drawn under the texts with the thinnest pen.
void paintPage(QPainter& painter, const PageModel& page, double dotsPerTwip);
