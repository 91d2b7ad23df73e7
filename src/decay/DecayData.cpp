#include "decay/DecayData.h"

#include "runtime/Csv.h"
#include "runtime/RuntimeError.h"

DecayData DecayData::read(const QString& path) {
    const QList<QStringList> records = readCsvFile(path);
    DecayData data;
    for (qsizetype r = 1; r < records.size(); ++r) { // the first record is the header
        const QStringList& record = records[r];
        if (record.size() < 3) continue;
        const QString parent = record[0].trimmed();
        const QString daughter = record[1].trimmed();
        bool ok = false;
        const double fraction = record[2].trimmed().toDouble(&ok);
        if (parent.isEmpty() || daughter.isEmpty() || !ok)
            throw RuntimeError(ErrNo::TypeMismatch,
                               path + QStringLiteral(": bad record ") + QString::number(r + 1));
        data.spelling_.insert(parent.toLower(), parent);
        data.spelling_.insert(daughter.toLower(), daughter);
        data.branches_[parent.toLower()].append(Branch{daughter, fraction});
    }
    return data;
}

bool DecayData::holds(const QString& nuclide) const {
    return spelling_.contains(nuclide.trimmed().toLower());
}

QString DecayData::spelling(const QString& nuclide) const {
    return spelling_.value(nuclide.trimmed().toLower(), nuclide);
}

QList<DecayData::Branch> DecayData::branchesOf(const QString& parent) const {
    return branches_.value(parent.trimmed().toLower());
}
