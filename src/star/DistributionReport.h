#pragma once

#include "frame/PageModel.h"

#include <QList>
#include <QString>
#include <QStringList>

class DE;

// The distribution report: the table StabilityArray printed one stability class to a page, A to
// F and "ALL" in the order the grouped command delivers them. Each page holds the class line
// ("Stability" and the class), the title "Relative Frequency Distribution", the speed band, the
// column headings and one framed line per row of the class (direction, six speeds, total), in
// Arial at fixed twip positions inside one-inch margins. The cells show the text the views
// stored.

// The page of one class; each row is the text of Dir, WS1 to WS6 and DirTotal.
PageModel distributionPage(const QString& stabClass, const QList<QStringList>& rows);

// A page per class of the grouped command StabilityArray2_Grouping.
QList<PageModel> distributionReportPages(DE& de);
