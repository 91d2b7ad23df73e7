#include "frame/DE.h"

#include "frame/ErrorLog.h"
#include "runtime/RuntimeError.h"

// A command's recordset: over a whole table, over a library view of a table, or over a query.
#define TABLE(name)                                                                                \
    rs##name(QStringLiteral(#name), cnn_, QStringLiteral(#name), QStringLiteral(#name))
#define VIEW(name, base)                                                                           \
    rs##name(QStringLiteral(#name), cnn_, QStringLiteral(#name), QStringLiteral(#base))
#define QUERY(name, sql) rs##name(QStringLiteral(#name), cnn_, QStringLiteral(sql))

DE::DE(const QString& dataDir)
    : rsNuclide(QStringLiteral("Nuclide"), cnn_, QStringLiteral("NUCLIDE"),
                QStringLiteral("NUCLIDE")),
      rsPop(QStringLiteral("Pop"), cnn_, QStringLiteral("pop"), QStringLiteral("pop")),
      TABLE(PLIST), VIEW(PLIST_ByFilename, PLIST), VIEW(PLIST_ByLocation, PLIST),
      VIEW(PLIST_ByState, PLIST), TABLE(SLIST), VIEW(SLIST_ByName, SLIST),
      VIEW(SLIST_byState, SLIST), VIEW(SLIST_byStation, SLIST), TABLE(StabilityArray),
      TABLE(DataGrid), TABLE(POPs), TABLE(WND), TABLE(DATASET), TABLE(AGRIDATA), TABLE(AGRISRC),
      TABLE(NUC_CLAS), TABLE(NUC_SIZE), TABLE(SRCCOUNT), TABLE(YEAR),
      QUERY(POINTER, "SELECT * FROM POINTER_ByNuclide"),
      QUERY(popDirs, "SELECT Dir FROM popDirs_BySort"),
      QUERY(SelectForm, "SELECT CFORM FROM NUC_SIZE WHERE NUCLIDE = ?"),
      QUERY(SelectSize, "SELECT SIZE FROM NUC_SIZE WHERE NUCLIDE = ? AND CFORM = ?"),
      QUERY(SelectType, "SELECT FMS FROM NUC_SIZE WHERE NUCLIDE = ? AND CFORM = ?"),
      QUERY(GetMaxChain, "SELECT MAX(CHAIN) AS CurrentChain FROM NUCLIDE"),
      QUERY(GetNuclideDefaults,
            "SELECT SOLUBILITY, DEF_SIZE, def_cform, def_fms FROM POINTER WHERE NUCLIDE = ?"),
      QUERY(GetEnteredNuclide, "SELECT * FROM NUCLIDE WHERE NUCLIDE = ?"),
      QUERY(CheckExistingFiles, "SELECT Dataset FROM DATASET WHERE Directory = ? AND Prefix = ?"),
      QUERY(GetDatasetID, "SELECT RecID FROM DATASET WHERE Prefix = ? AND Dataset = ?"),
      QUERY(GetLambda, "SELECT lamda FROM POINTER WHERE NUCLIDE = ?"),
      rsStabilityArray2_Grouping(QStringLiteral("StabilityArray2_Grouping"),
                                 [this] { return groupStabilityArray(); }),
      chapter_(QStringLiteral("StabilityArray2"), [this] { return currentStabilityGroup(); }) {
    handled("DataEnvironment_Initialize", "DE", [&] { cnn_.setUp(dataDir + "Data.db"); });
}

#undef TABLE
#undef VIEW
#undef QUERY

DE::~DE() = default;

void DE::reopen(Recordset& rs) {
    if (rs.isOpen()) rs.close();
    rs.open();
}

void DE::run(Recordset& rs, const QVariantList& parameters) {
    rs.setParameters(parameters);
    reopen(rs);
}

void DE::DeleteNuclideChain(double inChain) {
    cnn_.execute(QStringLiteral("DELETE FROM NUCLIDE WHERE CHAIN = ?"), {inChain});
}

void DE::clearNuclideTable() {
    cnn_.execute(QStringLiteral("DELETE FROM NUCLIDE"));
}

void DE::clearDataGrid() {
    cnn_.execute(QStringLiteral("DELETE FROM DataGrid"));
}

// The grouping is done here over one ordinary query: a parent per class, in the order in which
// the classes first appear, each holding its rows in RowID order.
RowSet DE::groupStabilityArray() {
    RowSet all = cnn_.select(QStringLiteral("SELECT * FROM StabilityArray ORDER BY RowID"));
    const int classColumn = int(all.fields.indexOf(QStringLiteral("StabClass")));
    stabilityFields_ = all.fields;
    stabilityGroups_.clear();
    RowSet parents;
    parents.fields = QStringList{QStringLiteral("StabClass")};
    for (const QVariantList& row : std::as_const(all.rows)) {
        const QVariant& stabClass = row[classColumn];
        auto group = std::find_if(
            stabilityGroups_.begin(), stabilityGroups_.end(), [&](const StabilityGroup& g) {
                return g.stabClass.toString().compare(stabClass.toString(), Qt::CaseInsensitive) ==
                       0;
            });
        if (group == stabilityGroups_.end()) {
            stabilityGroups_.append(StabilityGroup{stabClass, {}});
            parents.rows << QVariantList{stabClass};
            group = stabilityGroups_.end() - 1;
        }
        group->rows << row;
    }
    return parents;
}

RowSet DE::currentStabilityGroup() const {
    const QString stabClass =
        rsStabilityArray2_Grouping.value(QStringLiteral("StabClass")).toString();
    for (const StabilityGroup& group : stabilityGroups_)
        if (group.stabClass.toString().compare(stabClass, Qt::CaseInsensitive) == 0)
            return RowSet{stabilityFields_, group.rows};
    return RowSet{stabilityFields_, {}};
}

Recordset& DE::StabilityArray2() {
    reopen(chapter_);
    return chapter_;
}

Recordset& DE::recordset(const QString& commandName) {
    if (commandName.compare(QStringLiteral("StabilityArray2_Grouping.StabilityArray2"),
                            Qt::CaseInsensitive) == 0)
        return StabilityArray2();
    Recordset* all[] = {&rsNuclide,
                        &rsPop,
                        &rsPLIST,
                        &rsPLIST_ByFilename,
                        &rsPLIST_ByLocation,
                        &rsPLIST_ByState,
                        &rsSLIST,
                        &rsSLIST_ByName,
                        &rsSLIST_byState,
                        &rsSLIST_byStation,
                        &rsStabilityArray,
                        &rsDataGrid,
                        &rsPOPs,
                        &rsWND,
                        &rsDATASET,
                        &rsAGRIDATA,
                        &rsAGRISRC,
                        &rsNUC_CLAS,
                        &rsNUC_SIZE,
                        &rsSRCCOUNT,
                        &rsYEAR,
                        &rsPOINTER,
                        &rspopDirs,
                        &rsSelectForm,
                        &rsSelectSize,
                        &rsSelectType,
                        &rsGetMaxChain,
                        &rsGetNuclideDefaults,
                        &rsGetEnteredNuclide,
                        &rsCheckExistingFiles,
                        &rsGetDatasetID,
                        &rsGetLambda,
                        &rsStabilityArray2_Grouping};
    for (Recordset* rs : all)
        if (rs->name().compare(commandName, Qt::CaseInsensitive) == 0) return *rs;
    throw RuntimeError(ErrNo::FieldNotFound, QStringLiteral("No command ") + commandName);
}
