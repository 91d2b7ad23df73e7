#pragma once

// Pasquill stability classes from routine hourly observations by the net radiation index
// method (Turner 1964, as tabulated in the U.S. EPA's Meteorological Monitoring Guidance for
// Regulatory Modeling Applications, EPA-454/R-99-005, section 6.4.1, Tables 6-4 to 6-6).

// The insolation class number of a solar altitude in degrees: 4 above 60, 3 above 35, 2 above
// 15, else 1.
int insolationClass(double altitude);

// The net radiation index (-2 to 4) of an hour: total sky cover in tenths, ceiling in hundreds
// of feet (UnlimitedCeiling for none), night (from one hour before sunset to one hour after
// sunrise) and the sun's altitude by day.
int netRadiationIndex(int totalCover, int ceiling, bool night, double altitude);

// The stability class 1 to 7 (A to G) of a wind speed in whole knots and a net radiation index.
int turnerClass(int speedKnots, int netRadiation);
