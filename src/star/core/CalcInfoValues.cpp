#include "star/core/CalcInfoValues.h"

namespace {

using Box = QString CalcInfoValues::*;
struct Boxes {
    Box start;
    Box end;
};

constexpr std::array<Boxes, 8> ParamBoxes{{
    {&CalcInfoValues::Yeartext1, &CalcInfoValues::YearText2},
    {&CalcInfoValues::MonthText1, &CalcInfoValues::Monthtext2},
    {&CalcInfoValues::DayText1, &CalcInfoValues::DayText2},
    {&CalcInfoValues::HourText1, &CalcInfoValues::HourText2},
    {&CalcInfoValues::WindDirText1, &CalcInfoValues::WindDirtext2},
    {&CalcInfoValues::WindStrtext1, &CalcInfoValues::WindStrtext2},
    {&CalcInfoValues::MethText1, &CalcInfoValues::MethText2},
    {&CalcInfoValues::DeltaText1, &CalcInfoValues::DeltaText2},
}};

} // namespace

QString& startBox(CalcInfoValues& values, Param param) {
    return values.*ParamBoxes[size_t(param)].start;
}
QString& endBox(CalcInfoValues& values, Param param) {
    return values.*ParamBoxes[size_t(param)].end;
}
const QString& startBox(const CalcInfoValues& values, Param param) {
    return values.*ParamBoxes[size_t(param)].start;
}
const QString& endBox(const CalcInfoValues& values, Param param) {
    return values.*ParamBoxes[size_t(param)].end;
}

QString paramName(Param param, const QString& metMethod) {
    switch (param) {
    case Param::Year:
        return QStringLiteral("Year");
    case Param::Month:
        return QStringLiteral("Month");
    case Param::Day:
        return QStringLiteral("Day");
    case Param::Hour:
        return QStringLiteral("Hour");
    case Param::WindDir:
        return QStringLiteral("Wind Direction");
    case Param::WindSpeed:
        return QStringLiteral("Wind Speed");
    case Param::MethValue:
        return metMethod;
    case Param::DeltaT:
        return QStringLiteral("Delta T");
    }
    return {};
}
