#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The decay data the program folder ships ("DecayData.csv": the columns Parent, Daughter and
// Branching, found by name, one branch a row after the header): which nuclides each nuclide
// decays into and with what fraction of its decays. The save's chain finder and the computation
// programs read it.
class DecayData {
public:
    struct Branch {
        QString daughter; // the file's spelling
        double fraction;
    };

    // The decay chain of a nuclide: its members in the file's spelling, the nuclide first and
    // every member after all of its parents in the chain, and fractions[i][j], the fraction of
    // member i's decays that yields member j (0 where it yields none).
    struct Chain {
        QStringList members;
        QList<QList<double>> fractions;
    };

    // A parent's fractions may add up to a little more than 1: ICRP 107 rounds a main branch
    // beside a small one (Fr-223: 1 to Ra-223 and 6E-05 to At-219).
    static constexpr double BranchingTolerance = 1e-4;
    // The most members a chain holds.
    static constexpr int MaxChainMembers = 25;

    // Reads the file. Throws RuntimeError: FileNotFound when it cannot be read, TypeMismatch
    // naming the file, the line and the first thing wrong: what parseCsvTable refuses (a
    // missing column, a row of another field count, a blank name, a fraction that is not a
    // number, a branch given twice), a fraction outside 0 to 1, or a parent whose fractions add
    // up to more than 1 (by more than BranchingTolerance).
    static DecayData read(const QString& path);
    // The same for the bytes of the file named `fileName`.
    static DecayData parse(const QByteArray& content, const QString& fileName);

    // Whether the file holds no branch: its header line alone.
    bool isEmpty() const { return branches_.isEmpty(); }
    // Names compare without regard to letter case.
    bool holds(const QString& nuclide) const;
    // The file's spelling of a nuclide it holds; the name itself otherwise.
    QString spelling(const QString& nuclide) const;
    // The branches of a parent, in the file's order; none for a nuclide that does not decay
    // into another one the file names.
    QList<Branch> branchesOf(const QString& parent) const;
    // The chain of `nuclide`, cut after `size` members (1 to MaxChainMembers): what the save's
    // chain finder gives, so that the save and the computation programs expand alike. Among the
    // members whose parents are all placed, the one reached first from the nuclide goes first;
    // the nuclide stays first and once even where a member decays back into it. A nuclide
    // without progeny is a chain of itself; one the file does not hold keeps the spelling asked
    // for.
    Chain chainOf(const QString& nuclide, int size = MaxChainMembers) const;

private:
    QHash<QString, QString> spelling_;       // by lower-cased name
    QHash<QString, QList<Branch>> branches_; // by lower-cased parent
};
