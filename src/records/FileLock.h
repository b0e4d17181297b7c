#pragma once

#include "ParcovalError.h"

#include <QByteArray>

#include <chrono>

// Two copies of the program, or two colleagues on a shared folder, must not read, change and
// rewrite the same file at once: each would write back its own reading and undo the other's
// change. Whoever changes a file holds this lock from its reading to its rewrite.
//
// It is an fcntl record lock on an open file description (F_OFD_SETLK) of the hidden companion
// ".<name>.lock" beside the file. fcntl locks are the ones that NFS and SMB clients pass on to
// the server, so they also hold between two machines; flock would be local to each machine on
// some of them. Taken on the open file description, the lock is not dropped when some other
// descriptor of the same file is closed, as a classic POSIX lock would be, and the system
// drops it when its holder dies, even killed. The companion is never removed: removing a lock
// file lets a third copy lock a new file while the second still holds the old one.
class FileLock {
public:
    // Waits up to `patience` for the lock on `target` (the file to be changed). Raises
    // FileBusyError if another holder keeps it that long, an AccessError if the companion
    // cannot be opened or locked.
    explicit FileLock(
        const QByteArray& target, std::chrono::milliseconds patience = kDefaultPatience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    static constexpr std::chrono::milliseconds kDefaultPatience { 3000 };

private:
    int m_descriptor = -1;
};

// The file is being changed by another copy of the program; nothing was changed.
class FileBusyError : public ParcovalError {
public:
    explicit FileBusyError(const QByteArray& target);
};

// ".<name>.lock" beside the file.
QByteArray LockPathFor(const QByteArray& target);
