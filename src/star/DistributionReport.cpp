#include "star/DistributionReport.h"

#include "database/DE.h"

namespace {

constexpr int Margin = 1440;
constexpr int HeaderHeight = 1728;
constexpr int LineHeight = 285;
const QString Arial = QStringLiteral("Arial");

struct Column {
    const char* heading;
    int headingLeft, headingWidth; // the heading's text box
    int cellLeft, cellWidth;       // the detail's text box
    int frameLeft, frameWidth;     // the heading's and the detail's frame
    Qt::Alignment cellAlignment;
};

// Direction, the six speed classes and the total, as the header and the detail place them. The
// direction heading stands unframed over its framed cells.
constexpr Column Columns[] = {
    {"Direction", 0, 999, 144, 855, 0, 1008, Qt::AlignLeft},
    {"1 - 3", 1008, 999, 1008, 864, 1008, 1005, Qt::AlignRight},
    {"4 - 6", 2016, 1152, 2016, 1005, 2016, 1152, Qt::AlignRight},
    {"7 - 10", 3168, 1143, 3168, 1005, 3168, 1152, Qt::AlignRight},
    {"11 - 16", 4320, 1143, 4320, 1005, 4320, 1155, Qt::AlignRight},
    {"17 - 21", 5472, 1143, 5472, 1005, 5472, 1155, Qt::AlignRight},
    {"> 21", 6624, 1143, 6624, 1005, 6624, 1155, Qt::AlignRight},
    {"Totals", 7776, 1152, 7776, 1005, 7776, 1155, Qt::AlignRight},
};

QRect box(int left, int top, int width, int height = LineHeight) {
    return QRect(Margin + left, Margin + top, width, height);
}

void text(PageModel& page, const QRect& at, const QString& text, const PageFont& font,
          Qt::Alignment alignment) {
    page.texts << PageText{at, text, font, alignment};
}

} // namespace

PageModel distributionPage(const QString& stabClass, const QList<QStringList>& rows) {
    const PageFont title{Arial, 12, true, false};
    const PageFont heading{Arial, 9.75, true, false};
    const PageFont underlined{Arial, 9.75, true, true};
    const PageFont detail{Arial, 9.75, false, false};

    PageModel page;
    text(page, box(3024, 288, 1875), QStringLiteral("Stability"), title, Qt::AlignRight);
    text(page, box(5040, 288, 720), stabClass, {Arial, 12, false, false}, Qt::AlignLeft);
    text(page, box(2736, 576, 4464), QStringLiteral("Relative Frequency Distribution"), title,
         Qt::AlignHCenter);
    text(page, box(1008, 1152, 7920), QStringLiteral("Wind Speed (Knots)"), heading,
         Qt::AlignHCenter);
    page.frames << box(1008, 1152, 7920);
    for (const Column& column : Columns) {
        const bool direction = column.headingLeft == 0;
        text(page, box(column.headingLeft, 1440, column.headingWidth, direction ? 288 : LineHeight),
             QLatin1String(column.heading), underlined, Qt::AlignHCenter);
        if (!direction) page.frames << box(column.frameLeft, 1440, column.frameWidth);
    }

    int top = HeaderHeight;
    for (const QStringList& row : rows) {
        for (int c = 0; c < int(std::size(Columns)); ++c) {
            const Column& column = Columns[c];
            text(page, box(column.cellLeft, top, column.cellWidth), row.value(c), detail,
                 column.cellAlignment);
            page.frames << box(column.frameLeft, top, column.frameWidth);
        }
        top += LineHeight;
    }
    return page;
}

QList<PageModel> distributionReportPages(DE& de) {
    static const QStringList fields{"Dir", "WS1", "WS2", "WS3", "WS4", "WS5", "WS6", "DirTotal"};
    QList<PageModel> pages;
    de.StabilityArray2_Grouping();
    Recordset& groups = de.rsStabilityArray2_Grouping;
    for (; !groups.eof(); groups.moveNext()) {
        Recordset& chapter = de.StabilityArray2();
        QList<QStringList> rows;
        for (; !chapter.eof(); chapter.moveNext()) {
            QStringList row;
            for (const QString& field : fields)
                row << chapter.value(field).toString();
            rows << row;
        }
        pages << distributionPage(groups.value(QStringLiteral("StabClass")).toString(), rows);
    }
    return pages;
}
