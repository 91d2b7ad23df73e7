#include "runtime/FileLocking.h"

#include <cerrno>
#include <sys/file.h>
#include <utility>

namespace rt {

namespace {

std::function<int(int, int)>& replacement() {
    static std::function<int(int, int)> fn;
    return fn;
}

} // namespace

int lockFile(int fd, int operation) {
    return replacement() ? replacement()(fd, operation) : ::flock(fd, operation);
}

void setLockFile(std::function<int(int fd, int operation)> fn) {
    replacement() = std::move(fn);
}

bool heldByAnother(int error) {
    return error == EWOULDBLOCK;
}

} // namespace rt
