#pragma once

#include "models/ResultFile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One run of a computation program in the program folder: where its files lie, and how it
// fails. A program that cannot complete writes what is wrong to "Error.Fil" (the first line
// naming the program) and to the synopsis file so that the preview shows it, takes back the
// files it has written in this run, and exits with 1. Where it cannot write them it says why on
// the standard error.
namespace models {

class ProgramRun {
public:
    // `folder` is the program folder with its trailing "/".
    ProgramRun(QString program, QString folder);

    const QString& program() const { return program_; }
    // A file of the program folder, found without regard to case.
    QString inFolder(const QString& name) const;
    // The run's result file of the extension (".GEN"), once the dataset's prefix is known.
    QString resultPath(const QString& extension) const;

    // The heading of the result files; the synopsis of a failure needs it.
    void setHeading(const ReportHeading& heading) { heading_ = heading; }
    const ReportHeading& heading() const { return *heading_; }

    // Writes a result or hand-on file and remembers it, so that a failure takes it back.
    void write(const ResultFile& file, const QString& extension);
    void written(const QString& path) { written_ << path; }

    // Runs `body`; a RuntimeError it throws, or problems it returns, fail the run. The exit
    // code: 0, or 1 after a failure.
    int run(const std::function<QStringList()>& body);

private:
    int fail(const QStringList& problems);

    QString program_, folder_;
    std::optional<ReportHeading> heading_;
    QStringList written_;
};

} // namespace models
