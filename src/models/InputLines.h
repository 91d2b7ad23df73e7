#pragma once

#include <QStringList>

#include <optional>

namespace models {

// The lines of an input file of the run, or nothing when it cannot be read; then `file` ("The
// wind file INPUT.WND") heads the problem that says why.
std::optional<QStringList> readInputLines(const QString& path, const QString& file,
                                          QStringList& problems);

} // namespace models
