#pragma once

#include <QStringList>

// Prestep's checks of what the three programs need from the read input: one sentence per
// problem, naming the line or value.
namespace models {

struct InputDat;
struct WindInput;
struct PopulationInput;

// `wind` is null when INPUT.WND could not be read (its problems are reported already);
// `population` likewise for a population run, and null for an individual run.
QStringList checkInput(const InputDat& input, const WindInput* wind,
                       const PopulationInput* population);

} // namespace models
