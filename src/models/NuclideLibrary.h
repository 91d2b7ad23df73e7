#pragma once

#include "models/InputDat.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The nuclide library the program folder ships, as the two tables the editor's save writes a
// dataset's nuclide and chain lines from (the program database is built from the same files):
// "NuclideLibrary.csv", a row per nuclide with the defaults of its members (size, chemical form,
// type), its coefficients, transfer factors and decay constant; "NuclideClasses.csv", the
// deposition and removal values of a nuclide and type. Prestep has no database: it holds a
// chain member's lines to these tables and builds radon-222's members from them. Names and
// types compare without regard to letter case.
namespace models {

struct LibraryNuclide {
    QString name;
    double defaultSize = 0; // um
    QString defaultForm, defaultType;
    // DEF_INH, GI_ING (Sv/Bq); B_vs, B_vas, F_m (d/L), F_f (d/kg); lamda (1/d). None where the
    // library holds no value.
    std::optional<double> inhalation, ingestion, pasture, crop, milk, meat, decayConstant;
};

struct LibraryClass {
    // LAMSUR (1/d), SC (1/s per cm/y of precipitation), VD and VG (m/s).
    std::optional<double> surfaceRemoval, washout, depositionVelocity, settling;
};

class NuclideLibrary {
public:
    static constexpr const char* NuclideFile = "NuclideLibrary.csv";
    static constexpr const char* ClassFile = "NuclideClasses.csv";

    // Reads both tables from the program folder `folder` (with its trailing "/"), their columns
    // found by name. A table that is missing, unreadable, damaged (what parseCsvTable refuses,
    // CsvTable.h, among it a nuclide, or a nuclide and type, given twice) or without a row is
    // added to `problems`, naming the file and the line.
    static NuclideLibrary read(const QString& folder, QStringList& problems);

    const LibraryNuclide* nuclide(const QString& name) const;

    // The lines the save writes for a chain node of this name, type, size and chemical form at
    // the dataset's precipitation (cm/y): the coefficients, transfer factors and decay constant
    // of the nuclide, the removal and deposition values of its type, the scavenging coefficient
    // as precipitation times SC, each printed as the save prints it; no releases, no line.
    NuclideLines nodeLines(const QString& name, const QString& type, double size,
                           const QString& chemicalForm, double precipitation) const;

private:
    QHash<QString, LibraryNuclide> nuclides_; // by lower-cased name
    QHash<QString, LibraryClass> classes_;    // by lower-cased name and "|" upper-cased type
};

// A value as the save prints it into a dataset: to four digits ("1.234E-05", the exponent in
// lower case where `lowerCase`), with the number that text reads as.
Value printedAsSaved(double value, bool lowerCase = false);

// A chain node's size as the save writes it in the node's header: "1." for 1 um.
QString nodeSizeText(double size);

} // namespace models
