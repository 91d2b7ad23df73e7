#pragma once

#include "datasets/ChainLookup.h"
#include "datasets/DatasetFixture.h"
#include "datasets/Ingrowth.h"
#include "support/ScriptedChainFinder.h"

#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A dataset test whose decay chains come from a script, over library nuclides the test adds.
class ChainTest : public DatasetTest {
protected:
    // Puts a nuclide into the library with its decay constant (per day), the defaults size
    // "1.0", type F and form "Particulate", and a class row for type F.
    void addNuclide(const QString& name, double lambda);

    // A nuclide-list row with the library defaults and `rates` for sources 1 to 6 (0 beyond).
    static NuclideRow row(const QString& name, const QList<double>& rates);

    // The values of a dataset of one source holding `rows`: 100 years at a step of 1 day.
    static DatasetValues dataset(const QList<NuclideRow>& rows);

    // Builds the chains of `values`, looks up their decay constants and computes them.
    void compute(ChainCollections& chains, const DatasetValues& values);

    // The first node of that name below the roots of `chains`.
    static const clsNuclide& node(const colNuclideChains& chains, const QString& name);

    ScriptedChainFinder finder;
    DecayChainLookup lookup;
};
