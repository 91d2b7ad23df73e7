#pragma once

#include <QStringList>

#include <optional>

namespace models {

// The lines of an input file of the run, or nothing when it cannot be read; then `file` ("The
// wind file INPUT.WND") heads the problem that says why.
std::optional<QStringList> readInputLines(const QString& path, const QString& file,
                                          QStringList& problems);

// A count or an index: the number when it is whole and from `low` to `high`, nothing otherwise.
// The range is checked on the double, before it becomes an int.
std::optional<int> wholeNumberOf(const QString& text, int low, int high);

} // namespace models
