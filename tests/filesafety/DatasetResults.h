#pragma once

#include "frame/Global.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

// The SHA-256 of the names and contents of the open dataset's result files (the plain files of
// its prefix in the output folder), so that runs in different processes can be compared.
inline QByteArray resultsDigest() {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QDir output(OutputDir);
    for (const QString& name : output.entryList(QDir::Files, QDir::Name)) {
        if (!name.startsWith(DatasetPrefix + QLatin1Char('.'), Qt::CaseInsensitive)) continue;
        QFile file(output.filePath(name));
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : "<unread>";
        hash.addData(name.toUtf8() + '\n' + QByteArray::number(content.size()) + '\n');
        hash.addData(content);
    }
    return hash.result().toHex();
}
