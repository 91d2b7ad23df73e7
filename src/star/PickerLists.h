#pragma once

#include "star/core/CalcInfoValues.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct NewStarGlobal;

// What the column picker and the field picker share: their option buttons, the list of the
// parameters already saved, and the cutting of a delimited line into fields.

// One option button of a picker, in the order in which Save tests them. The field picker has no
// hour option.
struct PickerOption {
    Param param;
    const char* objectName;
    const char* caption;  // the method option's caption follows the method
    const char* listName; // the method option is listed under the method word
};
inline constexpr std::array<PickerOption, 8> PickerOptions{{
    {Param::Year, "Yearopt", "Year", "Year"},
    {Param::Month, "MonthOpt", "Month", "Month"},
    {Param::Day, "DayOpt", "Day", "Day"},
    {Param::Hour, "HourOpt", "Hour", "Hour"},
    {Param::WindDir, "WDOpt", "Wind D", "Wind D."},
    {Param::WindSpeed, "WSOpt", "Wind S.", "Wind S."},
    {Param::MethValue, "MethOpt", nullptr, nullptr},
    {Param::DeltaT, "DeltaTOpt", "Delta T", "DeltaT"},
}};

// The caption of the option ("Sigma - A", "Sigma - E" or "Solar R" for the method option).
QString optionCaption(const PickerOption& option, const QString& metMethod);
// The name under which the list shows the parameter.
QString listName(const PickerOption& option, const QString& metMethod);

// A list entry: the name, "(", the numbers as written (" 3, 5" or " 3") and ")".
QString pickerEntry(const QString& name, const QString& numbers);

// The numbers of an entry: each with a blank in the place of its sign.
QString entryNumbers(int start, int end);
QString entryNumbers(int field);

// Whether an option belongs to the column picker (all) or the field picker (all but the hour).
bool inPicker(const PickerOption& option, bool columnPicker);

// The list as a picker's set-up builds it: an entry, then two blanks, for every option of the
// picker whose start in FieldColumns is set, with its start and end columns (column picker) or
// its field number (field picker).
QString savedList(const NewStarGlobal& state, bool columnPicker);

// Saves the place of the option's parameter (start and end columns, or a field number alone)
// into the state's FieldColumns and returns the list with it: a first save appends its entry
// (two blanks follow the year's, one every other), a later one rewrites it in place through
// Manipulate_Caption.
QString savePlace(const QString& list, const PickerOption& option, NewStarGlobal& state, int start,
                  std::optional<int> end);

// The list with the numbers of the entry named `name` replaced: through the opening parenthesis
// and the one character after it, then `numbers`, ")", the rest of the list after that entry's
// closing parenthesis and two blanks; the list is trimmed of blanks first. Throws RuntimeError
// (invalid call) when no entry has that name.
QString Manipulate_Caption(const QString& list, const QString& name, const QString& numbers);

// A delimited line cut into at most `numFields` fields: each field runs up to the next
// delimiter (searched with case); after `numFields` fields the rest of the line is dropped, and
// when no delimiter follows, the rest of the line is the last field. Fields keep their blanks.
QStringList splitFields(const QString& line, const QString& delimiter, int numFields);
