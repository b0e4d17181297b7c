#pragma once

#include <QByteArray>

#include <optional>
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

// Where a name finally leads, its symbolic links followed: a link stays a link, and the file it
// names is the one read, rewritten and removed. The last link may lead to a file that does not
// exist (yet, or no more). A name that cannot be looked at is raised.
QByteArray FinalPath(const QByteArray& name);

// The permission bits of an existing file (its links followed); none when there is no such file.
std::optional<mode_t> ExistingPermissions(const QByteArray& path);

// A file opened for reading, with its length when it was opened.
struct OpenedFile {
    int descriptor = -1;
    qint64 length = 0;
};

// Opens an existing file for reading; empty only when no file has that name. A name that is no
// regular file (a directory, a FIFO, a device) is refused as "Accès au fichier refusé" without
// being opened, so that it cannot block; any other failure is raised.
std::optional<OpenedFile> OpenExistingRegularFile(const char* path);

// The whole content of an existing file, read as above; empty only when there is no such file.
std::optional<QByteArray> ReadExistingFile(const QByteArray& path);
