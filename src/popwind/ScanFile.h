#pragma once

#include <QString>

// Checks a population file (`kind` "Population") or a wind file (any other kind) line by line
// against its fixed layout. Every problem found becomes a line of the scan log ProgDir +
// "Error.Log" (created or emptied first) and a part of the closing message, which lists them
// all or says that the file is sound. A file that cannot be read, or that ends before the lines
// read without an end test, goes to the error routine ("ScanFile", "GetPopWndForm").
void ScanFile(const QString& path, const QString& kind);
