#include "FileSystem.h"

#include "AccessError.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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
