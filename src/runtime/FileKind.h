#pragma once

#include <QString>

#include <sys/types.h>

namespace rt {

// What a file of the type in `mode` (st_mode) is, as refusals name it: "a regular file",
// "a folder", "a named pipe (fifo)", "a device", "a socket", "a symbolic link" (of a status not
// followed through links); "no regular file" for any other type.
QString fileKind(mode_t mode);

// What stands at `path`, whose file at the end of any links has the type in `mode`, as refusals
// name it: "it is a named pipe (fifo)", or for a link "it links to <file>, which is a named pipe
// (fifo)".
QString whatStandsAt(const QString& path, mode_t mode);

// What lies at `path` now, followed through links, in the words of whatStandsAt; a link that leads
// nowhere "it links to <name>, which does not exist", named by the end of its chain. Empty when
// nothing lies there.
QString whatLiesAt(const QString& path);

} // namespace rt
