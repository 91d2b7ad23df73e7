#include "datasets/TitleLine.h"

#include "frame/ErrorLog.h"
#include "runtime/DocumentLock.h"
#include "runtime/ReplacingFile.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

using namespace rt;

QString titleLine(const QString& title, const QString& prefix) {
    return padRight(Trim(title), 16) + Space(14) + Trim(prefix) + QLatin1Char('.');
}

void rewriteTitleLine(const QString& title, const QString& prefix, const QString& path) {
    // Held from the read to the rename, so that a save beside it lands whole before or after.
    const DocumentLock lock(ReplacingFile::replacedFile(path, ReplacingFile::Link::Followed));
    if (!lock.refusal().isEmpty()) throw writeFailure(path, lock.refusal());
    QStringList lines = readLines(path);
    if (lines.size() < 2)
        throw RuntimeError(ErrNo::InputPastEnd, QStringLiteral("Input past end of file"));
    lines[1] = titleLine(title, prefix);
    LineWriter out(path, LineWriter::Output, ReplacingFile::Link::Followed);
    for (const QString& line : std::as_const(lines))
        out.writeLine(line);
    out.commit(lock);
}

void ChangeDataSetName(const QString& title, const QString& prefix, const QString& path) {
    handled("ChangeDataSetName", "Globals", [&] { rewriteTitleLine(title, prefix, path); });
}
