#pragma once

#include <QString>

#include <optional>

// One run at a time in a program folder. Every TORIX-PC that uses the folder shares the model
// input there (Input.Dat, INPUT.WND, INPUT.POP), "Error.Fil" and the files the computation
// programs hand on to each other, so a run holds an exclusive lock on the folder from before it
// writes the first of them until its record is settled. The lock is a `flock` on the hidden file
// ".torix-run.lock" of the folder, which names the holder's dataset for the refusal; the kernel
// drops it when the holder's process ends, however it ends, so it is never stale. The file is
// opened without following a link and is not inherited by the programs the holder starts. It is
// open to every user who may reach the folder, so that any user who may write the folder can take
// the lock when no run holds it: a lock file this user may not write, or one with another name (a
// hard link), is replaced by a new one once locked, the old file and its other names left as they
// were. A file system that keeps no locks keeps no run out, so no run is let in: the lock is not
// taken.
class RunLock {
public:
    // Takes the lock of the program folder (ProgDir) for the dataset of that title and prefix,
    // without waiting: held() says whether it was taken, keepsNoLocks() whether its file system
    // keeps none. Throws RuntimeError, naming the lock file and why, when it cannot be opened (a
    // link or what else is no regular file at its name, named for what it is, a link with where
    // it leads, and never opened), locked (as one this user may only read, on a file system that
    // locks only files open for writing) or replaced.
    RunLock(const QString& dataset, const QString& prefix);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    bool held() const { return fd_ >= 0; }

    // Whether the lock was not taken because the program folder's file system keeps no locks.
    bool keepsNoLocks() const { return keepsNoLocks_; }

    // The lock file of the program folder.
    static QString path();

    // Lets go of the lock before the end of the object's life, as before a message that the user
    // may leave open.
    void release();

    // Why the lock was not taken: the sentence that names the dataset its holder is running, or
    // the one that says that the program folder's file system keeps no locks.
    QString refusal() const;

private:
    int fd_ = -1;
    bool keepsNoLocks_ = false;
    QString holderDataset_;
    QString holderPrefix_;
};

// The sentence that says another TORIX-PC is running the dataset of that title and prefix in this
// program folder; of an unknown dataset when both are empty.
QString runningElsewhere(const QString& dataset, const QString& prefix);

// Why the lock was not taken, as a message says it, with the message's title: another run holds
// it ("Run In Progress"), its file cannot be used, named with why ("File Not Writable"), or the
// program folder's file system keeps no locks ("Folder Keeps No Locks").
struct RunLockRefusal {
    enum Reason { Running, Unusable, NoLocks };
    QString why;
    QString title;
    Reason reason = Running;

    // What the user can do about it, ending in `again` (", then execute the dataset again."):
    // wait for the other run, run from a program folder on a local disk, remove what stands at
    // the lock's name, or ask the owner of a lock file this user may not write; empty where
    // nothing is known to help.
    QString mend(const QString& again) const;
};

// Takes the lock into `lock` for the dataset of that title and prefix; why not, when it was not
// taken.
std::optional<RunLockRefusal> takeRunLock(std::optional<RunLock>& lock, const QString& dataset,
                                          const QString& prefix);
