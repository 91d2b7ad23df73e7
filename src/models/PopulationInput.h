#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The population file "INPUT.POP" of a population run: the ring radii (km in the file, metres
// here) and the people of each direction sector (N, NNW, ... NNE, from the site toward them) in
// each ring.
namespace models {

struct PopulationInput {
    QString heading;
    QList<double> ringRadii;              // m, from the first ring out
    std::array<QList<double>, 16> people; // by sector, then ring
};

// Reads `path`. A ring count outside 1 to 20, a radius or population that is missing, not a
// number or negative, radii that do not increase and a file too short are added to `problems`.
PopulationInput readPopulationInput(const QString& path, QStringList& problems);

} // namespace models
