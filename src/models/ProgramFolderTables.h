#pragma once

#include <QString>
#include <QStringList>

// What Prestep holds every table of the program folder to besides what its reader refuses: the
// tables ship whole with the program, so one that holds its header line and no row was cut by
// damage, and a run on it would leave out every value it gives (an external dose coefficient
// table cut so lowered a total dose tenfold).
namespace models {

// Adds the refusal of the table `file`, which problems call `what` ("The decay data"), to
// `problems` when it holds no row (`empty`), naming the table and the mend. Returns `empty`.
bool refuseEmptyTable(bool empty, const QString& what, const QString& file, QStringList& problems);

} // namespace models
