#pragma once

#include <QString>

// Process-wide values that every window shares: the program's folder paths, the identity of the
// open dataset and the mode words that tell the dataset dialogs which operation they serve.

// Folder paths, formed once at start-up. All but StarDir end in "/".
inline QString ProgDir;
inline QString DataDir;
inline QString DatasetsDir;
inline QString WndFilesDir;
inline QString WindLibDir;
inline QString PopFilesDir;
inline QString PopLibDir;
inline QString OutputDir;
inline QString StarDir;

// Identity of the open dataset; the dataset file is DatasetDir + DatasetPrefix + ".dat".
inline QString DatasetName;
inline QString DatasetDir;
inline QString DatasetPrefix;

// "Open", "Preview", "Execute", "Create", "Archive", "Delete" or "Rename".
inline QString SelectMode;
// "New" or "SaveAs".
inline QString NewDataMode;

// Set by the splash window when it is unloaded.
inline bool IntroUnloaded = false;

// Forms ProgDir from the program's folder and every other folder path from ProgDir. The one
// place these paths are set: the start-up sequence passes the executable's folder, tests a
// temporary program folder.
void formFolderPaths(const QString& programFolder);
