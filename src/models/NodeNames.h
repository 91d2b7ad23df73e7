#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How the result files name a node of the run. Two nuclide blocks of one nuclide, or a nuclide
// listed beside a member of its name, are two nodes of one name: wherever a node is named, such a
// name carries what tells the nodes apart, the type, size and chemical form.
namespace models {

struct Node;

// "(type V, size 0, Elemental)".
QString identityText(const QString& type, const QString& size, const QString& chemicalForm);
// That of the node, its size as a number where its field holds one.
QString identityText(const Node& node);

// Whether another node of `nodes` has the name of node j.
bool nameRepeats(const QList<Node>& nodes, int j);

// The name of node j, with its identityText where another node shares the name: "I-131",
// "I-131 (type V, size 0, Elemental)".
QString nodeName(const QList<Node>& nodes, int j);

// The name of node j for a caption of one line, where its identityText may not fit: with its
// place in the node table where another node shares the name, "I-131 (node 3)".
QString nodeTag(const QList<Node>& nodes, int j);

// Under a table's row named by node j, whose columns leave no room beside the name: its
// identityText on a line of its own, indented by 4; none where the name is its own.
QStringList identityLines(const QList<Node>& nodes, int j);

} // namespace models
