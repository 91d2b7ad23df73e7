#pragma once

#include <QString>

// Line 2 of a dataset file without trailing blanks: the title left-aligned in 16 columns, 14
// blanks, the prefix and "." (the prefix starts in column 31). Blanks around the title and the
// prefix are dropped first.
QString titleLine(const QString& title, const QString& prefix);

// Gives the dataset file at `path` the title line of `title` and `prefix`; every other line is
// kept as it was and every line ends with CR LF. The file is replaced in one step, so a failure
// (a RuntimeError) leaves it untouched.
void rewriteTitleLine(const QString& title, const QString& prefix, const QString& path);

// rewriteTitleLine with its failure logged as "ChangeDataSetName" in "Globals".
void ChangeDataSetName(const QString& title, const QString& prefix, const QString& path);
