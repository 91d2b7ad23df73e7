/*
 * Writes the dispersion tables to a stamped binary file and reads them back. Each `fields`
 * overload lists one struct's members in a fixed order, and BinaryWriter and BinaryReader both
 * walk that order, so the file layout is exactly these lists nested. The `of` lookup scans the
 * depleted tables one by one for an equal depletion.
 */
#include "models/DispersionTables.h"

#include "models/BinaryArchive.h"
#include "models/StampedFile.h"

namespace models {

SectorTable SectorTable::zero(int distanceCount) {
    // Sixteen sectors by `distanceCount` distances, indexed sector * distances + distance; for
    // example, 5 distances give 80 zeros.
    return {distanceCount, std::vector<double>(size_t(16 * distanceCount), 0.0)};
}

// Reordering any of these lists changes the file layout for both writing and reading.
template <class A> void fields(A& a, Is<SectorTable> auto& t) {
    a& t.distances& t.values;
}

template <class A> void fields(A& a, Is<Transit::Member> auto& m) {
    a& m.fraction& m.decayConstant& m.depositionVelocity& m.scavenging;
}

template <class A> void fields(A& a, Is<Transit::Path> auto& p) {
    a& p.members;
}

template <class A> void fields(A& a, Is<Transit> auto& t) {
    a& t.paths& t.startSeconds;
}

template <class A> void fields(A& a, Is<Depletion> auto& d) {
    a& d.depositionVelocity& d.scavenging& d.transit;
}

template <class A> void fields(A& a, Is<DepletedTables> auto& t) {
    a& t.depletion& t.chi& t.deposition;
}

template <class A> void fields(A& a, Is<DispersionTables> auto& t) {
    a& t.distances& t.undepleted& t.depleted;
}

// Returns the first equal entry; the pointer refers into `depleted`.
const DepletedTables* DispersionTables::of(const Depletion& depletion) const {
    for (const DepletedTables& tables : depleted)
        if (tables.depletion == depletion) return &tables;
    return nullptr;
}

namespace {

const StampedKind Kind{"TORIX dispersion tables", 5, "The dispersion tables of Plumex", "Plumex"};

} // namespace

void writeDispersionTables(const QString& path, const RunStamp& stamp,
                           const DispersionTables& tables) {
    writeStamped(path, Kind, stamp, [&](QDataStream& out) {
        BinaryWriter writer(out);
        writer& tables;
    });
}

std::optional<DispersionTables> readDispersionTables(const QString& path, const QString& firstLine,
                                                     QStringList& problems) {
    DispersionTables tables;
    // A failure leaves `tables` partly filled, and it is dropped; `problems` receives whatever
    // readStamped reports.
    if (!readStamped(path, Kind, firstLine, problems, [&](QDataStream& in) {
            BinaryReader reader(in);
            reader& tables;
        }))
        return std::nullopt;
    return tables;
}

} // namespace models
