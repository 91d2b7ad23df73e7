#include "runtime/ReadingFile.h"

#include "runtime/FileKind.h"
#include "runtime/RuntimeError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

bool ReadingFile::open(OpenMode mode) {
    noRegularFile_ = false;
    // Compiled into the program: nothing can take their names.
    if (fileName().startsWith(QLatin1Char(':'))) return QFile::open(mode | ReadOnly);
    // Without waiting for a writer of a fifo; what the name holds is known only once it is open.
    const int handle =
        ::open(QFile::encodeName(fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) return refuse(systemReason(errno));
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        noRegularFile_ = true;
        return refuse(QStringLiteral("it is ") + fileKind(status.st_mode));
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    if (QFile::open(handle, mode | ReadOnly, AutoCloseHandle)) return true;
    const QString why = errorString();
    ::close(handle);
    return refuse(why);
}

bool ReadingFile::refuse(const QString& why) {
    setErrorString(why);
    return false;
}

} // namespace rt
