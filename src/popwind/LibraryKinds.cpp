#include "popwind/LibraryKinds.h"

#include "frame/Global.h"

const LibraryKind& populationLibrary() {
    static const LibraryKind kind{
        Catalogues::FileKind::Population,
        &PopFilesDir,
        &PopLibDir,
        QStringLiteral("FILENAME"),
        QStringLiteral(".POP"),
        {QStringLiteral("PLIST_ByFilename"), QStringLiteral("PLIST_ByLocation"),
         QStringLiteral("PLIST_ByState")},
        {QStringLiteral("Order by Filename"), QStringLiteral("Order by Location"),
         QStringLiteral("Order by State")},
        1,
        4,
        44,
        "LibPopMainForm",
        QStringLiteral("Population File Library"),
        9150,
        5985,
        QStringLiteral("Delete File"),
        QStringLiteral("Add File"),
        QStringLiteral("Delete This File?"),
        QStringLiteral("LibPopHelp.txt"),
        QStringLiteral("Population File Library Help"),
        "LibPopAddStaForm",
        QStringLiteral("Add New Population File"),
        QStringLiteral("Enter Information For New File"),
        QStringLiteral("A Filename Must Be Entered"),
        QStringLiteral("File Already Exists"),
        QStringLiteral("Add Population File Procedure Aborted."),
        QStringLiteral("Filename(%1.pop)|%1.POP|All Population Files(*.pop)|*.pop|All "
                       "Files(*.*)|*.*|"),
        "LibPopSetDirForm",
        "LibPopGetDirForm",
        QStringLiteral("The Current Specified ZURUDAR Population File Directory"),
        QStringLiteral(".pop"),
        QStringLiteral("Pop database"),
    };
    return kind;
}

const LibraryKind& windLibrary() {
    static const LibraryKind kind{
        Catalogues::FileKind::Wind,
        &WndFilesDir,
        &WindLibDir,
        QStringLiteral("STATION"),
        QStringLiteral(".WND"),
        {QStringLiteral("SLIST_byStation"), QStringLiteral("SLIST_ByName"),
         QStringLiteral("SLIST_byState")},
        {QStringLiteral("Order by Station"), QStringLiteral("Order by Name"),
         QStringLiteral("Order by State")},
        1,
        7,
        34,
        "LibWindMainForm",
        QStringLiteral("Wind File Library"),
        9780,
        5955,
        QStringLiteral("Delete Station"),
        QStringLiteral("Add Station"),
        QStringLiteral("Delete This Station?"),
        QStringLiteral("LibWindHelp.txt"),
        QStringLiteral("Wind File Library Help"),
        "LibWindAddStaForm",
        QStringLiteral("Add New Wind Station"),
        QStringLiteral("Enter Data For New Station"),
        QStringLiteral("A Station ID Must Be Entered"),
        QStringLiteral("Station Already Exists"),
        QStringLiteral("Add Station Procedure Aborted."),
        QStringLiteral("Station(%1.wnd)|%1.WND|All Wind Files(*.wnd)|*.wnd|All Files(*.*)|*.*|"),
        "LibWindSetDirForm",
        "LibWindGetDirForm",
        QStringLiteral("The Current Specified ZURUDAR Wind File Directory"),
        QStringLiteral(".WND"),
        QStringLiteral("Wind File database"),
    };
    return kind;
}
