#pragma once

#include "frame/Recordset.h"

#include <QList>
#include <QString>
#include <QVariant>

// The data-access object: one connection to the program database DataDir + "Data.db" and a
// named command per table, view and query, each command with its recordset "rs" + its name.
// Whole tables and the library views are updatable; the queries are read-only. Running a
// command (re)opens its recordset on the result. The connection opens with the first command;
// a missing database file is a failure of that command.
class DE {
private:
    DbConnection cnn_; // declared first: every recordset runs on it

public:
    explicit DE(const QString& dataDir);
    ~DE();
    DE(const DE&) = delete;
    DE& operator=(const DE&) = delete;

    // Whole tables and the library views.
    Recordset rsNuclide;
    Recordset rsPop;
    Recordset rsPLIST;
    Recordset rsPLIST_ByFilename;
    Recordset rsPLIST_ByLocation;
    Recordset rsPLIST_ByState;
    Recordset rsSLIST;
    Recordset rsSLIST_ByName;
    Recordset rsSLIST_byState;
    Recordset rsSLIST_byStation;
    Recordset rsStabilityArray;
    Recordset rsDataGrid;
    Recordset rsPOPs;
    Recordset rsWND;
    Recordset rsDATASET;
    Recordset rsAGRIDATA;
    Recordset rsAGRISRC;
    Recordset rsNUC_CLAS;
    Recordset rsNUC_SIZE;
    Recordset rsSRCCOUNT;
    Recordset rsYEAR;

    // Queries.
    Recordset rsPOINTER;
    Recordset rspopDirs;
    Recordset rsSelectForm;
    Recordset rsSelectSize;
    Recordset rsSelectType;
    Recordset rsGetMaxChain;
    Recordset rsGetNuclideDefaults;
    Recordset rsGetEnteredNuclide;
    Recordset rsCheckExistingFiles;
    Recordset rsGetDatasetID;
    Recordset rsGetLambda;
    // One row per stability class present in StabilityArray, in the order the classes first
    // appear, with the field StabClass; StabilityArray2() holds the class's rows.
    Recordset rsStabilityArray2_Grouping;

    void Nuclide() { reopen(rsNuclide); }
    void Pop() { reopen(rsPop); }
    void PLIST() { reopen(rsPLIST); }
    void PLIST_ByFilename() { reopen(rsPLIST_ByFilename); }
    void PLIST_ByLocation() { reopen(rsPLIST_ByLocation); }
    void PLIST_ByState() { reopen(rsPLIST_ByState); }
    void SLIST() { reopen(rsSLIST); }
    void SLIST_ByName() { reopen(rsSLIST_ByName); }
    void SLIST_byState() { reopen(rsSLIST_byState); }
    void SLIST_byStation() { reopen(rsSLIST_byStation); }
    void StabilityArray() { reopen(rsStabilityArray); }
    void DataGrid() { reopen(rsDataGrid); }
    void POPs() { reopen(rsPOPs); }
    void WND() { reopen(rsWND); }
    void DATASET() { reopen(rsDATASET); }
    void AGRIDATA() { reopen(rsAGRIDATA); }
    void AGRISRC() { reopen(rsAGRISRC); }
    void NUC_CLAS() { reopen(rsNUC_CLAS); }
    void NUC_SIZE() { reopen(rsNUC_SIZE); }
    void SRCCOUNT() { reopen(rsSRCCOUNT); }
    void YEAR() { reopen(rsYEAR); }
    void POINTER() { reopen(rsPOINTER); }
    void popDirs() { reopen(rspopDirs); }

    // The CFORM of every NUC_SIZE row of the nuclide.
    void SelectForm(const QString& nucName) { run(rsSelectForm, {nucName}); }
    // The SIZE, or the FMS, of the NUC_SIZE rows of the nuclide and chemical form.
    void SelectSize(const QString& inNuclide, const QString& inForm) {
        run(rsSelectSize, {inNuclide, inForm});
    }
    void SelectType(const QString& inNuclide, const QString& inForm) {
        run(rsSelectType, {inNuclide, inForm});
    }
    // One row, CurrentChain: the largest CHAIN of NUCLIDE, Null when the table is empty.
    void GetMaxChain() { reopen(rsGetMaxChain); }
    // SOLUBILITY, DEF_SIZE, def_cform and def_fms of the nuclide's library row.
    void GetNuclideDefaults(const QString& inNuclide) { run(rsGetNuclideDefaults, {inNuclide}); }
    // The NUCLIDE rows of the nuclide.
    void GetEnteredNuclide(const QString& inNuclide) { run(rsGetEnteredNuclide, {inNuclide}); }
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
    void GetLambda(const QString& inNuclide) { run(rsGetLambda, {inNuclide}); }
    void StabilityArray2_Grouping() { reopen(rsStabilityArray2_Grouping); }
    // The rows (all fields, RowID order) of the stability class that is current in
    // rsStabilityArray2_Grouping, opened afresh at every call; read-only.
    Recordset& StabilityArray2();

    // Empties the working nuclide table before a dataset is read into it.
    void clearNuclideTable();
    // Empties the scratch table of the delimited-file field picker.
    void clearDataGrid();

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
