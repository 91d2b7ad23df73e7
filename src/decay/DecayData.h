#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The decay data the program folder ships ("DecayData.csv": Parent, Daughter, Branching, one
// branch a record after a header): which nuclides each nuclide decays into and with what
// fraction of its decays. The save's chain finder and the computation programs read it.
class DecayData {
public:
    struct Branch {
        QString daughter; // the file's spelling
        double fraction;
    };

    // Reads the file. Throws RuntimeError: FileNotFound when it cannot be read, TypeMismatch
    // for a record without a parent, a daughter or a numeric fraction. Records of fewer than
    // three fields are passed over.
    static DecayData read(const QString& path);

    // Names compare without regard to letter case.
    bool holds(const QString& nuclide) const;
    // The file's spelling of a nuclide it holds; the name itself otherwise.
    QString spelling(const QString& nuclide) const;
    // The branches of a parent, in the file's order; none for a nuclide that does not decay
    // into another one the file names.
    QList<Branch> branchesOf(const QString& parent) const;

private:
    QHash<QString, QString> spelling_;       // by lower-cased name
    QHash<QString, QList<Branch>> branches_; // by lower-cased parent
};
