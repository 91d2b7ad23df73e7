#include "star/core/HourlyLayout.h"

#include "star/core/CalcInfoValues.h"
#include "star/core/NewStarGlobal.h"

namespace {

const QString StartSuffix = QStringLiteral(" (Start)");

void resetLayout(NewStarGlobal& state, const QString& readMode) {
    state.FieldColumns.fill(-1);
    state.ReadMode = readMode;
}

} // namespace

void applyColumnLayout(CalcInfoValues& values, NewStarGlobal& state) {
    for (Param p : AllParams) {
        if (p == Param::DeltaT) continue;
        startBox(values, p).clear();
        endBox(values, p).clear();
    }
    if (state.MetMethod == SolarRadiation) {
        values.DeltaText1.clear();
        values.DeltaText2.clear();
    }
    resetLayout(state, QStringLiteral("Col"));
}

void applyDelimitedLayout(CalcInfoValues& values, NewStarGlobal& state) {
    for (Param p : AllParams)
        if (p != Param::DeltaT) startBox(values, p).clear();
    if (state.MetMethod == SolarRadiation) {
        values.DeltaText1.clear();
        values.DeltaText2.clear();
    }
    resetLayout(state, QStringLiteral("Comma"));
}

void clearFileFormat(CalcInfoValues& values) {
    const CalcInfoValues defaults;
    values.LatText.clear();
    values.LongText.clear();
    values.TzCombo.clear();
    values.Ztext.clear();
    values.SiteText.clear();
    values.Heighttext = defaults.Heighttext;
    values.CalmText = defaults.CalmText;
    values.MissWDText = defaults.MissWDText;
    values.MissWSText = defaults.MissWSText;
    values.MissMethText = defaults.MissMethText;
    values.MissDeltaText = defaults.MissDeltaText;
    values.ColOPt = values.CommaOpt = false;
    values.MphOPt = values.MsecOpt = values.KnotsOPt = false;
    for (Param p : AllParams) {
        startBox(values, p).clear();
        endBox(values, p).clear();
    }
    values.Delimittext.clear();
    values.FieldsText.clear();
}

QString methodStartLabel(const QString& caption, bool columnLayout) {
    const bool hasStart = caption.contains(QStringLiteral("(Start)"));
    if (columnLayout) return hasStart ? caption : caption + StartSuffix;
    return hasStart ? caption.left(caption.size() - StartSuffix.size()) : caption;
}
