#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstdint>
#include <optional>

// The file calls of the records layer: the one place that knows which system it runs on
// (FileSystemPosix.cpp, FileSystemWindows.cpp). Every failure is raised as the AccessError of
// the system's error; a name is the bytes of a path as PathBytes gives them.

// An open file: a descriptor on Linux, a handle on Windows.
using FileHandle = std::intptr_t;

// Permission bits, as Linux writes them (0644). On Windows only the write bits mean anything:
// a file without them has the read-only attribute.
using FileMode = unsigned;

// The bits of a file the program makes beside another whose bits are `shared` (a lock's
// companion, the career file beside the data file): that file's read and write bits, so that
// whoever may change it may change this one too, never more; and always its maker's, so that a
// file made beside a read-only one does not shut its maker out once that one is writable again.
constexpr FileMode ModeBeside(FileMode shared) { return (shared & 0666) | 0600; }

// A path as this system's file calls take it, and back.
QByteArray PathBytes(const QString& path);
QString PathText(const QByteArray& path);

// Where the folder part of a path ends, -1 when it has none: Windows also separates with a
// backslash.
qsizetype LastSeparatorOf(const QByteArray& path);

// The folder part of a path, "." when it has none.
QByteArray FolderOf(const QByteArray& path);

// The last part of a path.
QByteArray BaseNameOf(const QByteArray& path);

// Creates a file that must not exist yet, for reading and writing, with the permissions of any
// new file of the user; empty when the name exists.
std::optional<FileHandle> CreateNewFile(const QByteArray& path);

// The same for a lock's companion (FileLock), which is hidden where the system hides files by
// an attribute rather than by a leading dot, and cannot be removed while it is open where the
// system can prevent it.
std::optional<FileHandle> CreateLockCompanion(const QByteArray& path);

// Opens an existing lock companion for reading and writing, as it is made; a last symbolic link
// refused; empty when no file has that name.
std::optional<FileHandle> OpenLockCompanion(const QByteArray& path);

// A file opened for reading, with its length when it was opened.
struct OpenedFile {
    FileHandle handle = -1;
    qint64 length = 0;
};

// Opens an existing file for reading; empty only when no file has that name. A name that is no
// regular file (a directory, a FIFO, a device) is refused as "Accès au fichier refusé" without
// being opened, so that it cannot block; any other failure is raised.
std::optional<OpenedFile> OpenExistingRegularFile(const QByteArray& path);

// What one read gives, 0 at the end of the file.
qint64 ReadSome(FileHandle file, char* data, qsizetype size);

// All of it, however many writes it takes; a write that stores nothing is a full disk.
void WriteAll(FileHandle file, const QByteArray& bytes);

// The file's data on the disk, not only in the system's cache.
void SyncData(FileHandle file);

// Gives the file these permission bits.
void SetMode(FileHandle file, FileMode mode);

// Adds the `wanted` bits to a file this account owns; another's is left as it is.
void WidenOwnMode(FileHandle file, FileMode wanted);

// Takes the lock on the whole file for this open file, released when it is closed or its
// holder dies; false while another holds it.
bool TryLockWhole(FileHandle file);

// Releases the lock TryLockWhole took, at once. A failure changes nothing: closing releases it.
void UnlockWhole(FileHandle file) noexcept;

// Closes and reports what closing found, such as a write the system could not complete.
void CloseChecked(FileHandle file);

// Closes a file on a path that is failing already, or that wrote nothing.
void CloseQuietly(FileHandle file) noexcept;

// Flushes the folder's entries: until then a rename or a removal in it may be undone by a
// power loss. Where the system has nothing to flush, nothing is done.
void SyncFolder(const QByteArray& folder);

// Gives `from` the name `to`, in place of the file of that name, in one step. On Windows the
// file replaced gives the new one its permissions, owner and attributes.
void ReplaceName(const QByteArray& from, const QByteArray& to);

// Gives `from` the name `to` only if no file has that name; false, nothing changed, when one
// has.
bool PlaceNewName(const QByteArray& from, const QByteArray& to);

// Removes the name; false when there was none.
bool RemoveName(const QByteArray& path);

// The names in a folder, "." and ".." left out; none when it cannot be read.
QByteArrayList FolderEntries(const QByteArray& folder);

// Where a name finally leads, its symbolic links followed: a link stays a link, and the file it
// names is the one read, rewritten and removed. The last link may lead to a file that does not
// exist (yet, or no more). A name that cannot be looked at is raised.
QByteArray FinalPath(const QByteArray& name);

// The permission bits of an existing file (its links followed); none when there is no such file.
std::optional<FileMode> ExistingPermissions(const QByteArray& path);

// The permission bits of the file a rewrite is to replace, none when there is no file yet.
// Renaming over a file ignores the file's own write permission, so a file made read-only would
// be replaced all the same: it must first prove writable, as a regular file, or the rewrite is
// refused with "Accès au fichier refusé".
std::optional<FileMode> ReplaceableMode(const QByteArray& target);

// Whether this account could change the file: write it, or create it in its folder.
bool MayChange(const QByteArray& path);

// The whole content of an existing file, read as above; empty only when there is no such file.
std::optional<QByteArray> ReadExistingFile(const QByteArray& path);
