#pragma once

#include "database/Recordset.h"

#include <QList>
#include <QString>
#include <QVariant>

// Every command of the data-access object, in one list: TABLE(name, table) over a whole table,
// VIEW(name, base) over a library view that writes to its base table, QUERY(name, sql) over a
// read-only query (its "?" take the command's parameters). Each gives DE the recordset
// "rs" + name; commands without parameters also get the method name() that (re)opens it.
// GetMaxChain has one row, CurrentChain: the largest CHAIN of NUCLIDE, Null when it is empty.
#define TORIX_DE_COMMANDS(TABLE, VIEW, QUERY, PARAMETER_QUERY)                                     \
    TABLE(Nuclide, NUCLIDE)                                                                        \
    TABLE(Pop, pop)                                                                                \
    TABLE(PLIST, PLIST)                                                                            \
    VIEW(PLIST_ByFilename, PLIST)                                                                  \
    VIEW(PLIST_ByLocation, PLIST)                                                                  \
    VIEW(PLIST_ByState, PLIST)                                                                     \
    TABLE(SLIST, SLIST)                                                                            \
    VIEW(SLIST_ByName, SLIST)                                                                      \
    VIEW(SLIST_byState, SLIST)                                                                     \
    VIEW(SLIST_byStation, SLIST)                                                                   \
    TABLE(StabilityArray, StabilityArray)                                                          \
    TABLE(DataGrid, DataGrid)                                                                      \
    TABLE(POPs, POPs)                                                                              \
    TABLE(WND, WND)                                                                                \
    TABLE(DATASET, DATASET)                                                                        \
    TABLE(AGRIDATA, AGRIDATA)                                                                      \
    TABLE(AGRISRC, AGRISRC)                                                                        \
    TABLE(NUC_CLAS, NUC_CLAS)                                                                      \
    TABLE(NUC_SIZE, NUC_SIZE)                                                                      \
    TABLE(SRCCOUNT, SRCCOUNT)                                                                      \
    TABLE(YEAR, YEAR)                                                                              \
    QUERY(POINTER, "SELECT * FROM POINTER_ByNuclide")                                              \
    QUERY(popDirs, "SELECT Dir FROM popDirs_BySort")                                               \
    QUERY(GetMaxChain, "SELECT MAX(CHAIN) AS CurrentChain FROM NUCLIDE")                           \
    PARAMETER_QUERY(SelectForm, "SELECT CFORM FROM NUC_SIZE WHERE NUCLIDE = ?")                    \
    PARAMETER_QUERY(SelectSize, "SELECT SIZE FROM NUC_SIZE WHERE NUCLIDE = ? AND CFORM = ?")       \
    PARAMETER_QUERY(SelectType, "SELECT FMS FROM NUC_SIZE WHERE NUCLIDE = ? AND CFORM = ?")        \
    PARAMETER_QUERY(GetNuclideDefaults,                                                            \
                    "SELECT SOLUBILITY, DEF_SIZE, def_cform, def_fms FROM POINTER "                \
                    "WHERE NUCLIDE = ?")                                                           \
    PARAMETER_QUERY(GetEnteredNuclide, "SELECT * FROM NUCLIDE WHERE NUCLIDE = ?")                  \
    PARAMETER_QUERY(CheckExistingFiles,                                                            \
                    "SELECT Dataset FROM DATASET WHERE Directory = ? AND Prefix = ?")              \
    PARAMETER_QUERY(GetDatasetID, "SELECT RecID FROM DATASET WHERE Prefix = ? AND Dataset = ?")    \
    PARAMETER_QUERY(GetLambda, "SELECT lamda FROM POINTER WHERE NUCLIDE = ?")

// The data-access object: one connection to the program database DataDir + "Data.db" and a
// named command per table, view and query, each command with its recordset "rs" + its name.
// Whole tables and the library views are updatable; the queries are read-only. Running a
// command (re)opens its recordset on the result. The connection opens with the first command;
// a missing database file is a failure of that command.
class DE {
private:
    DbConnection cnn_; // declared first: every recordset runs on it

public:
    // The commands on a connection that names no database yet; setUp names it.
    DE();
    // DE() and setUp(dataDir) at once.
    explicit DE(const QString& dataDir);
    ~DE();

    // Names the program database dataDir + "Data.db"; a database an earlier version of the
    // program built is brought up to date when it opens. Throws RuntimeError when SQLite is not
    // available.
    void setUp(const QString& dataDir);
    DE(const DE&) = delete;
    DE& operator=(const DE&) = delete;

#define TORIX_DE_RECORDSET(name, ...) Recordset rs##name;
    TORIX_DE_COMMANDS(TORIX_DE_RECORDSET, TORIX_DE_RECORDSET, TORIX_DE_RECORDSET,
                      TORIX_DE_RECORDSET)
#undef TORIX_DE_RECORDSET
    // One row per stability class present in StabilityArray, in the order the classes first
    // appear, with the field StabClass; StabilityArray2() holds the class's rows.
    Recordset rsStabilityArray2_Grouping;

#define TORIX_DE_REOPEN(name, ...)                                                                 \
    void name() {                                                                                  \
        reopen(rs##name);                                                                          \
    }
#define TORIX_DE_NONE(name, ...)
    TORIX_DE_COMMANDS(TORIX_DE_REOPEN, TORIX_DE_REOPEN, TORIX_DE_REOPEN, TORIX_DE_NONE)
#undef TORIX_DE_REOPEN
#undef TORIX_DE_NONE

    // Every command by name with the number of parameters it takes, in the order of the list,
    // the grouped command last.
    struct Command {
        QString name;
        int parameters;
    };
    static const QList<Command>& commands();

    // The CFORM of every NUC_SIZE row of the nuclide.
    void SelectForm(const QString& nucName) {
        run(rsSelectForm, {nucName});
    }
    // The SIZE, or the FMS, of the NUC_SIZE rows of the nuclide and chemical form.
    void SelectSize(const QString& inNuclide, const QString& inForm) {
        run(rsSelectSize, {inNuclide, inForm});
    }
    void SelectType(const QString& inNuclide, const QString& inForm) {
        run(rsSelectType, {inNuclide, inForm});
    }
    // SOLUBILITY, DEF_SIZE, def_cform and def_fms of the nuclide's library row.
    void GetNuclideDefaults(const QString& inNuclide) {
        run(rsGetNuclideDefaults, {inNuclide});
    }
    // The NUCLIDE rows of the nuclide.
    void GetEnteredNuclide(const QString& inNuclide) {
        run(rsGetEnteredNuclide, {inNuclide});
    }
    // Deletes every NUCLIDE row of the chain.
    void DeleteNuclideChain(double inChain);
    // The catalogue titles of the datasets in that folder with that prefix.
    void CheckExistingFiles(const QString& sDirectory, const QString& sPrefix) {
        run(rsCheckExistingFiles, {sDirectory, sPrefix});
    }
    // RecID of the catalogue rows with that prefix and title.
    void GetDatasetID(const QString& prefix, const QString& title) {
        run(rsGetDatasetID, {prefix, title});
    }
    void GetLambda(const QString& inNuclide) {
        run(rsGetLambda, {inNuclide});
    }
    void StabilityArray2_Grouping() {
        reopen(rsStabilityArray2_Grouping);
    }
    // The rows (all fields, RowID order) of the stability class that is current in
    // rsStabilityArray2_Grouping, opened afresh at every call; read-only.
    Recordset& StabilityArray2();

    // Empties the working nuclide table before a dataset is read into it.
    void clearNuclideTable();
    // Empties the scratch table of the delimited-file field picker.
    void clearDataGrid();
    // Runs `work` as one batch of writes on the connection (DbConnection::batch).
    void batch(const std::function<void()>& work) {
        cnn_.batch(work);
    }

    // The recordset of a command, by the command's name (without "rs", case ignored), as grids
    // name their data member; "StabilityArray2_Grouping.StabilityArray2" gives
    // StabilityArray2(). Fails for an unknown name.
    Recordset& recordset(const QString& commandName);

private:
    struct StabilityGroup {
        QVariant stabClass;
        QList<QVariantList> rows;
    };

    static void reopen(Recordset& rs);
    static void run(Recordset& rs, const QVariantList& parameters);
    RowSet groupStabilityArray();
    RowSet currentStabilityGroup() const;

    QStringList stabilityFields_;
    QList<StabilityGroup> stabilityGroups_;
    Recordset chapter_;
};
