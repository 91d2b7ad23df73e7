#include "star/core/RunPlan.h"

#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "star/core/CalcInfoValues.h"
#include "star/core/HourlyRecord.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/Stability.h"
#include "star/core/SunTimes.h"

#include <algorithm>
#include <string_view>

Method methodOf(const QString& metMethod) {
    if (metMethod == SigmaA) return Method::SigmaA;
    if (metMethod == SigmaE) return Method::SigmaE;
    if (metMethod == SolarRadiation) return Method::SolarRadiation;
    return Method::Unknown;
}

FieldCode fieldCode(const QString& code) {
    const QString trimmed = rt::Trim(code);
    FieldCode result;
    result.comparable =
        std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.unicode() < 256; });
    result.text = trimmed.toLatin1().toStdString();
    result.value = rt::Val(code);
    return result;
}

RunPlan prepareRun(const NewStarGlobal& state) {
    RunPlan plan;
    plan.method = methodOf(state.MetMethod);
    plan.byColumn = state.ReadMode == QStringLiteral("Col");
    plan.delimiter = state.Delimiter.toLatin1().toStdString();
    plan.readWhileCutting =
        plan.delimiter.size() == 1 &&
        std::string_view("0123456789+-. \t\n").find(plan.delimiter[0]) == std::string_view::npos;
    plan.numFields = state.NumFields;
    std::copy(state.FieldColumns.begin(), state.FieldColumns.end(), plan.columns.begin());
    if (!plan.byColumn && plan.numFields > 0) {
        plan.paramOfField.assign(size_t(plan.numFields) + 1, -1);
        for (Param p : AllParams) {
            const int field = plan.columns[size_t(startEntry(p))];
            if (field >= 1 && field <= plan.numFields && plan.paramOfField[size_t(field)] < 0)
                plan.paramOfField[size_t(field)] = static_cast<signed char>(p);
        }
    }

    for (size_t i = 0; i < plan.codes.size(); ++i)
        plan.codes[i] = fieldCode(state.MissingCodes[i]);
    plan.dateCode = fieldCode(QStringLiteral("-999"));
    const MethodRange range = methodRange(plan.method);
    const auto test = [&](Param p, double low, double high, const FieldCode& code, bool date) {
        FieldTest& t = plan.tests[size_t(plan.testCount++)];
        t = {int(p), low, high, code, date};
        const int start = plan.columns[size_t(startEntry(p))];
        const int end = plan.columns[size_t(startEntry(p) + 1)];
        if (start >= 1 && end - start + 1 >= 0) {
            t.first = size_t(start - 1);
            t.width = size_t(end - start + 1);
        } else if (plan.byColumn) {
            plan.columnsCut = false;
        }
    };
    test(Param::Year, 0, 99, plan.dateCode, true);
    test(Param::Month, 1, 12, plan.dateCode, true);
    test(Param::Day, 1, 31, plan.dateCode, true);
    test(Param::Hour, 0, 24, plan.dateCode, true);
    test(Param::WindSpeed, 0, 200, plan.codes[WindSpeedCode], false);
    test(Param::WindDir, 0, 360, plan.codes[WindDirCode], false);
    test(Param::MethValue, range.low, range.high, plan.codes[MethodCode], false);
    if (plan.method == Method::SolarRadiation)
        test(Param::DeltaT, -100, 100, plan.codes[DeltaTCode], false);

    plan.msecFactor = msecFactor(state.WindUnits);
    plan.knotsFactor = knotsFactor(state.WindUnits);
    plan.calm = rt::Val(state.CalmValue);
    plan.sigmaABounds = sigmaBounds(Method::SigmaA, state.RoughnessCm, state.WindHeight);
    plan.sigmaEBounds = sigmaBounds(Method::SigmaE, state.RoughnessCm, state.WindHeight);
    for (int day = 1; day < int(plan.sunByDay.size()); ++day)
        plan.sunByDay[size_t(day)] =
            sunTimesForDay(state.Latitude, state.Longitude, state.TimeZone, day);
    return plan;
}
