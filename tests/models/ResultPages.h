#pragma once

#include "models/ResultFile.h"

#include <QList>
#include <QStringList>

// A page's three heading lines, a blank, the file's title and a blank.
constexpr int PageHeadingLines = 6;

// The file's pages, each a list of its lines without the form feed that begins it.
QList<QStringList> pagesOf(const models::ResultFile& file);
