#include "database/DE.h"

#include "database/ProgramDatabase.h"
#include "runtime/RuntimeError.h"

#define TORIX_DE_TABLE(name, table)                                                                \
    rs##name(QStringLiteral(#name), cnn_, QStringLiteral(#table), QStringLiteral(#table)),
#define TORIX_DE_VIEW(name, base)                                                                  \
    rs##name(QStringLiteral(#name), cnn_, QStringLiteral(#name), QStringLiteral(#base)),
#define TORIX_DE_QUERY(name, sql) rs##name(QStringLiteral(#name), cnn_, QStringLiteral(sql)),

DE::DE()
    : TORIX_DE_COMMANDS(TORIX_DE_TABLE, TORIX_DE_VIEW, TORIX_DE_QUERY, TORIX_DE_QUERY)
          rsStabilityArray2_Grouping(QStringLiteral("StabilityArray2_Grouping"),
                                     [this] { return groupStabilityArray(); }),
      chapter_(QStringLiteral("StabilityArray2"), [this] { return currentStabilityGroup(); }) {}

DE::DE(const QString& dataDir) : DE() {
    setUp(dataDir);
}

void DE::setUp(const QString& dataDir) {
    cnn_.setUp(dataDir + "Data.db", [](DbConnection& db) { upgradeProgramDatabase(db); });
}

#undef TORIX_DE_TABLE
#undef TORIX_DE_VIEW
#undef TORIX_DE_QUERY

const QList<DE::Command>& DE::commands() {
#define TORIX_DE_SOURCE(name, source) Command{QStringLiteral(#name), 0},
#define TORIX_DE_QUERY(name, sql) Command{QStringLiteral(#name), int(QString(sql).count(u'?'))},
    static const QList<Command> all = {
        TORIX_DE_COMMANDS(TORIX_DE_SOURCE, TORIX_DE_SOURCE, TORIX_DE_QUERY, TORIX_DE_QUERY)
            Command{QStringLiteral("StabilityArray2_Grouping"), 0}};
#undef TORIX_DE_SOURCE
#undef TORIX_DE_QUERY
    return all;
}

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
#define TORIX_DE_MATCH(name, ...)                                                                  \
    if (commandName.compare(QStringLiteral(#name), Qt::CaseInsensitive) == 0) return rs##name;
    TORIX_DE_COMMANDS(TORIX_DE_MATCH, TORIX_DE_MATCH, TORIX_DE_MATCH, TORIX_DE_MATCH)
#undef TORIX_DE_MATCH
    if (commandName.compare(rsStabilityArray2_Grouping.name(), Qt::CaseInsensitive) == 0)
        return rsStabilityArray2_Grouping;
    throw RuntimeError(ErrNo::FieldNotFound, QStringLiteral("No command ") + commandName);
}
