#include "FileSystem.h"

#include "ErrnoErrors.h"
#include "FileCallFaults.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

[[noreturn]] void throwLastError() { throw AccessErrorOfErrno(errno); }

// open(2), retried when a signal interrupts it (a slow network folder can take long enough).
int openRetrying(const char* path, int flags, mode_t mode = 0)
{
    for (;;) {
        const int descriptor = ::open(path, flags, mode);
        if (descriptor >= 0 || errno != EINTR)
            return descriptor;
    }
}

int descriptorOf(FileHandle file) { return int(file); }

// Closes a descriptor that failed a step, and raises that step's error.
[[noreturn]] void closeAndThrow(FileHandle file, int error)
{
    CloseQuietly(file);
    throw AccessErrorOfErrno(error);
}

} // namespace

QByteArray PathBytes(const QString& path) { return QFile::encodeName(path); }

QString PathText(const QByteArray& path) { return QFile::decodeName(path); }

qsizetype LastSeparatorOf(const QByteArray& path) { return path.lastIndexOf('/'); }

std::optional<FileHandle> CreateNewFile(const QByteArray& path)
{
    const int descriptor = openRetrying(
        path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor >= 0)
        return descriptor;
    if (errno == EEXIST)
        return std::nullopt;
    throwLastError();
}

// Its leading dot hides it; Linux cannot keep an open file from being removed.
std::optional<FileHandle> CreateLockCompanion(const QByteArray& path)
{
    return CreateNewFile(path);
}

std::optional<FileHandle> OpenLockCompanion(const QByteArray& path)
{
    const int descriptor
        = openRetrying(path.constData(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (descriptor >= 0)
        return descriptor;
    if (errno == ENOENT)
        return std::nullopt;
    throwLastError();
}

std::optional<OpenedFile> OpenExistingRegularFile(const QByteArray& path)
{
    // Looked at before it is opened: opening a FIFO or a device could block or act on it.
    struct stat status { };
    if (::stat(path.constData(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throwLastError();
    }
    if (!S_ISREG(status.st_mode))
        throw AccessError(AccessCode::AccessDenied);
    const int descriptor
        = openRetrying(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        throwLastError();
    // Whatever the name held a moment ago, this is what was opened.
    if (::fstat(descriptor, &status) != 0)
        closeAndThrow(descriptor, errno);
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw AccessError(AccessCode::AccessDenied);
    }
    return OpenedFile { descriptor, status.st_size };
}

qint64 ReadSome(FileHandle file, char* data, qsizetype size)
{
    for (;;) {
        const ssize_t got = ::read(descriptorOf(file), data, std::size_t(size));
        if (got >= 0)
            return got;
        if (errno != EINTR)
            throwLastError();
    }
}

void WriteAll(FileHandle file, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(
            descriptorOf(file), bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throwLastError();
        if (written == 0)
            throw AccessError(AccessCode::DiskFull);
        done += written;
    }
}

void SyncData(FileHandle file)
{
    while (::fdatasync(descriptorOf(file)) != 0) {
        if (errno != EINTR)
            throwLastError();
    }
}

void SetMode(FileHandle file, FileMode mode)
{
    if (::fchmod(descriptorOf(file), mode_t(mode)) != 0)
        throwLastError();
}

void WidenOwnMode(FileHandle file, FileMode wanted)
{
    struct stat status { };
    if (::fstat(descriptorOf(file), &status) != 0)
        throwLastError();
    if (status.st_uid == ::geteuid() && (status.st_mode & wanted) != wanted)
        SetMode(file, (status.st_mode & 07777) | wanted);
}

bool TryLockWhole(FileHandle file)
{
    // A lock on the open file description (not the process): closing some other descriptor of
    // the file does not drop it. fcntl locks are the ones NFS and SMB clients pass on to the
    // server, so it also holds between two machines.
    struct flock whole { };
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    for (;;) {
        if (::fcntl(descriptorOf(file), F_OFD_SETLK, &whole) == 0)
            return true;
        if (errno == EAGAIN || errno == EACCES)
            return false;
        if (errno != EINTR)
            throwLastError();
    }
}

void UnlockWhole(FileHandle file) noexcept
{
    struct flock whole { };
    whole.l_type = F_UNLCK;
    whole.l_whence = SEEK_SET;
    ::fcntl(descriptorOf(file), F_OFD_SETLK, &whole);
}

void CloseChecked(FileHandle file)
{
    // The descriptor is released whatever close() answers, so it is never retried; an
    // interruption loses nothing.
    if (::close(descriptorOf(file)) != 0 && errno != EINTR)
        throwLastError();
}

void CloseQuietly(FileHandle file) noexcept { ::close(descriptorOf(file)); }

void SyncFolder(const QByteArray& folder)
{
    if (const std::optional<unsigned long> fault = InjectedFault("fsync"))
        throw AccessErrorOfErrno(int(*fault));
    const int descriptor
        = openRetrying(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        throwLastError();
    // A file system that cannot flush a folder says EINVAL: it has nothing to flush.
    while (::fsync(descriptor) != 0 && errno != EINVAL) {
        if (errno != EINTR)
            closeAndThrow(descriptor, errno);
    }
    CloseQuietly(descriptor);
}

void ReplaceName(const QByteArray& from, const QByteArray& to)
{
    while (::rename(from.constData(), to.constData()) != 0) {
        if (errno != EINTR)
            throwLastError();
    }
}

namespace {

// rename() unless a file has the new name: true, or false when one has; empty where the file
// system cannot tell (NFS, some FUSE file systems).
std::optional<bool> renameIfFree(const QByteArray& from, const QByteArray& to)
{
    for (;;) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE)
            == 0)
            return true;
        if (errno == EEXIST)
            return false;
        if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)
            return std::nullopt;
        if (errno != EINTR)
            throwLastError();
    }
}

// A second name for the file, which link() refuses to give when a file has it; then the
// temporary name goes. Empty where the file system has no such links (FAT).
std::optional<bool> linkIfFree(const QByteArray& from, const QByteArray& to)
{
    if (::link(from.constData(), to.constData()) != 0) {
        if (errno == EEXIST)
            return false;
        if (errno == EPERM || errno == ENOTSUP)
            return std::nullopt;
        throwLastError();
    }
    // The file is in place under both names; a temporary name left is removed as a leftover.
    ::unlink(from.constData());
    return true;
}

} // namespace

bool PlaceNewName(const QByteArray& from, const QByteArray& to)
{
    if (const std::optional<bool> renamed = renameIfFree(from, to))
        return *renamed;
    if (const std::optional<bool> linked = linkIfFree(from, to))
        return *linked;
    // A file system with neither leaves only a look before the rename: a file that appears in
    // between is replaced.
    struct stat status { };
    if (::lstat(to.constData(), &status) == 0)
        return false;
    if (errno != ENOENT)
        throwLastError();
    ReplaceName(from, to);
    return true;
}

bool RemoveName(const QByteArray& path)
{
    if (::unlink(path.constData()) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    throwLastError();
}

QByteArrayList FolderEntries(const QByteArray& folder)
{
    QByteArrayList names;
    DIR* entries = ::opendir(folder.constData());
    if (!entries)
        return names;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(entries);
    return names;
}

QByteArray FinalPath(const QByteArray& name)
{
    QByteArray path = name;
    for (int links = 0;; ++links) {
        struct stat status { };
        if (::lstat(path.constData(), &status) != 0) {
            if (errno == ENOENT)
                return path;
            throwLastError();
        }
        if (!S_ISLNK(status.st_mode))
            return path;
        if (links == kMostLinks)
            throw AccessError(AccessCode::PathNotFound);
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0)
            throwLastError();
        if (length == sizeof target)
            throw AccessError(AccessCode::PathNotFound);
        const QByteArray next(target, length);
        path = next.startsWith('/') || !path.contains('/') ? next : FolderOf(path) + '/' + next;
    }
}

std::optional<FileMode> ExistingPermissions(const QByteArray& path)
{
    struct stat status { };
    if (::stat(path.constData(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throwLastError();
    }
    return status.st_mode & 07777;
}

std::optional<FileMode> ReplaceableMode(const QByteArray& target)
{
    struct stat status { };
    if (::stat(target.constData(), &status) != 0) {
        if (errno != ENOENT)
            throwLastError();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode))
        throw AccessError(AccessCode::AccessDenied);
    const int probe
        = openRetrying(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe < 0)
        throwLastError();
    CloseQuietly(probe);
    return status.st_mode & 07777;
}

bool MayChange(const QByteArray& path)
{
    if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0)
        return true;
    return errno == ENOENT
        && ::faccessat(AT_FDCWD, FolderOf(path).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}
