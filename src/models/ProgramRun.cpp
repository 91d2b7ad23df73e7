/*
 * Runs one program body and, when it fails, takes back its outputs and reports why. run gathers
 * problems from the body's returned list or from an exception it throws. Any problem leads to
 * fail, which removes every path recorded through write or written, writes Error.Fil, and then
 * writes a synopsis when a heading is set. If writing those throws, fail falls back to the
 * standard error. resultPath reads the heading, so setHeading must come before any write or
 * resultPath call.
 */
#include "models/ProgramRun.h"

#include "models/InputDat.h"

#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"
#include "runtime/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace models {

ProgramRun::ProgramRun(QString program, QString folder)
    : program_(std::move(program)), folder_(std::move(folder)) {}

QString ProgramRun::inFolder(const QString& name) const {
    return rt::resolveCase(folder_ + name);
}

QString ProgramRun::resultPath(const QString& extension) const {
    // The Output folder is found without regard to case, and the file is named by the dataset's
    // prefix plus the extension, e.g. prefix "TEST" and ".GEN" give "Output/TEST.GEN".
    return inFolder(QStringLiteral("Output")) + QLatin1Char('/') + heading_->prefix + extension;
}

void ProgramRun::write(const ResultFile& file, const QString& extension) {
    const QString path = resultPath(extension);
    file.write(path);
    // The path is recorded only after file.write returns, so a write that throws leaves no entry
    // to remove.
    written(path);
}

int ProgramRun::run(const std::function<QStringList()>& body) {
    QStringList problems;
    try {
        problems = body();
    } catch (const RuntimeError& e) {
        // A RuntimeError's description gains a full stop; another exception's text is taken as is,
        // decoded from the local 8-bit encoding.
        problems << e.description() + QLatin1Char('.');
    } catch (const std::exception& e) {
        problems << QString::fromLocal8Bit(e.what());
    }
    // An empty problem list from the body is success, exit code 0.
    return problems.isEmpty() ? 0 : fail(problems);
}

int ProgramRun::fail(const QStringList& problems) {
    // Result files go first, so no partial results stay beside the error report.
    for (const QString& path : std::as_const(written_))
        QFile::remove(path);
    const QString stopped = program_ + QStringLiteral(" could not complete the run:");
    bool reported = false;
    try {
        // Error.Fil lies in the program folder itself, not in Output, and its first line names the
        // program.
        rt::LineWriter errors(folder_ + QStringLiteral("Error.Fil"), rt::LineWriter::Output);
        errors.writeLine(stopped);
        for (const QString& p : problems)
            errors.writeLine(p);
        errors.commit();
        // Set only after commit, so the handler below knows whether Error.Fil already holds the
        // problems.
        reported = true;
        // The preview shows the synopsis: it says why there are no results.
        if (heading_ && isPlainPrefix(heading_->prefix) &&
            QFileInfo(inFolder(QStringLiteral("Output"))).isDir()) {
            ResultFile synopsis(*heading_, QStringLiteral("SYNOPSIS"));
            synopsis.paragraph(QStringLiteral("The run did not complete. ") + stopped);
            synopsis.line();
            for (const QString& p : problems)
                synopsis.paragraph(QStringLiteral("- ") + p, 2);
            synopsis.line();
            synopsis.paragraph(QStringLiteral("No dose, concentration or chi/Q of this run was "
                                              "computed."));
            // The synopsis is written after the removal loop and is never recorded, so it stays
            // after the failure.
            synopsis.write(resultPath(QStringLiteral(".SYN")));
        }
    } catch (const RuntimeError& e) {
        // The standard error is left to say why, to the execute step and to a user who started
        // the program by hand; without Error.Fil it carries the reasons too.
        QStringList lines{stopped};
        // The problems are repeated on the standard error only when Error.Fil was not committed.
        if (!reported) lines << problems;
        lines << e.description() + QLatin1Char('.'); // names Error.Fil or the synopsis
        std::fputs((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLocal8Bit().constData(),
                   stderr);
    }
    // The exit code is 1 even when neither Error.Fil nor the synopsis could be written.
    return 1;
}

} // namespace models
