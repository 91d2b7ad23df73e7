#pragma once

#include <QString>

// File names are found without regard to letter case, as the data files, catalogues and
// datasets were written on a file system that ignored it: "x.pop" finds "X.POP".
namespace rt {

// The path of the existing file or folder that matches `path` component by component without
// regard to case (an exact match is preferred); `path` itself when nothing matches.
QString resolveCase(const QString& path);

// True when `a` and `b` name one file once letter case is resolved: the same path, or two names
// of which neither exists yet that differ in case alone (the one written first is found by the
// other).
bool sameFile(const QString& a, const QString& b);

// True when `a` and `b` name one existing file (links and "." or ".." steps resolved); two files
// whose names differ in case alone stay two.
bool sameExistingFile(const QString& a, const QString& b);

// True when `name` matches `pattern` without regard to case, "*" standing for any run of
// characters and "?" for any one character.
bool wildcardMatch(const QString& pattern, const QString& name);

} // namespace rt
