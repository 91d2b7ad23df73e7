#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class ChainLookup;
class DE;
class clsNuclide;
class colNuclideChains;
struct DatasetValues;
struct NuclideRow;

// The listed-nuclide set of one save: the trimmed name of every row of the nuclide list, with
// whether the name has used its length extension in the current build.
using ListedNuclides = QHash<QString, bool>;

// The listed-nuclide set of `rows`, every flag false.
ListedNuclides listedNuclides(const QList<NuclideRow>& rows);

// The chain-length limit of a save: txtLength as a 16-bit integer when chkLimitNuclides is
// ticked, else 25, which no member list reaches. A path holds at most that many nodes, the
// root included.
int chainLengthLimit(const DatasetValues& values);

// What the expansion takes from the editor and the main window: the boxes txtShortDecayTime,
// chkLimitNuclides and txtLength, the editor's chain lookup and the data-access object.
struct ExpansionContext {
    const DatasetValues& values;
    ChainLookup& lookup;
    DE& de;
};

// Turns one nuclide-list row into the decay-chain graph of one source (1 to 6): the row merges
// into a node of the collection equal to it (name, size, chemical form and type), adding its
// rate and expanding nothing; otherwise it becomes the last root, and every member its chain
// leads to with a fraction above 0 is linked below it through AddProgeny, at depth + 1. A
// failure (a rate or size that is not a number, a member missing from the library) ends the
// build where it happens; what was linked so far stays.
void BuildDecayChain(const NuclideRow& row, colNuclideChains& chains, int source,
                     const ExpansionContext& context, ListedNuclides& listed, int depth, int limit);

// Links member i of `members` (the chain of the row in build; L its last index) below `parent`
// with the fraction c, unless `depth` is beyond `limit`. A node equal to the member anywhere in
// the collection is linked instead (it stops being a root) and keeps its own graph; a new node
// is expanded in turn with every later member that member i yields. A listed nuclide met with
// the length limit on extends the limit of its own subgraph by txtLength, once per build.
void AddProgeny(const QStringList& members, colNuclideChains& chains,
                const ExpansionContext& context, int i, int L, clsNuclide& parent, double c,
                ListedNuclides& listed, int depth, int limit);

// Removes the first root equal to `node`, if any.
void RemoveChainNuclide(colNuclideChains& chains, const clsNuclide& node);

// Sets every flag of the set back to false; after each row and source.
void ClearDictionary(ListedNuclides& listed);
