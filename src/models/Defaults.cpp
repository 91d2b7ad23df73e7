/*
 * Lists the model defaults shown to the user as entries, each holding a name, its value as text
 * and its source. The values are formatted from the constants in the included headers, except
 * where the text is written literally here. The entries run in a fixed order: food chain, then
 * person, then dispersion. entries builds the combined list once, on its first call, and returns
 * the same list afterwards.
 */
#include "models/Defaults.h"

#include "models/Depletion.h"
#include "models/Dispersion.h"
#include "models/Weather.h"

namespace models::defaults {

namespace {

// These source names are shared by several entries below.
const QString Srs19 = QStringLiteral("IAEA Safety Reports Series No. 19 (2001)");
const QString Rg1109 = QStringLiteral("Regulatory Guide 1.109 (1977), appendix C");
const QString Tecdoc1616 = QStringLiteral("IAEA TECDOC-1616 (2009)");
const QString Unscear = QStringLiteral("UNSCEAR 2000 Report, annex B");
const QString Briggs = QStringLiteral("Briggs, Plume Rise (1969); Plume rise predictions (1975)");

// QString::number uses the 'g' format with 6 significant digits, so 0.25 prints as "0.25" and 1e-9
// as "1e-09".
QString number(double value) {
    return QString::number(value);
}

// The food chain's, with the specific activity models of tritium and carbon-14.
QList<Entry> foodChain() {
    // Where crops and pasture, or feed and delay, pair up, two constants share one entry joined by
    // " / " or ", ". The tritium and carbon entries fill their placeholders in order with arg.
    return {
        {QStringLiteral("Interception fraction, crops"),
         number(CropInterception) + QStringLiteral(" m2/kg fresh"), Srs19},
        {QStringLiteral("Interception fraction, pasture"),
         number(PastureInterception) + QStringLiteral(" m2/kg dry"), Srs19},
        {QStringLiteral("Weathering constant"), number(WeatheringPerDay) + QStringLiteral(" /d"),
         Srs19},
        {QStringLiteral("Exposure time, crops / pasture"),
         number(CropExposureDays) + QStringLiteral(" / ") + number(PastureExposureDays) +
             QStringLiteral(" d"),
         Srs19},
        {QStringLiteral("Soil density, crops / pasture"),
         number(CropSoilDensity) + QStringLiteral(" / ") + number(PastureSoilDensity) +
             QStringLiteral(" kg/m2"),
         Srs19},
        {QStringLiteral("Hold-up time, crops / pasture"),
         number(CropHoldupDays) + QStringLiteral(" / ") + number(PastureHoldupDays) +
             QStringLiteral(" d"),
         Srs19},
        {QStringLiteral("Dairy cow feed, milk delay"),
         number(CowFeedPerDay) + QStringLiteral(" kg dry/d, ") + number(MilkDelayDays) +
             QStringLiteral(" d"),
         Srs19},
        {QStringLiteral("Beef animal feed, slaughter delay"),
         number(BeefFeedPerDay) + QStringLiteral(" kg dry/d, ") + number(SlaughterDelayDays) +
             QStringLiteral(" d"),
         Srs19},
        {QStringLiteral("Dry matter of pasture (H-3, C-14 only)"), number(PastureDryMatter),
         Rg1109},
        {QStringLiteral("Tritium in vegetation"),
         QStringLiteral("water %1 of fresh weight, %2 of the air moisture's specific activity")
             .arg(number(PlantWaterFraction), number(TritiumWaterRatio)),
         Rg1109},
        {QStringLiteral("Carbon-14 in vegetation"),
         QStringLiteral("carbon %1 of fresh weight, %2 g/m3 in air")
             .arg(number(PlantCarbonFraction), number(AirCarbon)),
         Rg1109},
        {QStringLiteral("Tritium in milk and meat"),
         QStringLiteral("HTO concentration ratio %1 (cow's milk), %2 (beef), Bq/kg fresh per Bq/L "
                        "of the pasture's water, which holds 1000 x %3 x chi / H Bq/L")
             .arg(number(MilkTritiumRatio), number(MeatTritiumRatio), number(TritiumWaterRatio)),
         Tecdoc1616},
        {QStringLiteral("Carbon-14 in milk and meat"),
         QStringLiteral("carbon %1 g/kg fresh (cow's milk), %2 g/kg fresh (beef), at the specific "
                        "activity of the air's carbon, chi / %3 Bq/g")
             .arg(number(MilkCarbon), number(MeatCarbon), number(AirCarbon)),
         Tecdoc1616},
    };
}

// The adult's intakes, radon's working level and the risk.
QList<Entry> person() {
    // The radon entry fills seven placeholders in order. RadonDosePerExposure is multiplied by 1e9
    // so that the value prints in the nSv its text names. For example, a constant of 6e-9 prints
    // as 6.
    return {
        {QStringLiteral("Breathing rate, adult"),
         number(BreathingPerYear) + QStringLiteral(" m3/y"), Srs19},
        {QStringLiteral("Food eaten, adult"),
         QStringLiteral("vegetables %1 kg/y (leafy 1/4, produce 3/4), milk %2 L/y (a litre taken "
                        "as a kilogram), meat %3 kg/y")
             .arg(number(VegetablesPerYear), number(MilkPerYear), number(MeatPerYear)),
         Srs19},
        {QStringLiteral("Occupancy"), number(Occupancy),
         QStringLiteral("screening: all year at the place")},
        {QStringLiteral("Radon-222 outdoors"),
         QStringLiteral("the working level and dose of the short-lived progeny radon-222 forms, "
                        "by their equilibrium equivalent concentration EEC = %1 C(Po-218) + %2 "
                        "C(Pb-214) + %3 C(Bi-214) in the run's air; one working level %4 Bq/m3 "
                        "of EEC; %5 nSv per (Bq h/m3) of EEC; %6 h/y; equilibrium factor %7 where "
                        "the run does not follow the progeny")
             .arg(number(Po218Weight), number(Pb214Weight), number(Bi214Weight),
                  number(EquilibriumEquivalentPerWorkingLevel), number(RadonDosePerExposure * 1e9),
                  number(HoursPerYear), number(RadonEquilibriumFactor)),
         Unscear},
        {QStringLiteral("Risk per effective dose"),
         number(RiskPerSievert) + QStringLiteral(" per Sv (cancer and heritable effects, whole "
                                                 "population)"),
         QStringLiteral("ICRP Publication 103 (2007)")},
    };
}

// The dispersion's, and the length of the year.
QList<Entry> dispersion() {
    // The class G sigma_z, the gradients, the buoyancy flux and the year are written here as
    // literal text rather than formatted from constants.
    return {
        {QStringLiteral("Minimum wind speed"), number(MinimumWindSpeed) + QStringLiteral(" m/s"),
         QStringLiteral("the Gaussian plume does not hold in calms")},
        {QStringLiteral("sigma_z of class G"), QStringLiteral("that of class F"),
         QStringLiteral("Briggs' open-country fit has no class G (Gifford 1976)")},
        {QStringLiteral("Potential temperature gradient E / F, G"),
         QStringLiteral("0.02 / 0.035 K/m"), Briggs},
        {QStringLiteral("Buoyancy flux"), QStringLiteral("3.7E-05 x heat release (cal/s) m4/s3"),
         Briggs},
        {QStringLiteral("Uniform mixing below the lid"),
         QStringLiteral("once sigma_z > ") + number(UniformMixingRatio) +
             QStringLiteral(" x lid (A-D)"),
         QStringLiteral("Regulatory Guide 1.111 (1977)")},
        {QStringLiteral("Start of the dry depletion integral"),
         number(DryDepletionStart) + QStringLiteral(" m"),
         QStringLiteral("that of a ground-level release diverges at 0")},
        {QStringLiteral("Year"), QStringLiteral("365.25 d"), QStringLiteral("Julian year")},
    };
}

} // namespace

// The function-local static is initialised once, on the first call, even when several threads make
// that call together. Every caller gets a reference to that same list.
const QList<Entry>& entries() {
    static const QList<Entry> list = foodChain() + person() + dispersion();
    return list;
}

} // namespace models::defaults
