#include "models/PreparedInput.h"

#include "models/BinaryArchive.h"
#include "models/StampedFile.h"

namespace models {

// The fields of each type, in the order the file holds them.

template <class A> void fields(A& a, Is<Value> auto& v) {
    using Number = std::conditional_t<std::is_const_v<std::remove_reference_t<decltype(v)>>,
                                      const std::optional<double>, std::optional<double>>;
    a& static_cast<Number&>(v) & v.text;
}

template <class A> void fields(A& a, Is<NuclideLines> auto& n) {
    a& n.line& n.name& n.type& n.size& n.chemicalForm& n.inhalationFactor& n.ingestionFactor& n
        .surfaceRemoval& n.chainNumber& n.releases& n.buildUp& n.scavenging& n.depositionVelocity& n
        .gravitationalVelocity& n.pastureFactor& n.cropFactor& n.milkFactor& n.meatFactor& n
        .decayConstant;
}

template <class A> void fields(A& a, Is<SourceLine> auto& s) {
    a& s.height& s.diameter& s.exitVelocity& s.heatRelease;
}

template <class A> void fields(A& a, Is<FoodFractions> auto& f) {
    a& f.home& f.area& f.imported;
}

template <class A> void fields(A& a, Is<InputDat> auto& d) {
    a& d.firstLine& d.runDate& d.title& d.prefix& d.windPath& d.populationPath& d.facility& d
        .address1& d.address2& d.city& d.state& d.zip& d.sourceCategory& d.emissionYear& d
        .comment1& d.comment2& d.buildUpYears& d.shortDecaySeconds& d.populationRun& d
        .areaSources& d.plumeCode& d.distanceCount& d.distances& d.lidHeight& d.temperature& d
        .precipitation& d.humidity& d.locationSector& d.locationDistance& d.sources& d.plumeGrid& d
        .radonFlag& d.chainFlag& d.nuclides& d.foodScenario& d.vegetables& d.milk& d.meat& d
        .organDoses& d.doseFactors& d.concentrationTable& d.chiTable& d.beefDensity& d
        .milkDensity& d.vegetableDensity& d.hasChainSection& d.chainNodes& d.decayStep;
}

template <class A> void fields(A& a, Is<WindInput> auto& w) {
    a& w.heading& w.averageSpeed& w.directionShares& w.speeds& w.classShares;
}

template <class A> void fields(A& a, Is<PopulationInput> auto& p) {
    a& p.heading& p.ringRadii& p.people;
}

template <class A> void fields(A& a, Is<Weather> auto& w) {
    a& w.frequency& w.speed& w.raisedToMinimum;
}

template <class A> void fields(A& a, Is<NodeParent> auto& p) {
    a& p.node& p.fraction;
}

template <class A> void fields(A& a, Is<NodeCoefficients> auto& c) {
    a& c.inhalation& c.inhalationFromTable& c.airSubmersion& c.groundSurface;
}

template <class A> void fields(A& a, Is<Node> auto& n) {
    a& n.name& n.type& n.size& n.chemicalForm& n.release& n.buildUp& n.listedRelease& n
        .decayConstant& n.depositionVelocity& n.scavenging& n.parents& n.inhalationFactor& n
        .ingestionFactor& n.pastureFactor& n.cropFactor& n.milkFactor& n.meatFactor& n.coefficients;
}

template <class A> void fields(A& a, Is<NodeTable> auto& t) {
    a& t.fromChainSection& t.nodes;
}

template <class A> void fields(A& a, Is<PlumeRise> auto& p) {
    a& p.stackHeight& p.finalRise& p.transitional& p.finalDistance& p.ceiling;
}

template <class A> void fields(A& a, Is<PreparedInput> auto& p) {
    a& p.input& p.wind& p.weather& p.population& p.distances& p.annulusBounds& p.nodes& p.plumes& p
        .warnings;
}

namespace {

const StampedKind Kind{"TORIX prepared input", 5, "The prepared input of Prestep", "Prestep"};

// Goes through the fields as the archives do, keeping the texts.
class TextCollector {
public:
    template <class T> TextCollector& operator&(const T& value) {
        if constexpr (std::is_same_v<T, QString>) {
            texts << value;
        } else if constexpr (IsOptional<T>::value) {
            if (value) *this&* value;
        } else if constexpr (IsSequence<T>::value || IsArray<T>::value) {
            if constexpr (!IsPlain<typename T::value_type>)
                for (const auto& item : value)
                    *this& item;
            else if constexpr (std::is_same_v<typename T::value_type, QString>)
                texts << value;
        } else if constexpr (!IsPlain<T>) {
            fields(*this, value);
        }
        return *this;
    }

    QStringList texts;
};

} // namespace

QStringList textsOf(const PreparedInput& prepared) {
    TextCollector collector;
    collector& prepared;
    return collector.texts;
}

void writePreparedInput(const QString& path, const PreparedInput& prepared) {
    writeStamped(path, Kind, prepared.stamp, [&](QDataStream& out) {
        BinaryWriter writer(out);
        writer& prepared;
    });
}

std::optional<PreparedInput> readPreparedInput(const QString& path, const QString& firstLine,
                                               QStringList& problems) {
    PreparedInput prepared;
    const std::optional<RunStamp> stamp =
        readStamped(path, Kind, firstLine, problems, [&](QDataStream& in) {
            BinaryReader reader(in);
            reader& prepared;
        });
    if (!stamp) return std::nullopt;
    prepared.stamp = *stamp;
    return prepared;
}

} // namespace models
