#include "ncdc/StationCatalogue.h"

#include "frame/Global.h"
#include "runtime/Numbers.h"
#include "runtime/PathCase.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "star/TypedKeys.h"
#include "star/core/NewStarGlobal.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

using rt::Mid;
using rt::Trim;

namespace {

QString nameKey(const QString& line) {
    return Mid(line, 6, 23);
}

QString stateKey(const QString& line) {
    return Mid(line, 29, 15);
}

double numberKey(const QString& line) {
    return rt::Val(numberField(line));
}

// A list being sorted with each line's key worked out once, when first compared: a key that
// cannot be worked out (a number beyond any number) still fails at the same comparison, with the
// list as far sorted as before. The keys move with their lines.
template <class Key> class KeyedLines {
public:
    KeyedLines(QStringList& list, Key key) : list_(list), key_(key), keys_(list.size()) {}

    const auto& at(qint16 i) {
        if (!keys_[i]) keys_[i] = key_(std::as_const(list_)[i]);
        return *keys_[i];
    }
    void swap(qint16 i, qint16 j) {
        list_.swapItemsAt(i, j);
        std::swap(keys_[i], keys_[j]);
    }

private:
    QStringList& list_;
    Key key_;
    std::vector<std::optional<std::invoke_result_t<Key, const QString&>>> keys_;
};

// The one quicksort of the three lists; only the key differs.
template <class Lines> qint16 Part(Lines& lines, qint16 lo, qint16 hi) {
    qint16 l = lo;
    qint16 r = hi;
    // The middle position rounds a half to the even neighbour: (0 + 3) / 2 gives 2.
    lines.swap(rt::CInt((lo + hi) / 2.0), hi);
    const auto pivot = lines.at(hi);
    while (l < r) {
        while (l < r && lines.at(l) <= pivot)
            ++l;
        while (l < r && lines.at(r) >= pivot)
            --r;
        if (l < r) lines.swap(l, r);
    }
    if (l != hi) lines.swap(l, hi);
    return l;
}

template <class Lines> void quicksortKeyed(Lines& lines, qint16 lo, qint16 hi) {
    if (lo >= hi) return;
    const qint16 p = Part(lines, lo, hi);
    quicksortKeyed(lines, lo, qint16(p - 1));
    quicksortKeyed(lines, qint16(p + 1), hi);
}

template <class Key> void quicksort(QStringList& list, qint16 lo, qint16 hi, Key key) {
    KeyedLines<Key> lines(list, key);
    quicksortKeyed(lines, lo, hi);
}

// Where an order keeps its list and flag, and how it sorts.
struct OrderParts {
    QStringList NewStarGlobal::*list;
    bool NewStarGlobal::*sorted;
    void (*sort)(NewStarGlobal&, qint16, qint16);
};

const OrderParts& partsOf(StationOrder order) {
    static const OrderParts number{&NewStarGlobal::StationsByNumber, &NewStarGlobal::SortedByNumber,
                                   Qsort3};
    static const OrderParts name{&NewStarGlobal::StationsByName, &NewStarGlobal::SortedByName,
                                 Qsort};
    static const OrderParts state{&NewStarGlobal::StationsByState, &NewStarGlobal::SortedByState,
                                  Qsort2};
    return order == StationOrder::Number ? number : order == StationOrder::Name ? name : state;
}

constexpr StationOrder AllOrders[] = {StationOrder::Number, StationOrder::Name,
                                      StationOrder::State};

// Every list holds the catalogue's lines in file order, none sorted.
void setStations(NewStarGlobal& state, const QStringList& lines) {
    for (StationOrder order : AllOrders) {
        state.*partsOf(order).list = lines;
        state.*partsOf(order).sorted = false;
    }
    state.StationCount = qint16(lines.size());
}

QStringList catalogueLines() {
    const QString path = rt::resolveCase(catalogueFile());
    return QFileInfo(path).isFile() ? rt::readLines(path) : QStringList();
}

// Replaces the catalogue whole with `lines`, each ended by CR LF.
void writeCatalogue(const QStringList& lines) {
    rt::LineWriter out(catalogueFile(), rt::LineWriter::Output, rt::ReplacingFile::Link::Followed);
    for (const QString& line : lines)
        out.writeLine(line);
    out.commit();
}

} // namespace

QString catalogueFile() {
    return StarDir + QStringLiteral("/statnam2.dat");
}

QString numberField(const QString& line) {
    return rt::Left(line, 5);
}

QString nameOf(const QString& line) {
    return Trim(nameKey(line));
}

QString stateOf(const QString& line) {
    return Trim(stateKey(line));
}

qint16 Check_Lat_Long(const QString& text, int) {
    const QString trimmed = Trim(text);
    if (trimmed.isEmpty()) return 1;
    const qsizetype p = rt::InStr(text, QStringLiteral("."));
    if (p > 0) return p > 5 || trimmed.size() - p > 3 ? 1 : 0;
    return trimmed.size() > 4 ? 1 : 0;
}

void Qsort(NewStarGlobal& state, qint16 lo, qint16 hi) {
    quicksort(state.StationsByName, lo, hi, nameKey);
}

void Qsort2(NewStarGlobal& state, qint16 lo, qint16 hi) {
    quicksort(state.StationsByState, lo, hi, stateKey);
}

void Qsort3(NewStarGlobal& state, qint16 lo, qint16 hi) {
    quicksort(state.StationsByNumber, lo, hi, numberKey);
}

const QStringList& stationsIn(const NewStarGlobal& state, StationOrder order) {
    return state.*partsOf(order).list;
}

QStringList stationEntries(NewStarGlobal& state, StationOrder order) {
    const OrderParts& parts = partsOf(order);
    if (!(state.*parts.sorted)) {
        parts.sort(state, 0, qint16(state.StationCount - 1));
        state.*parts.sorted = true;
    }
    QStringList entries;
    for (const QString& line : state.*parts.list)
        entries << entryText(line, order);
    return entries;
}

QString entryText(const QString& line, StationOrder order) {
    const QString dash = QStringLiteral(" - ");
    switch (order) {
    case StationOrder::Number:
        return numberField(line) + dash + nameOf(line) + u',' + stateOf(line);
    case StationOrder::Name:
        return nameOf(line) + dash + numberField(line) + dash + stateOf(line);
    case StationOrder::State:
        break;
    }
    return stateOf(line) + dash + numberField(line) + dash + nameOf(line);
}

void loadStations(NewStarGlobal& state) {
    // Empty first, so that a catalogue that cannot be read leaves no stale stations.
    setStations(state, {});
    setStations(state, catalogueLines());
}

QStringList timeZoneEntries() {
    static const QHash<int, QString> names{{75, QStringLiteral("  Eastern")},
                                           {90, QStringLiteral("  Central")},
                                           {105, QStringLiteral("  Mountain")},
                                           {120, QStringLiteral("  Pacific")}};
    QStringList entries;
    for (int degrees = 0; degrees <= 345; degrees += 15)
        entries << rt::Format(degrees, QStringLiteral("000")) + names.value(degrees);
    return entries;
}

QStringList positionProblems(const QString& latitude, const QString& longitude) {
    QStringList problems;
    if (Check_Lat_Long(latitude, 1) == 1)
        problems << QStringLiteral("Latitude Not in Proper Format");
    if (Check_Lat_Long(longitude, 0) == 1)
        problems << QStringLiteral("Longitude Not in Proper Format");
    return problems;
}

QStringList newStationProblems(const NewStation& station) {
    QStringList problems = positionProblems(station.latitude, station.longitude);
    if (Trim(station.number).isEmpty()) problems << QStringLiteral("No Station Number Entered");
    if (Trim(station.name).isEmpty()) problems << QStringLiteral("No Station Name Entered");
    if (Trim(station.state).isEmpty()) problems << QStringLiteral("No State Entered");
    if (Trim(station.timeZone).isEmpty()) problems << QStringLiteral("No Time Zone Entered");
    return problems;
}

QString stationLine(const NewStation& station) {
    const QString hours = Trim(rt::CStr(rt::Val(rt::Left(station.timeZone, 3)) / 15));
    return rt::padRight(Trim(station.number), 5) +
           rt::padRight(latin1Upper(Trim(station.name)), 23) +
           rt::padRight(latin1Upper(Trim(station.state)), 17) +
           rt::padRight(Trim(station.latitude), 11) + rt::padRight(Trim(station.longitude), 11) +
           rt::padRight(hours, 5);
}

void addStation(NewStarGlobal& state, const QString& line) {
    writeCatalogue(catalogueLines() << line);
    for (StationOrder order : AllOrders) {
        (state.*partsOf(order).list) << line;
        state.*partsOf(order).sorted = false;
    }
    ++state.StationsAdded;
    ++state.StationCount;
}

void deleteStation(NewStarGlobal& state, StationOrder order, int position) {
    const QString number = Trim(numberField(stationsIn(state, order).at(position)));
    QStringList kept;
    for (const QString& line : catalogueLines())
        if (Trim(numberField(line)) != number) kept << line;
    writeCatalogue(kept);
    setStations(state, kept);
}

std::optional<StationPosition> positionOf(const QString& line) {
    if (Trim(Mid(line, 44, 26)).isEmpty()) return std::nullopt;
    // A zone beyond three digits ("9e9") lies outside the list all the same; held to a range an
    // int takes.
    const double zone = std::clamp(rt::Val(Mid(line, 67, 3)), -1.0, 1000.0);
    return StationPosition{Trim(Mid(line, 44, 10)), Trim(Mid(line, 55, 10)), int(zone)};
}
