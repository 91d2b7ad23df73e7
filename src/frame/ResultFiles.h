#pragma once

#include <QString>

#include <array>

// The seven result files of a run, OutputDir + DatasetPrefix + an extension, in their fixed
// order, with the captions the preview gives them.
namespace ResultFiles {

struct Kind {
    const char* extension;
    const char* tabCaption;
    const char* boxCaption;
};

constexpr int Count = 7;
const std::array<Kind, Count>& kinds();

// The open dataset's result file of the index.
QString path(int index);

// True when a normal file of that name exists, its case aside (folders and hidden files do not
// count).
bool exists(const QString& path);

// True when the open dataset has any of the seven.
bool anyExists();

} // namespace ResultFiles
