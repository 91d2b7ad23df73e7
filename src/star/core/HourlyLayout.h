#pragma once

#include <QString>

struct CalcInfoValues;
struct NewStarGlobal;

// The two layouts of an hourly file (fixed columns, or fields cut at a delimiter) and the
// clearing of the whole description. Each acts on the window's values and on the shared state;
// the window adds what belongs to its screen (labels, visible boxes, places).

// "By Column": the start and end boxes of the seven common parameters are emptied (under the
// solar radiation method the Delta T pair too), every FieldColumns entry becomes -1 and ReadMode
// "Col".
void applyColumnLayout(CalcInfoValues& values, NewStarGlobal& state);

// "Delimited": the seven common start boxes are emptied (the end boxes keep their text; under the
// solar radiation method both Delta T boxes are emptied), every FieldColumns entry becomes -1
// and ReadMode "Comma".
void applyDelimitedLayout(CalcInfoValues& values, NewStarGlobal& state);

// "Clear File Format": site, time zone, roughness, every start and end box, delimiter and number
// of fields emptied; height "10", the default codes; no layout and no unit option selected.
// ReadMode and FieldColumns stay as they are.
void clearFileFormat(CalcInfoValues& values);

// The caption of the method value's start label for a layout: the column layout appends
// " (Start)" unless the caption holds "(Start)" already; the delimited layout removes it.
QString methodStartLabel(const QString& caption, bool columnLayout);
