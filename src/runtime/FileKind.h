#pragma once

#include <QString>

#include <sys/types.h>

namespace rt {

// What a file of the type in `mode` (st_mode) is, as refusals name it: "a regular file",
// "a folder", "a fifo", "a device", "a socket", "a symbolic link" (of a status not followed
// through links); "no regular file" for any other type.
QString fileKind(mode_t mode);

} // namespace rt
