#pragma once

// Pasquill stability classes from routine hourly observations by the net radiation index
// method (Turner, J. Appl. Meteor. 3, 83-91, 1964; Turner, Workbook of Atmospheric Dispersion
// Estimates, 2nd ed., 1994).

// The insolation class number of a solar altitude in degrees: 4 above 60, 3 above 35, 2 above
// 15, else 1.
int insolationClass(double altitude);

// The net radiation index (-2 to 4) of an hour: total sky cover in tenths, ceiling in hundreds
// of feet (UnlimitedCeiling for none), night (from one hour before sunset to one hour after
// sunrise) and the sun's altitude by day.
int netRadiationIndex(int totalCover, int ceiling, bool night, double altitude);

// The stability class 1 to 7 (A to G) of a wind speed in whole knots and a net radiation index.
int turnerClass(int speedKnots, int netRadiation);
