#pragma once

#include "AccessError.h"
#include "FileSystem.h"

#include <QByteArray>

#include <chrono>
#include <optional>

// Two copies of the program, or two colleagues on a shared folder, must not read, change and
// rewrite the same file at once: each would write back its own reading and undo the other's
// change. Whoever changes a file holds this lock from its reading to its rewrite.
//
// It is the system's lock on the whole of the hidden companion ".<name>.lock" beside the file,
// which the system drops when its holder dies, even killed (TryLockWhole). The companion is
// never removed: removing a lock file lets a third copy lock a new file while the second still
// holds the old one.
//
// A folder may be shared by several accounts. Whoever may change the file must be able to take
// its lock, whichever account made the companion and whatever its umask: a companion this copy
// creates takes the bits ModeBeside gives for the file's (`shared`, none while there is no file:
// then the user's defaults, as the new file will have), and one this account owns is widened to
// them.
class FileLock {
public:
    // Waits up to `patience` for the lock on `target` (the file to be changed). Raises
    // FileBusyError if another holder keeps it that long, LockCompanionError if this account
    // may not open a companion that another made although it may change the file, an
    // AccessError if the companion cannot be opened or locked otherwise.
    FileLock(const QByteArray& target, std::optional<FileMode> shared,
        std::chrono::milliseconds patience = kDefaultPatience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    static constexpr std::chrono::milliseconds kDefaultPatience { 3000 };

private:
    FileHandle m_companion;
};

// The file is being changed by another copy of the program; nothing was changed.
class FileBusyError : public ParcovalError {
public:
    explicit FileBusyError(const QByteArray& target);
};

// The companion exists but this account may not open it, although it may change the file: a
// colleague's copy made it for that colleague alone. Nothing was changed; the message names the
// companion and what to do.
class LockCompanionError : public ParcovalError {
public:
    LockCompanionError(const QByteArray& target, const AccessError& error);
};

// ".<name>.lock" beside the file.
QByteArray LockPathFor(const QByteArray& target);
