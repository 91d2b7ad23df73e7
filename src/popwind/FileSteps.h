#pragma once

#include <QList>
#include <QString>

#include <functional>

// The file operations that library and maintenance work is made of, each one step that can be
// taken back. Every step goes through a FileSteps, so a test can make any one of them fail.
class FileSteps {
public:
    virtual ~FileSteps() = default;

    // Copies `from` to `to` through a temporary file, so a failed copy leaves `to` as it was.
    virtual void copy(const QString& from, const QString& to) = 0;
    // Gives `from` the name `to`; fails when `to` exists.
    virtual void move(const QString& from, const QString& to) = 0;
    virtual void remove(const QString& path) = 0;
    // Replaces line 2 of the dataset file at `path` by the title line of `title` and `prefix`.
    virtual void setTitleLine(const QString& path, const QString& title, const QString& prefix) = 0;
};

// The steps on the file system; each failure is a RuntimeError.
FileSteps& fileSystemSteps();

// Whether anything holds the name: a file, a folder, or a link, one that names nothing included,
// as a step writing there would go through the link to a file elsewhere that taking the step back
// would not remove.
bool nameTaken(const QString& path);

// One step of a plan. A target never exists before its step: plans check that first.
struct FileStep {
    enum class Kind {
        Copy,     // from -> to
        Move,     // from -> to
        SetAside, // from: hidden under a name beside it, removed once the work is done
        Title,    // to: a copy made by an earlier step gets the title line of title and prefix
    };
    Kind kind;
    QString from;
    QString to;
    QString title;
    QString prefix;
};

// Takes the steps in order, then runs `catalogue` (the row change, last). When a step or the
// row change fails, the steps taken are taken back in reverse and the failure goes on to the
// caller. After success the files set aside are removed; a removal that fails is reported the
// same way, the work itself staying done.
void runSteps(const QList<FileStep>& steps, FileSteps& ops,
              const std::function<void()>& catalogue = {});
