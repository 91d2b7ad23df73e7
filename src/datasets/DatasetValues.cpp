#include "datasets/DatasetValues.h"

#include "runtime/Numbers.h"

void fillExitGrid(DatasetValues& values) {
    values.ExitGridH = values.SourceHeight;
    values.ExitGridD = values.SourceDiameter;
}

QString plumeBoxText(const DatasetValues& values, int box, bool perSource) {
    const QString zero = QStringLiteral("0.00");
    if (perSource ? box == 6 : values.PlumeType == u"Zero") return zero;
    const QString text = values.PlumeGridKept[box].value_or(rt::CStr(values.PlumeGridValues[box]));
    return perSource && text.isEmpty() ? zero : text;
}

void fillPlumeGrid(DatasetValues& values) {
    const QString& type = values.PlumeType;
    const bool perSource = type == u"Bouyant" || type == u"Momentum";
    if (!perSource && type != u"Fixed" && type != u"Zero") return;
    for (int i = 0; i < 7; ++i)
        values.PlumeGrid[i] = plumeBoxText(values, i, perSource);
}
