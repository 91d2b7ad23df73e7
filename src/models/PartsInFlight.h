#pragma once

#include "models/AirborneChains.h"
#include "models/Depletion.h"

#include <QList>

#include <vector>

// What the part of a node's release that takes each depletion keeps in flight along a plume,
// per unit release, at the plume's distances. Where its members are removed as the node is, the
// product of the node's dry and wet depletion and the transit's decay and growth (worked out once
// for every travel time). Otherwise its members are solved along the plume (AirborneChains.h),
// except where a bound proves that the part cannot reach a printed digit of its node: where
// everything that its origin can have formed of the node by then (Transit::mostActivity) lies
// below 1E-07 of what the node's other parts hold there, at every distance of the plume, for
// every node whose part takes it. Such a part is taken as none: its product form would cost more
// than solving its members saves where its paths are long (uranium-238's to radon's progeny),
// and either changes no printed digit. The members of the origins whose parts may be large
// beside the others are solved first, so that the test weighs the rest against what those hold.
namespace models {

class ReleaseOrigins;
struct PreparedInput;

class PartsInFlight {
public:
    // One plume: its source and wind (a wind column and class that blow, by its place among
    // the blowing ones), and the integral of its vertical term.
    struct Plume {
        int source = 0, wind = 0;
        double speed = 0;
        const VerticalIntegral* integral = nullptr;
        std::vector<double> upTo; // the integral from DryDepletionStart to each distance
    };

    // The tables' depletions; the travel time of each blowing wind and distance, by wind, then
    // distance.
    PartsInFlight(const PreparedInput& prepared, const ReleaseOrigins& origins,
                  const QList<Depletion>& depletions, const std::vector<double>& taus);

    // By depletion, then distance: the fraction of its part still airborne. Throws
    // UnsolvedFlight (its parts are the depletions that could not be solved).
    std::vector<std::vector<double>> left(const Plume& plume);

private:
    // A part of a node's release from one source: the node, its depletion and release (Ci/y).
    struct Release {
        int node = 0, depletion = 0;
        double release = 0;
    };

    std::vector<double> productForm(int e, const Plume& plume) const;
    std::vector<bool> mayBeLarge(const Plume& plume,
                                 const std::vector<std::vector<double>>& left) const;
    std::vector<bool> notNegligible(const Plume& plume,
                                    const std::vector<std::vector<double>>& left) const;
    void solve(const Plume& plume, const std::vector<bool>& wanted,
               std::vector<std::vector<double>>& left);
    std::vector<double> most(int e, const Plume& plume, double release) const;

    const PreparedInput& p_;
    const QList<Depletion>& depletions_;
    int distances_ = 0;
    // By depletion whose removal is shared: its transit's decay and growth by wind, then
    // distance; empty where plain.
    std::vector<std::vector<double>> growth_;
    std::vector<int> solved_;          // by depletion: its part among the airborne chains', or -1
    std::vector<int> depletionOfPart_; // by part of the airborne chains
    // By solved depletion: the most its origin can have formed of its node per what leaves the
    // stack, Transit::mostActivity over a_oj(t_s), by wind, then distance.
    std::vector<std::vector<double>> most_;
    std::vector<QList<Release>> releases_; // by source
    AirborneChains airborne_;
};

} // namespace models
