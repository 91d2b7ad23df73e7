#pragma once

#include <QString>

#include <sys/types.h>

namespace rt {

// What a file of the type in `mode` (st_mode) is, as refusals name it: "a regular file",
// "a folder", "a fifo", "a device", "a socket"; "no regular file" for any other type.
QString fileKind(mode_t mode);

} // namespace rt
