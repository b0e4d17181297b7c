/*
 * Thin wrappers over the POSIX calls that the record files use to open, read, write, flush, rename
 * and resolve paths. Each failure becomes an AccessError built from errno through ThrowLastError,
 * and calls that a signal can interrupt are repeated on EINTR. ReadExistingFile builds on
 * OpenExistingRegularFile, which checks the name with stat, opens it without blocking, then checks
 * the opened descriptor again. The caller owns the descriptor it returns.
 */
#include "FileSystem.h"

#include "AccessError.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

} // namespace

void ThrowLastError() { throw AccessError::OfErrno(errno); }

int OpenRetrying(const char* path, int flags, mode_t mode)
{
    for (;;) {
        const int descriptor = ::open(path, flags, mode);
        if (descriptor >= 0 || errno != EINTR)
            return descriptor;
    }
}

ssize_t ReadSome(int descriptor, char* data, qsizetype size)
{
    for (;;) {
        const ssize_t got = ::read(descriptor, data, std::size_t(size));
        if (got >= 0)
            return got;
        if (errno != EINTR)
            ThrowLastError();
    }
}

void WriteAll(int descriptor, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written
            = ::write(descriptor, bytes.constData() + done, std::size_t(bytes.size() - done));
        // An interrupted write stored nothing and is tried again. A partial write advances done,
        // so the next write starts at the first byte not yet written.
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            ThrowLastError();
        if (written == 0)
            throw AccessError(AccessCode::DiskFull);
        done += written;
    }
}

void SyncData(int descriptor)
{
    while (::fdatasync(descriptor) != 0) {
        if (errno != EINTR)
            ThrowLastError();
    }
}

void CloseChecked(int descriptor)
{
    // The descriptor is released whatever close() answers, so it is never retried; an
    // interruption loses nothing.
    if (::close(descriptor) != 0 && errno != EINTR)
        ThrowLastError();
}

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

void SyncFolder(const QByteArray& folder)
{
    const int descriptor
        = OpenRetrying(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        ThrowLastError();
    int error = 0;
    // EINVAL ends the loop as a success and EINTR repeats the flush. Any other errno is kept so
    // that the descriptor is closed before the error is raised.
    while (::fsync(descriptor) != 0 && errno != EINVAL) {
        if (errno != EINTR) {
            error = errno;
            break;
        }
    }
    // Nothing was written through this descriptor: closing it has nothing to report.
    ::close(descriptor);
    if (error != 0)
        throw AccessError::OfErrno(error);
}

void RenameRetrying(const QByteArray& from, const QByteArray& to)
{
    while (::rename(from.constData(), to.constData()) != 0) {
        if (errno != EINTR)
            ThrowLastError();
    }
}

QByteArray FinalPath(const QByteArray& name)
{
    QByteArray path = name;
    // Each pass resolves one link. Once 40 links have been followed, a further link is refused as
    // PathNotFound.
    for (int links = 0;; ++links) {
        struct stat status { };
        if (::lstat(path.constData(), &status) != 0) {
            if (errno == ENOENT)
                return path;
            ThrowLastError();
        }
        if (!S_ISLNK(status.st_mode))
            return path;
        if (links == kMostLinks)
            throw AccessError(AccessCode::PathNotFound);
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0)
            ThrowLastError();
        // A result that fills the whole buffer may have been cut short, since readlink does not
        // say so, so it is refused rather than followed.
        if (length == sizeof target)
            throw AccessError(AccessCode::PathNotFound);
        const QByteArray next(target, length);
        // A relative target is read from the link's own folder: link a/b holding c leads to a/c.
        // When the link's name has no folder part, the target stays relative to the working
        // directory, where that link also lives.
        path = next.startsWith('/') || !path.contains('/') ? next : FolderOf(path) + '/' + next;
    }
}

std::optional<mode_t> ExistingPermissions(const QByteArray& path)
{
    struct stat status { };
    if (::stat(path.constData(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        ThrowLastError();
    }
    return status.st_mode & 07777;
}

std::optional<OpenedFile> OpenExistingRegularFile(const char* path)
{
    // Looked at before it is opened: opening a FIFO or a device could block or act on it.
    struct stat status { };
    if (::stat(path, &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        ThrowLastError();
    }
    if (!S_ISREG(status.st_mode))
        throw AccessError(AccessCode::AccessDenied);
    const int descriptor = OpenRetrying(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        ThrowLastError();
    // Whatever the name held a moment ago, this is what was opened.
    const bool looked = ::fstat(descriptor, &status) == 0;
    // errno is saved before close can change it, so the error raised is the one fstat gave.
    const int error = errno;
    if (!looked || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        if (!looked)
            throw AccessError::OfErrno(error);
        throw AccessError(AccessCode::AccessDenied);
    }
    return OpenedFile { descriptor, status.st_size };
}

std::optional<QByteArray> ReadExistingFile(const QByteArray& path)
{
    const std::optional<OpenedFile> file = OpenExistingRegularFile(path.constData());
    if (!file)
        return std::nullopt;
    QByteArray bytes;
    try {
        for (;;) {
            const qsizetype before = bytes.size();
            // The buffer grows by what the opened length says is still to come, plus 4096 bytes. A
            // 10000-byte file is read into 14096 bytes and cut back to 10000; the next pass offers
            // 4096 more, gets 0 and stops. A file that grew after it was opened is still read to
            // its end.
            bytes.resize(before + std::max<qsizetype>(file->length - before, 0) + 4096);
            const ssize_t got
                = ReadSome(file->descriptor, bytes.data() + before, bytes.size() - before);
            bytes.resize(before + got);
            if (got == 0)
                break;
        }
    } catch (...) {
        ::close(file->descriptor);
        throw;
    }
    CloseChecked(file->descriptor);
    return bytes;
}
