// The files the computation programs hand on, as the next program reads them: after a first
// byte that chooses, Prestep's prepared input (read by Plumex, then Summex) or, beside the
// sample's prepared input, Plumex's dispersion tables (read by Summex). Unless the first byte
// asks for the file as given, its checksum is sealed anew over what the input holds before it,
// so that a mutation reaches the checks of the values behind the checksum. Oracles: a file whose
// checksum does not match its content is refused as not what its writer wrote; a refusal leaves
// Error.Fil with the program's reason; when what was handed on is sound (finite numbers that
// are not negative, an input that passes Prestep's checks), so is everything the run hands on
// and writes.

#include "FuzzCheck.h"
#include "FuzzFiles.h"
#include "FuzzModelRun.h"
#include "models/DispersionTables.h"
#include "models/PreparedInput.h"
#include "models/StampedFile.h"
#include "runtime/TextFile.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <cstdint>

namespace {

// The last 32 bytes are the BLAKE2b-256 of all before them.
bool sealIntact(const QByteArray& file) {
    constexpr qsizetype SealBytes = 32;
    return file.size() >= SealBytes &&
           QCryptographicHash::hash(file.first(file.size() - SealBytes),
                                    QCryptographicHash::Blake2b_256) == file.last(SealBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArray prepared = fuzz::samplePreparedInput();
    fuzz::startModelRun();
    const bool tables = (data[0] & 1) != 0;
    const bool asGiven = (data[0] & 2) != 0;
    QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    if (!asGiven)
        bytes = models::sealed(QByteArrayView(bytes).first(
            bytes.size() - std::min(bytes.size(), models::ChecksumBytes)));
    fuzz::put(fuzz::modelFolder() + QLatin1String(models::PreparedInputFile),
              tables ? prepared : bytes);
    if (tables) fuzz::put(fuzz::modelFolder() + QLatin1String(models::DispersionTablesFile), bytes);
    fuzz::runProgramsFrom(tables ? 3 : 2, fuzz::handedOnInputSound(tables));
    if (!sealIntact(bytes)) {
        const QString errorFil = fuzz::modelFolder() + QStringLiteral("Error.Fil");
        FUZZ_CHECK(QFile::exists(errorFil));
        const QStringList error = rt::readLines(errorFil);
        FUZZ_CHECK(error.value(0).startsWith(QLatin1String(tables ? "Summex" : "Plumex")));
        FUZZ_CHECK(error.value(1).contains(QLatin1String("its checksum differs")));
    }
    return 0;
}
