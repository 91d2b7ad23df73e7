#pragma once

#include <QString>
#include <QtGlobal>

// What the ingrowth computation at save reports while it runs. Every report does nothing
// unless a subclass shows it, so a plain ChainProgress serves where nothing is shown.
class ChainProgress {
public:
    virtual ~ChainProgress() = default;

    // The computation starts; `maximum` is the planned step total: the build-up days times the
    // roots of source 1 times the source count.
    virtual void started(qint64 maximum) {}
    // Source 1 to 6 is computed, or passed over beyond the source count.
    virtual void source(int number) {}
    // The build-up reaches a node of this nuclide (every visit, a repeated one included).
    virtual void nuclide(const QString& name) {}
    // The running step total: the days that the passes done so far stand for.
    virtual void stepTotal(qint64 total) {}
    // The computation has ended, after a failure too.
    virtual void finished() {}
};
