#include "datasets/DatasetValues.h"

#include "runtime/Numbers.h"

void fillExitGrid(DatasetValues& values) {
    values.ExitGridH = values.SourceHeight;
    values.ExitGridD = values.SourceDiameter;
}

void fillPlumeGrid(DatasetValues& values) {
    const QString zero = QStringLiteral("0.00");
    const QString& type = values.PlumeType;
    const bool perSource = type == u"Bouyant" || type == u"Momentum";
    if (!perSource && type != u"Fixed" && type != u"Zero") return;
    for (int i = 0; i < 7; ++i) {
        const bool fromValues = perSource ? i < 6 : type == u"Fixed";
        values.PlumeGrid[i] = fromValues ? rt::CStr(values.PlumeGridValues[i]) : zero;
    }
}
