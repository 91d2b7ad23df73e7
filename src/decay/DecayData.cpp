#include "decay/DecayData.h"

#include "runtime/Csv.h"
#include "runtime/CsvTable.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"

#include <QFileInfo>

#include <algorithm>

DecayData DecayData::read(const QString& path) {
    return parse(readCsvBytes(path), QFileInfo(path).fileName());
}

DecayData DecayData::parse(const QByteArray& content, const QString& fileName) {
    using Holds = CsvColumn::Holds;
    QStringList problems;
    const QList<CsvTableRow> rows = parseCsvTable(csvText(content), fileName,
                                                  {{QStringLiteral("Parent"), Holds::Key},
                                                   {QStringLiteral("Daughter"), Holds::Key},
                                                   {QStringLiteral("Branching"), Holds::Number}},
                                                  problems);
    if (!problems.isEmpty()) throw RuntimeError(ErrNo::TypeMismatch, problems.first());

    DecayData data;
    QHash<QString, double> sums; // of the fractions of each lower-cased parent
    for (const CsvTableRow& row : rows) {
        const QString& parent = row.keys[0];
        const QString& daughter = row.keys[1];
        const double fraction = row.numbers[0];
        const auto refuse = [&](const QString& what) {
            throw RuntimeError(ErrNo::TypeMismatch,
                               fileName + QStringLiteral(" line %1: ").arg(row.line) + what);
        };
        if (fraction < 0 || fraction > 1)
            refuse(QStringLiteral("the branching fraction from %1 to %2 is %3, not a fraction "
                                  "from 0 to 1")
                       .arg(parent, daughter, rt::CStr(fraction)));
        const double sum = sums[parent.toLower()] += fraction;
        if (sum > 1 + BranchingTolerance)
            refuse(QStringLiteral("the branching fractions of %1 add up to %2, more than 1")
                       .arg(parent, rt::CStr(sum)));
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

DecayData::Chain DecayData::chainOf(const QString& nuclide, int size) const {
    const QString start = nuclide.trimmed().toLower();
    if (!holds(start)) return {{nuclide}, {{0}}};

    // Every nuclide the start decays into, in the order they are first reached.
    QStringList members{start};
    for (qsizetype i = 0; i < members.size(); ++i)
        for (const Branch& b : branchesOf(members[i]))
            if (!members.contains(b.daughter.toLower())) members << b.daughter.toLower();

    // Parents before progeny: a member is placed once all of its parents in the chain are
    // placed; among the ready ones the first reached goes first.
    QHash<QString, int> parentsLeft;
    for (const QString& m : std::as_const(members))
        for (const Branch& b : branchesOf(m))
            ++parentsLeft[b.daughter.toLower()];
    QStringList order;
    QStringList ready{start};
    while (!ready.isEmpty()) {
        std::sort(ready.begin(), ready.end(), [&](const QString& a, const QString& b) {
            return members.indexOf(a) < members.indexOf(b);
        });
        const QString next = ready.takeFirst();
        order << next;
        for (const Branch& b : branchesOf(next)) {
            const QString daughter = b.daughter.toLower();
            if (--parentsLeft[daughter] == 0 && !order.contains(daughter)) ready << daughter;
        }
    }

    const int count = std::clamp(int(order.size()), 1, std::clamp(size, 1, MaxChainMembers));
    order = order.mid(0, count);
    Chain chain;
    for (int i = 0; i < count; ++i) {
        chain.members << spelling(order[i]);
        QList<double> fractions(count);
        for (const Branch& b : branchesOf(order[i])) {
            const qsizetype j = order.indexOf(b.daughter.toLower());
            if (j >= 0) fractions[j] = b.fraction;
        }
        chain.fractions << fractions;
    }
    return chain;
}
