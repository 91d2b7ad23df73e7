#pragma once

#include "models/NodeTable.h"

#include <QStringList>

// The nodes and sources whose line the parts by origin (ReleaseOrigins) do not add up to within
// 1e-12 of it, each named with the line and the sum: none where every origin keeps its part.
QStringList linesNotAddedUp(const QList<models::Node>& nodes, double shortSeconds);
