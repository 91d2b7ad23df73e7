#pragma once

#include "models/AirborneChains.h"
#include "models/Depletion.h"

#include <QList>

#include <optional>
#include <vector>

// What the part of a node's release that takes each depletion keeps in flight along a plume,
// per unit release, at the plume's distances. Where its members are removed as the node is, the
// product of the node's dry and wet depletion and the transit's decay and growth (worked out once
// for every travel time). Otherwise its members are solved along the plume (AirborneChains.h).
// The parts that may be left out (NegligibleParts.h) are solved apart, in chains of their own,
// so that whether they are solved moves no other part's numbers; left out, they keep none, and
// `most` gives the most they can hold, removal or not.
namespace models {

struct PreparedInput;

class PartsInFlight {
public:
    // One plume: its wind (a wind column and class that blow, by its place among the blowing
    // ones), and the integral of its vertical term.
    struct Plume {
        int wind = 0;
        double speed = 0;
        const VerticalIntegral* integral = nullptr;
        std::vector<double> upTo; // the integral from DryDepletionStart to each distance
    };

    // The tables' depletions; the travel time of each blowing wind and distance, by wind, then
    // distance; by depletion, whether its part may be left out (only one whose members are
    // solved in flight may be).
    PartsInFlight(const PreparedInput& prepared, const QList<Depletion>& depletions,
                  const std::vector<double>& taus, const std::vector<bool>& candidates);

    // By depletion, then distance: the fraction of its part still airborne, 0 for a part that
    // may be left out. Throws UnsolvedFlight.
    std::vector<std::vector<double>> left(const Plume& plume);
    // By depletion: the fraction of a part that may be left out still airborne, solved; empty for
    // the others. Throws UnsolvedFlight.
    std::vector<std::vector<double>> candidatesLeft(const Plume& plume);
    // `left` with each part that may be left out at the most it can hold.
    std::vector<std::vector<double>> most(const Plume& plume,
                                          std::vector<std::vector<double>> left) const;

private:
    std::vector<double> productForm(int e, const Plume& plume) const;
    void solve(AirborneChains& chains, const std::vector<int>& depletions, const Plume& plume,
               std::vector<std::vector<double>>& left) const;

    const PreparedInput& p_;
    const QList<Depletion>& depletions_;
    int distances_ = 0;
    // By depletion whose removal is shared: its transit's decay and growth by wind, then
    // distance; empty where plain.
    std::vector<std::vector<double>> growth_;
    // By depletion that may be left out: the most its part can hold per unit release, by wind,
    // then distance.
    std::vector<std::vector<double>> most_;
    std::vector<bool> candidates_;
    // The depletions whose members are solved in flight, those that may be left out apart, and
    // their chains, built when first solved.
    std::vector<int> solved_, apart_;
    AirborneChains chains_;
    std::optional<AirborneChains> apartChains_;
};

} // namespace models
