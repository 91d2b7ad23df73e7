#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The dose coefficient tables the program folder ships: "ExternalDoseCoefficients.csv" (adult
// effective dose rate coefficients for air submersion and ground surface, without progeny) and
// "InhalationCoefficients.csv" (adult committed effective dose per unit intake by absorption
// type). Nuclide names compare without regard to letter case.
namespace models {

struct ExternalCoefficients {
    QString nuclide;
    double airSubmersion = 0; // Sv m3 / (Bq s)
    double groundSurface = 0; // Sv m2 / (Bq s)
};

struct InhalationCoefficient {
    QString nuclide, type;    // type F, M, S (particulates), V or G (gases and vapours)
    double dosePerIntake = 0; // Sv/Bq
    double f1 = 0;            // gut transfer
};

class CoefficientTables {
public:
    static constexpr const char* ExternalFile = "ExternalDoseCoefficients.csv";
    static constexpr const char* InhalationFile = "InhalationCoefficients.csv";

    // Reads both tables from the program folder `folder` (with its trailing "/"), their columns
    // found by name. A table that is missing or unreadable, what parseCsvTable (CsvTable.h)
    // refuses, among it a nuclide (inhalation: a nuclide and type) given twice, a value out of
    // bounds (checkTableRecord), each naming the file and the line, and a table that holds no row
    // (refuseEmptyTable) are added to `problems`.
    static CoefficientTables read(const QString& folder, QStringList& problems);

    const ExternalCoefficients* external(const QString& nuclide) const;
    // The row of the nuclide and absorption type.
    const InhalationCoefficient* inhalation(const QString& nuclide, const QString& type) const;

private:
    QHash<QString, ExternalCoefficients> external_;    // by lower-cased name
    QHash<QString, InhalationCoefficient> inhalation_; // by lower-cased name and "|" type
};

} // namespace models
