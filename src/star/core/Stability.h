#pragma once

#include "star/core/RunPlan.h"

#include <array>

struct NewStarGlobal;

// Pasquill stability classes 1 to 6 (A to F) of an hour by the sigma-A, sigma-E or solar
// radiation/Delta T method. The wind speed u is in metres per second.

// The five class bounds of a sigma method corrected for the roughness length (cm, reference 15)
// and the height of the wind measurement (m, reference 10).
std::array<double, 5> sigmaBounds(Method method, int roughnessCm, int windHeight);

// The class of a sigma value against the bounds: on a bound the more unstable class.
int sigmaClassOf(const std::array<double, 5>& bounds, double value);

// The sigma class adjusted by wind speed, by day or by night.
int adjustedSigmaClass(Method method, int sigmaClass, double u, bool day);

// The class from solar radiation (W/m2) and u by day, from Delta T and u by night.
int solarClassOf(double radiation, double u, int deltaT, bool day);

// Classify the record in work into HourStabClass.
void Sigma_A_Calc(NewStarGlobal& state, const RunPlan& plan);
void Sigma_E_Calc(NewStarGlobal& state, const RunPlan& plan);
void Solar_Rad_Calc(NewStarGlobal& state, const RunPlan& plan);
// The procedure of the plan's method (nothing for an unknown method).
void classifyHour(NewStarGlobal& state, const RunPlan& plan);
