#pragma once

#include <QString>

#include <optional>

#include <sys/stat.h>

namespace rt {

// Whether the user may write a file of this status, by the rule editors keep: the write
// permission of the user's class (the owner's for its owner, the group's for a member of its
// group, else the others'). Root, whom permissions do not stop, may write a file only when any
// class may: a file without a write permission bit is read-only for everyone. The rule of the
// user's own documents.
bool userMayWrite(const struct stat& status);

// Whether a file of the program's own, which the program replaces whole in its folders, may be
// replaced: unless no one may write it (no write permission bit at all). Whose it is does not
// count: the users of one program folder replace each other's files there, as the folder's own
// permissions allow.
bool anyoneMayWrite(const struct stat& status);

// Whether the user may remove, rename or replace the entry of status `entry` in the folder of
// status `folder`: in a folder with the sticky bit (restricted deletion) only the entry's owner,
// the folder's owner and root may.
bool userMayUnlink(const struct stat& entry, const struct stat& folder);

// Why no writer can put a new file in the folder: what lies at its name instead of a folder
// ("it is a regular file", "it links to <file>, which is a named pipe (fifo)"), its mark ("it is
// marked append-only": a new file may be made there, but none renamed into place), or the system's
// reason (its permissions, a read-only file system); empty when one can. Asked without creating
// anything.
QString whyNoNewFile(const QString& folder);

// Where the file system that holds `path` (what lies there, followed through links, or where
// nothing does, its folder) is mounted, when it is mounted read-only ("/mnt/data"; empty where the
// mount cannot be told); none when it is mounted for writing or cannot be reached. No one writes
// there, whatever the permissions say, nor under another name in the same file system.
std::optional<QString> readOnlyMount(const QString& path);

// Why no one writes at `path` when its file system is mounted read-only (readOnlyMount), as
// refusals name it: "its file system /mnt/data is mounted read-only". Empty when it is not.
QString mountedReadOnly(const QString& path);

// The mark (chattr) that keeps everyone, root included, from changing or removing the entry at
// the name, not followed through a link: "immutable", "append-only", or the empty text.
QString markOf(const QString& path);

// The mark that keeps a file from being written at `path` in one rename or from being removed
// there, whether a file lies there or not: the entry's own ("it is marked immutable", the entry
// named by `subject`), or its folder's ("its folder /x is marked append-only"), as an immutable
// folder takes no new entry and an append-only one lets none be renamed or removed. Empty when
// none does.
QString markRefusal(const QString& path, const QString& subject = QStringLiteral("it"));

// What keeps this user from removing the entry at a name, or from renaming it within its folder,
// as the system would refuse it, asked without opening anything.
struct RemovalRefusal {
    enum class Kind {
        None,   // nothing does, or nothing is at the name
        Marked, // it or its folder is marked immutable or append-only (chattr)
        Folder, // its folder takes no change (its permissions, a read-only file system)
        Owner,  // its folder has the sticky bit and it is another user's
    };
    Kind kind = Kind::None;
    // "it is marked immutable", "its folder /x is marked append-only", "its folder /x cannot be
    // written: Permission denied", "it belongs to <user>, and its folder lets only a file's
    // owner remove it"; empty for None.
    QString why;
};
RemovalRefusal removalRefusal(const QString& path);

// The login name of the user of that id, "user <id>" when it has none.
QString userName(uid_t user);

} // namespace rt
