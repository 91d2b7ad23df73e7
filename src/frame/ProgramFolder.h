#pragma once

#include <QString>
#include <QStringList>

// The program folder: the executable and everything the program finds beside it.
namespace ProgramFolder {

// The folders the program keeps its own and the user's files in.
const QStringList& folders();

// Makes `folder` a complete program folder: creates the folders, copies the shipped files and
// builds the database. Files in the folder's top level belong to the program and are refreshed;
// anything below (datasets, population and wind files, libraries, the database) is only created
// when missing, so a user's changes survive; a database of an older schema is upgraded. The
// first-run marker "Config.Me" is written on the first assembly only. Throws RuntimeError when the
// folder cannot be written.
void assemble(const QString& folder);

} // namespace ProgramFolder
