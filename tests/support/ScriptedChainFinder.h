#pragma once

#include "DecayChainFinder.h"

#include <QHash>
#include <QList>
#include <QString>

// While it lives, every decay-chain lookup is answered from a script instead of the decay
// data: a scripted nuclide gives its member list and fills its fractions, any other its own
// name; with `failing` set every lookup throws.
class ScriptedChainFinder {
public:
    struct Fraction {
        int from; // member positions, 0 the nuclide asked about
        int to;
        double fraction;
    };

    ScriptedChainFinder();
    ~ScriptedChainFinder();
    ScriptedChainFinder(const ScriptedChainFinder&) = delete;
    ScriptedChainFinder& operator=(const ScriptedChainFinder&) = delete;

    void script(const QString& nuclide, const QString& members, const QList<Fraction>& fractions);
    // A chain in which each member yields the next with the fraction 1.
    void scriptLinear(const QStringList& members);

    bool failing = false;
    int lookups = 0;

private:
    struct Chain {
        QString members;
        QList<Fraction> fractions;
    };
    QHash<QString, Chain> chains_;
};
