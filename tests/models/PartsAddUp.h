#pragma once

#include "models/NodeTable.h"

#include <QStringList>

// The nodes and sources whose line the parts by origin (ReleaseOrigins) do not add up to, each
// named with the line and the sum: none where every origin keeps its part. Each part is its
// origin's release carried over the short decay time with the decay constants as the chain
// section prints them, to four digits, while the save's line took the library's whole ones: the
// sum agrees with the line within half its last printed digit and 1 %. A line that the save's
// floor prints as 0 holds less than the floor.
QStringList linesNotAddedUp(const QList<models::Node>& nodes, double shortSeconds);
