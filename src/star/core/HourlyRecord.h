#pragma once

#include "star/core/RunPlan.h"

#include <QString>

#include <string_view>

struct NewStarGlobal;

// Reading one line of an hourly meteorological file into the record variables of the state: the
// line is cut by columns or at the delimiter, every field is tested against its range and its
// missing-value code, and either the first failing field is reported (RangeError, RangeErrorField;
// the record variables keep the previous record's values) or the values are stored.
//
// Fields are tested and reported in this order: year, month, day, hour, wind speed, wind
// direction, method value, Delta T (the last under the solar radiation method only). A date or
// hour field passes when in range or when it reads "-999"; a blank one fails. A wind, method or
// Delta T field passes when in range or when it reads its missing-value code; a blank one passes
// and makes the hour missing (RecBlankValue).

struct MethodRange {
    double low;
    double high;
};
MethodRange methodRange(Method method);

enum class ReadStatus {
    Ok,
    OutOfRange, // RangeError and RangeErrorField are set
    FieldCount, // a delimited line with another number of fields than NumFields
};
struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    qsizetype fieldCount = 0; // the fields found, for FieldCount
};

ReadResult PullNumbersByColumn(NewStarGlobal& state, const RunPlan& plan, std::string_view line);
ReadResult PullNumbersByDelimiter(NewStarGlobal& state, const RunPlan& plan, std::string_view line);
// The reader of the plan's layout.
ReadResult pullNumbers(NewStarGlobal& state, const RunPlan& plan, std::string_view line);

// The range test of a field: true when the field fails, that is when its value lies outside
// low..high and its text is not the code (both without the blanks around them).
bool Check_Val(const QString& text, double low, double high, const QString& code);

// The layout entries that lie beyond the end of the file's first line, one line each ending in a
// carriage return ("Year End Value Higher Than Length of Line"); empty when there is none.
QString Check_Start_End_Vals(const NewStarGlobal& state, std::string_view firstLine);

// RecWindSpeed in metres per second and in knots, by WindUnits.
double Convert_WS_MSec(const NewStarGlobal& state);
double Convert_WS_Knots(const NewStarGlobal& state);
double msecFactor(const QString& windUnits);
double knotsFactor(const QString& windUnits);
