/*
 * Names nodes for the result files: a unique name stands alone, while a shared one gains its type,
 * size and chemical form, or its 1-based table position where one line must hold it.
 */
#include "models/NodeNames.h"

#include "models/NodeTable.h"
#include "models/ResultFile.h"
#include "runtime/Numbers.h"

#include <algorithm>

using namespace rt;

namespace models {

QString identityText(const QString& type, const QString& size, const QString& chemicalForm) {
    return QStringLiteral("(type %1, size %2, %3)").arg(type, size, chemicalForm);
}

QString identityText(const Node& n) {
    const std::optional<double> size = ToNumber(n.size);
    // A size that reads as a number prints through CStr; otherwise the field's text stands.
    return identityText(n.type, size ? CStr(*size) : n.size, n.chemicalForm);
}

bool nameRepeats(const QList<Node>& nodes, int j) {
    const QString& name = nodes[j].name;
    // The count includes node j itself, so more than one match means another node shares the name.
    return std::count_if(nodes.begin(), nodes.end(),
                         [&](const Node& m) { return m.name == name; }) > 1;
}

QString nodeName(const QList<Node>& nodes, int j) {
    return nameRepeats(nodes, j) ? nodes[j].name + QLatin1Char(' ') + identityText(nodes[j])
                                 : nodes[j].name;
}

QString nodeTag(const QList<Node>& nodes, int j) {
    return nameRepeats(nodes, j) ? QStringLiteral("%1 (node %2)").arg(nodes[j].name).arg(j + 1)
                                 : nodes[j].name;
}

QStringList identityLines(const QList<Node>& nodes, int j) {
    if (!nameRepeats(nodes, j)) return {};
    return wrapped(QStringLiteral("    ") + identityText(nodes[j]), ResultFile::Width, 5);
}

} // namespace models
