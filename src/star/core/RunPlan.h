#pragma once

#include <QString>

#include <array>
#include <string>
#include <vector>

struct NewStarGlobal;

enum class Method { SigmaA, SigmaE, SolarRadiation, Unknown };
Method methodOf(const QString& metMethod);

// A missing-value code as a record field is compared with it: its text without the blanks around
// it (Latin-1, as the file is read) and the number it reads as.
struct FieldCode {
    std::string text;
    bool comparable = false; // false when the code holds characters a Latin-1 file cannot hold
    double value = 0;
};
FieldCode fieldCode(const QString& code);

// The test of one field of a record: its parameter, its range and the code that passes it.
struct FieldTest {
    int param = 0; // a Param
    double low = 0;
    double high = 0;
    FieldCode code;
    bool date = false; // a date or hour field: a blank one fails
    // The column layout: the field's first column counted from 0, and its width.
    size_t first = 0;
    size_t width = 0;
};

// Everything a processing run works out once from the state before it reads the first record:
// the layout, the codes and their numbers, the ranges, the unit factors, the calm value, the
// stability bounds and the sun times of every day of the year.
struct RunPlan {
    Method method = Method::Unknown;
    bool byColumn = true;
    std::string delimiter;
    // The delimiter is one character that no plain number holds or skips (a digit, a sign, the
    // point, a blank): each field's number can be read as the line is cut.
    bool readWhileCutting = false;
    int numFields = 0;
    std::array<int, 16> columns{};
    // The column layout: every tested field's columns can be cut (its start column is 1 or more,
    // its end column at least the one before the start).
    bool columnsCut = true;
    // Delimited layout: for field numbers 1..numFields the parameter it feeds, or -1.
    std::vector<signed char> paramOfField;

    std::array<FieldCode, 4> codes; // as MissingCodes
    FieldCode dateCode;             // the fixed code of the date and hour fields
    // The fields a record is tested on, in the order the first failing one is reported.
    std::array<FieldTest, 8> tests{};
    int testCount = 0;

    double msecFactor = 1;
    double knotsFactor = 1;
    double calm = 0;
    std::array<double, 5> sigmaABounds{};
    std::array<double, 5> sigmaEBounds{};
    std::array<std::array<double, 2>, 367> sunByDay{}; // sunset, sunrise by day of year 1..366
};

// Builds the plan from the state (Val of a code too large for a double throws Overflow).
RunPlan prepareRun(const NewStarGlobal& state);
