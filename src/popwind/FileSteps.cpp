/*
 * Carries out a plan's file steps through the FileSteps interface and records each one that
 * succeeds, so a later failure can undo them in reverse order. SetAside moves a file to a hidden
 * aside name instead of deleting it. The aside files are removed only after every step and the
 * catalogue callback have succeeded, so until then each can be moved back. FileSystemSteps does
 * the work on disk and is shared as one static instance.
 */
#include "popwind/FileSteps.h"

#include "datasets/TitleLine.h"
#include "frame/MH_Replacements.h"
#include "runtime/RuntimeError.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace {

class FileSystemSteps : public FileSteps {
public:
    void copy(const QString& from, const QString& to) override {
        copyFileReplacing(from, to, rt::ReplacingFile::Link::Followed);
    }

    void move(const QString& from, const QString& to) override {
        // nameTaken also counts a dangling symbolic link, so a move never lands on a taken name.
        if (nameTaken(to))
            throw RuntimeError(ErrNo::PathFileAccess, QStringLiteral("File already exists"));
        if (!QFile::rename(from, to))
            throw RuntimeError(ErrNo::PathFileAccess, QStringLiteral("Path/File access error"));
    }

    void remove(const QString& path) override {
        // Any failure to remove is reported as PermissionDenied.
        if (!QFile::remove(path))
            throw RuntimeError(ErrNo::PermissionDenied, QStringLiteral("Permission denied"));
    }

    void setTitleLine(const QString& path, const QString& title, const QString& prefix) override {
        rewriteTitleLine(title, prefix, path);
    }
};

// A dot-file beside `path` that no other file has: file lists and name tests pass it over.
QString asideName(const QString& path) {
    const QFileInfo file(path);
    // Example: "/d/RUN1.DAT" gives "/d/.RUN1.DAT.deleted", then "...deleted1", "...deleted2" while
    // those names are taken.
    const QString stem =
        file.path() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".deleted");
    QString name = stem;
    for (int n = 1; nameTaken(name); ++n)
        name = stem + QString::number(n);
    return name;
}

class StepRun {
public:
    explicit StepRun(FileSteps& ops) : ops_(ops) {}

    // The step is taken by value so a SetAside records the aside name it was given. A step is
    // recorded only after its operation returns, so a failed one is not undone.
    void take(FileStep step) {
        switch (step.kind) {
        case FileStep::Kind::Copy:
            ops_.copy(step.from, step.to);
            break;
        case FileStep::Kind::Move:
            ops_.move(step.from, step.to);
            break;
        case FileStep::Kind::SetAside:
            step.to = asideName(step.from);
            ops_.move(step.from, step.to);
            break;
        case FileStep::Kind::Title:
            ops_.setTitleLine(step.to, step.title, step.prefix);
            break;
        }
        taken_ << step;
    }

    // A step that cannot be taken back is passed over; the others still are.
    void takeBack() {
        // Steps are undone newest first, so later steps that acted on files from earlier ones are
        // reversed before those files go.
        for (auto step = taken_.crbegin(); step != taken_.crend(); ++step) {
            try {
                switch (step->kind) {
                case FileStep::Kind::Copy:
                    // A copy is undone by removing its target.
                    ops_.remove(step->to);
                    break;
                case FileStep::Kind::Move:
                case FileStep::Kind::SetAside:
                    ops_.move(step->to, step->from);
                    break;
                case FileStep::Kind::Title: // the copy it changed goes with its own step
                    break;
                }
            } catch (const std::exception&) {
            }
        }
        taken_.clear();
    }

    // Every file set aside is tried; the first failure goes on afterwards.
    void removeSetAside() {
        std::exception_ptr failure;
        for (const FileStep& step : std::as_const(taken_)) {
            if (step.kind != FileStep::Kind::SetAside) continue;
            try {
                // Reached only after every step and the catalogue change succeeded, so the aside
                // files are no longer needed.
                ops_.remove(step.to);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
    }

private:
    FileSteps& ops_;
    QList<FileStep> taken_;
};

} // namespace

bool nameTaken(const QString& path) {
    const QFileInfo file(path);
    // exists() follows links and reports false for a dangling one; isSymLink catches that case.
    return file.exists() || file.isSymLink();
}

FileSteps& fileSystemSteps() {
    static FileSystemSteps steps;
    return steps;
}

void runSteps(const QList<FileStep>& steps, FileSteps& ops,
              const std::function<void()>& catalogue) {
    StepRun run(ops);
    try {
        for (const FileStep& step : steps)
            run.take(step);
        if (catalogue) catalogue();
    } catch (...) {
        run.takeBack();
        throw;
    }
    // Runs outside the try, so a failure while removing aside files reaches the caller without any
    // step being taken back.
    run.removeSetAside();
}
