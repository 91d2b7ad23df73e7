#pragma once

#include <QString>

// A mark (chattr) that keeps a command from writing a file at a name, or from removing the file
// there to write it anew: the file's own mark or its folder's (rt::markRefusal). The commands ask
// before they change anything, as no one, root included, gets past a mark until the system's
// administrator lifts it, and a file written in an append-only folder could never be removed.

// "The <what> <path> cannot be written: its folder <folder> is marked append-only." ("it is
// marked immutable" for the file's own mark); empty when no mark stands in the way.
QString markedFileRefusal(const QString& what, const QString& path);

// "Ask the system's administrator to lift the mark", which the mends below begin with.
QString askToLiftTheMark();

// What the user can do where another place will do: "Ask the system's administrator to lift the
// mark, or <other>."
QString liftTheMarkOr(const QString& other);
// As above with <otherName> for the file's own mark, as another name in its folder would do, and
// <otherFolder> for its folder's.
QString liftTheMarkOr(const QString& path, const QString& otherName, const QString& otherFolder);

// Where the file has no other place: "Ask the system's administrator to lift the mark, then
// <then>."
QString liftTheMarkThen(const QString& then);
