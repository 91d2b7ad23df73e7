#include "datasets/ChainFixture.h"

#include "database/DbConnection.h"
#include "datasets/ChainProgress.h"
#include "frame/Global.h"
#include "runtime/Numbers.h"

#include <functional>

void ChainTest::addNuclide(const QString& name, double lambda) {
    DbConnection db;
    db.setUp(DataDir + QStringLiteral("Data.db"));
    db.execute(QStringLiteral("INSERT OR REPLACE INTO POINTER (NUCLIDE, DEF_SIZE, def_cform, "
                              "def_fms, DEF_INH, GI_ING, ELEMENT, NUC_REC, lamda) "
                              "VALUES (?, '1.0', 'Particulate', 'F', 1e-8, 2e-9, '90', 7, ?)"),
               {name, lambda});
    db.execute(QStringLiteral("INSERT INTO NUC_CLAS (NUCLIDE, FMS, LAMSUR, SC, VD, VG) "
                              "VALUES (?, 'F', 5.48e-5, 1e-7, 0.0018, 0)"),
               {name});
}

NuclideRow ChainTest::row(const QString& name, const QList<double>& rates) {
    NuclideRow r{name,
                 {},
                 QStringLiteral("1.0"),
                 QStringLiteral("0"),
                 QStringLiteral("F"),
                 QStringLiteral("Particulate")};
    for (int i = 0; i < 6; ++i)
        r.REL[i] = rt::CStr(rates.value(i));
    return r;
}

DatasetValues ChainTest::dataset(const QList<NuclideRow>& rows) {
    DatasetValues values = editorDefaults();
    values.SrcCntCombo = QStringLiteral("1");
    values.Nuclides = rows;
    return values;
}

void ChainTest::compute(ChainCollections& chains, const DatasetValues& values) {
    buildChains(chains, values, lookup, *de);
    lookUpDecayConstants(chains, *de);
    ChainProgress quiet;
    computeIngrowth(chains, values, quiet);
}

const clsNuclide& ChainTest::node(const colNuclideChains& chains, const QString& name) {
    const std::function<const clsNuclide*(const clsNuclide*)> find =
        [&](const clsNuclide* n) -> const clsNuclide* {
        if (n->sNuclideName() == name) return n;
        for (const clsNuclide* child : n->collChildren())
            if (const clsNuclide* found = find(child)) return found;
        return nullptr;
    };
    for (const clsNuclide* root : chains)
        if (const clsNuclide* found = find(root)) return *found;
    throw std::runtime_error("no node " + name.toStdString());
}
