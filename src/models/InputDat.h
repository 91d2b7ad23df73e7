#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The model input "Input.Dat": a dataset file as the save writes it, read line by line. Values
// keep the file's units (releases in Ci/y, activities in Ci, decay constants per day,
// deposition velocities in m/s, scavenging coefficients in 1/s). A blank field reads as no
// value, and the checks decide what the run can do without; a field that holds anything but a
// number is a problem of the reading.
namespace models {

// A number field of the file: its value, none when the field is blank, and its text as the file
// holds it (trimmed), which a problem quotes rather than the number formatted anew: "350.01"
// formatted as "3.500E+02" reads as the bound itself. A value set by the program has no text.
struct Value : std::optional<double> {
    Value() = default;
    Value(std::nullopt_t) {}
    Value(double value) : std::optional<double>(value) {}
    Value(const std::optional<double>& value, QString fieldText = {})
        : std::optional<double>(value), text(std::move(fieldText)) {}

    QString text;
};

constexpr int MaxSources = 6;
constexpr int MaxDistances = 20;

// The lines of one nuclide block or one node of the chain section: the header, the release
// line (for a node: the activity after the short decay time), for a node the build-up line,
// the factor line and the chemical form line.
struct NuclideLines {
    int line = 0; // where its header stands in the file
    QString name, type, size, chemicalForm;
    Value inhalationFactor, ingestionFactor; // Sv/Bq (the library's default-type values)
    Value surfaceRemoval;                    // LAMSUR, 1/d
    QString chainNumber;
    std::array<Value, MaxSources> releases{};                // Ci/y
    std::array<Value, MaxSources> buildUp{};                 // Ci, chain nodes only
    Value scavenging;                                        // 1/s
    Value depositionVelocity, gravitationalVelocity;         // VD, VG in m/s
    Value pastureFactor, cropFactor, milkFactor, meatFactor; // B_vs, B_vas, F_m, F_f
    Value decayConstant;                                     // lamda, 1/d
};

// A number of a nuclide block or chain node besides its releases and build-up activities: where
// it stands, what problems call it and its bounds (from 0). `line` counts from the header: 0
// the header, 2 the factor line, 3 the chemical form line of a nuclide block; a chain node's
// build-up line puts its last two one further down.
struct NuclideField {
    Value NuclideLines::*value;
    int line;
    int field; // of 10 columns, from 1
    const char* name;
    double high;
    const char* unit;

    // The line in the block or node, from its header.
    int offset(bool node) const { return line + (node && line >= 2 ? 1 : 0); }
};

const std::array<NuclideField, 11>& nuclideFields();

struct SourceLine {
    Value height;       // m
    Value diameter;     // m, or the area in m2 for area sources
    Value exitVelocity; // m/s
    Value heatRelease;  // cal/s
};

// The home-grown, area and imported fractions of one food.
struct FoodFractions {
    Value home, area, imported;
};

enum class PlumeType { Buoyant = 0, Momentum = 1, Fixed = 2, None = 3 };

struct InputDat {
    QString firstLine; // the save date and the run date: the run's stamp
    QString runDate;   // columns 31-54 of line 1, trimmed
    QString title, prefix;
    QString windPath, populationPath;
    QString facility, address1, address2, city, state, zip;
    QString sourceCategory, emissionYear, comment1, comment2;
    Value buildUpYears, shortDecaySeconds;

    bool populationRun = false;
    bool areaSources = false;
    int plumeCode = 0; // as written; plumeType() maps the four known codes
    int distanceCount = 0;
    QList<Value> distances; // the first distanceCount fields of lines 14-16, metres

    Value lidHeight;                              // m
    Value temperature;                            // K
    Value precipitation, humidity;                // cm/y, g/m3
    int locationSector = 0, locationDistance = 0; // 0 0: the run finds the place

    QList<SourceLine> sources;
    std::array<Value, 7> plumeGrid{};

    bool radonFlag = false, chainFlag = false;
    QList<NuclideLines> nuclides;
    QString foodScenario;
    FoodFractions vegetables, milk, meat;
    bool organDoses = true, doseFactors = true, concentrationTable = true, chiTable = true;
    Value beefDensity, milkDensity, vegetableDensity;
    bool hasChainSection = false;
    QList<NuclideLines> chainNodes;
    // The text behind the "--DecayStep--" tag: the time step in days of the build-up the chain
    // section was computed with; empty when the tag is missing.
    QString decayStep;
    // The texts behind "--LimitChildren--" ("1" when the save limited the length of the decay
    // chains) and "--Children--" (the limit); none when the tag is missing.
    std::optional<QString> limitChildren, chainLength;

    // The dataset's file as the execute step names it to Prestep ("Datasets/torix.dat"), empty
    // when it names none. Not handed on: the later programs name the dataset by its prefix.
    QString fileName;

    std::optional<PlumeType> plumeType() const;
    // Whether every nuclide is radon-222: the save then writes no chain section.
    bool radonOnly() const;
    bool hasPlainPrefix() const;
    // Whether the individual's location is 0 0, which leaves the place to the run (the cell of
    // highest dose), and whether it names a cell of a grid of `distances` distances.
    bool locationLeftToRun() const;
    bool locationInGrid(qsizetype distances) const;

    // How problems name the user's files, of which the execute step made the copies Input.Dat,
    // INPUT.WND and INPUT.POP: the dataset by its file name or else by its prefix (line 2), the
    // wind and population files by the paths of lines 3 and 4; the copy's name where the line
    // gives none.
    QString datasetFile() const;
    QString windFile() const;
    QString populationFile() const;
};

// Whether a prefix can name the result files in Output: 1 to 8 letters, digits or underscores,
// as the editor gives every dataset, never a path out of the folder.
bool isPlainPrefix(const QString& prefix);

// Reads `path`, the copy of the dataset `fileName` (empty: named by its prefix). Problems that
// keep the file from being read (missing, too short, a count that is not a whole number in its
// range or that the lines after it do not hold, a chain section cut short) and fields that hold
// text that is no number are added to `problems` as sentences naming the line and field; what
// was read before stays in the result.
InputDat readInputDat(const QString& path, QStringList& problems, const QString& fileName = {});

// Line 1 of the file (the run's stamp), or the empty text when it cannot be read.
QString stampOf(const QString& inputDatPath);

} // namespace models
