#include "models/CoefficientTables.h"
#include "models/Doses.h"
#include "models/NodeNames.h"
#include "models/Pathways.h"
#include "models/PreparedInput.h"
#include "models/ReportedDoses.h"
#include "models/Reports.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

using namespace rt;

namespace models {

namespace {

QString doseText(double dose, const QString& unit, const QString& remUnit) {
    return Format(dose, "0.000E+00") + QLatin1Char(' ') + unit + QStringLiteral(" (") +
           Format(dose * MremPerSievert, "0.000E+00") + QLatin1Char(' ') + remUnit +
           QLatin1Char(')');
}

QString riskText(double dose) {
    return Format(riskOf(dose), "0.000E+00") + QStringLiteral(" per year of release");
}

double people(const PopulationInput& population) {
    double sum = 0;
    for (const QList<double>& ring : population.people)
        for (double n : ring)
            sum += n;
    return sum;
}

void population(ResultFile& f, const PreparedInput& p, const ReportedDoses& collective) {
    const double dose = collective.total();
    f.keepTogether(
        QStringList{QStringLiteral("THE POPULATION")}
        << labelled(QStringLiteral("People in the grid"), Format(people(*p.population), "0"))
        << labelled(QStringLiteral("Collective dose"),
                    doseText(dose, QStringLiteral("person-Sv/y"), QStringLiteral("person-mrem/y")))
        << labelled(QStringLiteral("Collective risk"), riskText(dose)) << QString());
}

void place(ResultFile& f, const ReportedDoses& atPlace, bool populationRun) {
    const double dose = atPlace.total();
    f.keepTogether(QStringList{populationRun ? QStringLiteral("THE HIGHEST-DOSE INHABITED CELL")
                                             : QStringLiteral("THE PERSON")}
                   << labelled(QStringLiteral("Place"), atPlace.placeText())
                   << labelled(QStringLiteral("Chosen as"), atPlace.placeChoiceText())
                   << labelled(QStringLiteral("Total dose"),
                               doseText(dose, QStringLiteral("Sv/y"), QStringLiteral("mrem/y")))
                   << labelled(QStringLiteral("Risk"), riskText(dose)) << QString());
}

// Where the total is read: the nodes whose foods the specific activity models take as tritiated
// water's or carbon dioxide's though they are in another form, and are eaten.
QString ingestionErrsHigh(const PreparedInput& p, const ReportedDoses& doses) {
    const QList<Node>& nodes = p.nodes.nodes;
    QStringList named, taken;
    for (int j = 0; j < nodes.size(); ++j) {
        const Node& n = nodes[j];
        double eaten = 0;
        for (Pathway w : {Pathway::Vegetables, Pathway::Milk, Pathway::Meat})
            eaten += doses.of(j, w).value_or(0);
        if (!foodsErrHigh(n) || !(eaten > 0)) continue;
        // The form is what errs; a repeated name shows it already.
        const QString text = nameRepeats(nodes, j) || n.chemicalForm.isEmpty()
                                 ? nodeName(nodes, j)
                                 : QStringLiteral("%1 (%2)").arg(n.name, n.chemicalForm);
        if (!named.contains(text)) named << text;
        const QString substance = isTritium(n.name) ? QStringLiteral("tritiated water")
                                                    : QStringLiteral("carbon dioxide");
        if (!taken.contains(substance)) taken << substance;
    }
    if (named.isEmpty()) return {};
    return QStringLiteral("The ingestion dose errs high for %1: %2 foods are taken as those of "
                          "%3 in the air.")
        .arg(named.join(QStringLiteral(", ")), agreeing(named, "its", "their"),
             taken.join(QStringLiteral(" and ")));
}

// Whether radon-222 is in the air of the run: its dose by the working level is then inhaled.
bool radonInAir(const PreparedInput& p, const Exposure& e) {
    for (int j = 0; j < p.nodes.nodes.size(); ++j)
        if (isRadon222(p.nodes.nodes[j].name) && e.nodes[j].inAir()) return true;
    return false;
}

// The dose by pathway: of the person, or collective and at the highest-dose inhabited cell.
void byPathway(ResultFile& f, const PreparedInput& p, const Exposure& e, const ReportedDoses& main,
               const ReportedDoses& atPlace) {
    const bool both = main.collective();
    QStringList block{QStringLiteral("DOSE BY PATHWAY"),
                      both ? QStringLiteral("                    person-Sv/y       Share    At the "
                                            "cell (Sv/y)")
                           : QStringLiteral("                           Sv/y      mrem/y       "
                                            "Share")};
    const auto row = [&](const QString& name, double value, double there) {
        QString line = padRight(QStringLiteral("  ") + name, 21) + sci(value) +
                       padLeft(both ? shareText(value, main.total())
                                    : Format(value * MremPerSievert, "0.000E+00"),
                               12);
        line += both ? Space(9) + sci(there) : padLeft(shareText(value, main.total()), 12);
        block << line;
    };
    for (Pathway p : {Pathway::Inhalation, Pathway::AirSubmersion, Pathway::GroundSurface}) {
        QString name = pathwayName(p);
        name[0] = name[0].toUpper();
        row(name, main.ofPathway(p), atPlace.ofPathway(p));
    }
    row(QStringLiteral("Ingestion"), main.ofIngestion(), atPlace.ofIngestion());
    row(QStringLiteral("Total"), main.total(), atPlace.total());
    if (const QString leftOut = totalsLeaveOut(p, e); !leftOut.isEmpty())
        block << wrapped(QStringLiteral("  ") + leftOut, ResultFile::Width, 2);
    else if (!main.notComputed().isEmpty())
        block << wrapped(QStringLiteral("  The doses of the pathways not computed for want of a "
                                        "value (see the warnings) are not in these totals."),
                         ResultFile::Width, 2);
    if (const QString high = ingestionErrsHigh(p, main); !high.isEmpty())
        block << wrapped(QStringLiteral("  ") + high, ResultFile::Width, 2);
    if (radonInAir(p, e))
        block << QStringLiteral("  Radon-222's dose by its working level holds its short-lived "
                                "progeny's inhalation.");
    block << QString();
    f.keepTogether(block);
}

} // namespace

QString totalsLeaveOut(const PreparedInput& p, const Exposure& e) {
    // The external coefficients come from their table alone.
    QStringList noRow;
    for (const Node& n : p.nodes.nodes)
        if (!n.coefficients.airSubmersion && !noRow.contains(n.name)) noRow << n.name;
    if (noRow.isEmpty()) return {};
    bool otherwise = false;
    for (const NodeExposure& n : e.nodes)
        for (Pathway w : {Pathway::Inhalation, Pathway::Vegetables, Pathway::Milk, Pathway::Meat})
            otherwise = otherwise || !n.dose[size_t(w)];
    return QStringLiteral("Not in these totals: the air submersion and ground surface doses of "
                          "%1, which the program folder's table %2 has no row for%3 (see the "
                          "warnings).")
        .arg(noRow.join(QStringLiteral(", ")), QLatin1String(CoefficientTables::ExternalFile),
             otherwise ? QStringLiteral(", and the doses of the other pathways not computed "
                                        "for want of a value")
                       : QString());
}

ResultFile synopsisReport(const PreparedInput& p, const Exposure& e) {
    ResultFile f(ReportHeading::of(p.input), QStringLiteral("SYNOPSIS"));
    const ReportedDoses main(p, e), atPlace(p, e, true);
    f.paragraph(QStringLiteral("The adult's annual effective dose (committed 50-year dose for "
                               "intakes) per year of release at the end of the build-up time of "
                               "%1 years: %2 nuclides and chain members, %3 source%4.")
                    .arg(CStr(p.input.buildUpYears.value_or(0)))
                    .arg(p.nodes.nodes.size())
                    .arg(p.sourceCount())
                    .arg(p.sourceCount() == 1 ? "" : "s"));
    f.line();
    if (p.population) population(f, p, main);
    place(f, atPlace, p.population.has_value());
    byPathway(f, p, e, main, atPlace);
    f.keepTogether(
        QStringList{main.collective()
                        ? QStringLiteral("NUCLIDES GIVING 90 % OF THE COLLECTIVE DOSE")
                        : QStringLiteral("NUCLIDES GIVING 90 % OF THE DOSE")}
        << wrapped(QStringLiteral("  ") + (main.ninetyPercent().isEmpty()
                                               ? QStringLiteral("None: the dose is 0.")
                                               : main.ninetyPercent().join(QStringLiteral(", "))),
                   ResultFile::Width, 2)
        << QString());
    f.keepTogether(QStringList{QStringLiteral("RISK")}
                   << wrapped(QStringLiteral("  ") + riskStatement(), ResultFile::Width, 2)
                   << QString());
    warningsSection(f, p);
    return f;
}

} // namespace models
