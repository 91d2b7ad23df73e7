#pragma once

#include <sys/stat.h>

namespace rt {

// Whether the user may write a file of this status, by the rule editors keep: the write
// permission of the user's class (the owner's for its owner, the group's for a member of its
// group, else the others'). Root, whom permissions do not stop, may write a file only when any
// class may: a file without a write permission bit is read-only for everyone.
bool userMayWrite(const struct stat& status);

} // namespace rt
