#include "ncdc/Refusals.h"

void refuseCollected(const QString& heading, const QStringList& problems, const QString& closing) {
    refuse(QStringList{heading} << problems << QString() << closing);
}
