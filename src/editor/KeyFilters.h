#pragma once

#include <QString>

// The characters the dataset editor's boxes take. Every typed character goes first through the
// window level (on the nuclide tab upper-cased; the apostrophe, and what a dataset file's
// single-byte text cannot hold, dropped) and then through the filter of the control that
// receives it. Only typed characters are filtered: text set by the program or pasted is not.
namespace KeyFilters {

// A dropped key.
constexpr char16_t Dropped = 0;

// What a control's filter looks at besides the key.
struct Context {
    bool nuclideTabInFront = false;
    int gridColumn = -1;           // NuclideGrid's current column
    bool sourceCountShown = false; // SrcCntCombo shows a count
};

// True for the keys the filters judge: Backspace, Enter and the printable characters. Tab,
// Escape, Delete and control characters (Ctrl+V and its kind) are commands, never filtered.
bool isFilteredKey(char16_t key);

// The window level: the key itself, its upper-case form, or Dropped.
char16_t windowLevel(char16_t key, bool nuclideTabInFront);

// The filter of the control named `control` (an object name; "distText_3" is one of the
// "distText" boxes): the key or Dropped. A control without a filter takes every key.
char16_t controlLevel(const QString& control, char16_t key, const Context& context);

// The procedure name under which the control's filter logs a failure; empty for a control
// without a filter of its own.
QString procedureOf(const QString& control);

// The number of characters that typing may fill in the control; 0 for no limit. Text the
// program puts there may be longer.
int typedLengthLimit(const QString& control);

} // namespace KeyFilters
