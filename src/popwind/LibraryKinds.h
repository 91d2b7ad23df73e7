#pragma once

#include "popwind/Catalogues.h"

#include <QString>

#include <array>

// The population library and the wind library work alike; every value in which they differ,
// for their browsers, add windows and extraction windows, stands here.
struct LibraryKind {
    Catalogues::FileKind file;
    const QString* workingFolder; // PopFilesDir or WndFilesDir
    const QString* libraryFolder; // PopLibDir or WindLibDir

    // The library catalogue: its key field, the extension of its files, and its three ordered
    // views with the captions of the options that choose them.
    QString keyField;
    QString extension;
    std::array<QString, 3> views;
    std::array<QString, 3> orderCaptions;
    // The columns of the current row that describe an extracted file: its description and
    // its census date or period of record.
    int descriptionColumn;
    int censusColumn;
    // The longest description the add window takes: a location or a station name.
    int descriptionLength;

    // The browser.
    const char* browserModule;
    QString browserCaption;
    int browserWidth; // twips
    int browserHeight;
    QString deleteCaption;
    QString addCaption;
    QString deleteTitle;
    QString helpFile;
    QString helpCaption;

    // The add window.
    const char* addModule;
    QString addWindowCaption;
    QString addHeading;
    QString nameMissing; // no name entered
    QString nameTaken;   // the catalogue holds the name
    QString aborted;     // heads the messages about the chosen file
    QString fileFilter;  // %1: the trimmed name

    // The extraction and folder windows.
    const char* setDirModule;
    const char* getDirModule;
    QString extractHeading;
    QString extractExtension; // the extension the extracted copy is named with
    QString databaseWord;     // in the question about an existing description
};

const LibraryKind& populationLibrary();
const LibraryKind& windLibrary();
