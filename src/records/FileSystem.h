#pragma once

#include <QByteArray>

#include <sys/types.h>

// System calls on the data file, each failure raised as the AccessError of its errno.

[[noreturn]] void ThrowLastError();

// open(2), retried when a signal interrupts it (a slow network folder can take long enough).
int OpenRetrying(const char* path, int flags, mode_t mode = 0);

// What one read gives, 0 at the end of the file; an interrupted read is retried.
ssize_t ReadSome(int descriptor, char* data, qsizetype size);

// All of it, however many writes it takes; a write that stores nothing is a full disk.
void WriteAll(int descriptor, const QByteArray& bytes);

// The file's data on the disk, not only in the system's cache.
void SyncData(int descriptor);

// Closes and reports what closing found, such as a write the system could not complete.
void CloseChecked(int descriptor);

// The folder part of a path, "." when it has none.
QByteArray FolderOf(const QByteArray& path);

// Flushes the folder's entries: until then a rename or a removal in it may be undone by a
// power loss. A file system that cannot flush a folder (it says EINVAL) has nothing to flush.
void SyncFolder(const QByteArray& folder);

// Renames, retried when a signal interrupts it.
void RenameRetrying(const QByteArray& from, const QByteArray& to);
