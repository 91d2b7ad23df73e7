#include "models/NuclideLibrary.h"

#include "models/ProgramFolderTables.h"
#include "runtime/Numbers.h"

using namespace rt;

namespace models {

namespace {

using Holds = CsvColumn::Holds;

const QString ExponentForm = QStringLiteral("0.000E+00");

QString key(const QString& nuclide, const QString& type = {}) {
    return nuclide.trimmed().toLower() + QLatin1Char('|') + type.trimmed().toUpper();
}

const QString Table = QStringLiteral("The nuclide library");

// A library value as the save prints it, the header's values with a lower-case exponent; blank
// where the library holds none.
Value printed(const std::optional<double>& value, bool lowerCase = false) {
    return value ? printedAsSaved(*value, lowerCase) : Value(std::nullopt);
}

} // namespace

NuclideLibrary NuclideLibrary::read(const QString& folder, QStringList& problems) {
    NuclideLibrary library;
    const QList<CsvColumn> nuclides = {
        {QStringLiteral("NUCLIDE"), Holds::Key},    {QStringLiteral("DEF_SIZE"), Holds::Number},
        {QStringLiteral("def_cform"), Holds::Text}, {QStringLiteral("def_fms"), Holds::Text},
        {QStringLiteral("DEF_INH"), Holds::Value},  {QStringLiteral("GI_ING"), Holds::Value},
        {QStringLiteral("B_vs"), Holds::Value},     {QStringLiteral("B_vas"), Holds::Value},
        {QStringLiteral("F_m"), Holds::Value},      {QStringLiteral("F_f"), Holds::Value},
        {QStringLiteral("lamda"), Holds::Value}};
    for (const CsvTableRow& row :
         readProgramFolderTable(folder, NuclideFile, Table, nuclides, problems)) {
        const auto& v = row.values;
        library.nuclides_.insert(key(row.keys[0]),
                                 {row.keys[0], row.numbers[0], row.texts[0], row.texts[1], v[0],
                                  v[1], v[2], v[3], v[4], v[5], v[6]});
    }
    const QList<CsvColumn> classes = {
        {QStringLiteral("NUCLIDE"), Holds::Key},  {QStringLiteral("FMS"), Holds::Key},
        {QStringLiteral("LAMSUR"), Holds::Value}, {QStringLiteral("SC"), Holds::Value},
        {QStringLiteral("VD"), Holds::Value},     {QStringLiteral("VG"), Holds::Value}};
    for (const CsvTableRow& row :
         readProgramFolderTable(folder, ClassFile, Table, classes, problems)) {
        const auto& v = row.values;
        library.classes_.insert(key(row.keys[0], row.keys[1]), {v[0], v[1], v[2], v[3]});
    }
    return library;
}

const LibraryNuclide* NuclideLibrary::nuclide(const QString& name) const {
    const auto it = nuclides_.constFind(key(name));
    return it == nuclides_.constEnd() ? nullptr : &*it;
}

NuclideLines NuclideLibrary::nodeLines(const QString& name, const QString& type, double size,
                                       const QString& chemicalForm, double precipitation) const {
    NuclideLines n;
    n.name = name;
    n.type = type;
    n.size = nodeSizeText(size);
    n.chemicalForm = chemicalForm;
    n.chainNumber = QStringLiteral("0");
    if (const LibraryNuclide* row = nuclide(name)) {
        n.inhalationFactor = printed(row->inhalation, true);
        n.ingestionFactor = printed(row->ingestion, true);
        n.pastureFactor = printed(row->pasture);
        n.cropFactor = printed(row->crop);
        n.milkFactor = printed(row->milk);
        n.meatFactor = printed(row->meat);
        n.decayConstant = printed(row->decayConstant);
    }
    const auto c = classes_.constFind(key(name, type));
    if (c != classes_.constEnd()) {
        n.surfaceRemoval = printed(c->surfaceRemoval, true);
        if (c->washout) n.scavenging = printed(precipitation * *c->washout, true);
        // The save writes VD as the library holds it, not to four digits.
        if (c->depositionVelocity)
            n.depositionVelocity = Value(c->depositionVelocity, CStr(*c->depositionVelocity));
        n.gravitationalVelocity = printed(c->settling, true);
    }
    return n;
}

Value printedAsSaved(double value, bool lowerCase) {
    QString text = Format(value, ExponentForm);
    if (lowerCase) text = text.toLower();
    return Value(ToNumber(text), text);
}

QString nodeSizeText(double size) {
    const QString text = CStr(size);
    return text.contains(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

} // namespace models
