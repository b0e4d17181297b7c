#include "DataFileRewrite.h"

#include "AccessError.h"
#include "DataFile.h"
#include "FileReplacement.h"
#include "FileSystem.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

// Renaming over a file ignores the file's own write permission, so a data file made
// read-only would be replaced all the same: it must first prove writable, as a regular file.
void requireReplaceable(const QByteArray& path, const struct stat& status)
{
    if (!S_ISREG(status.st_mode))
        throw AccessError(AccessCode::AccessDenied);
    const int probe = OpenRetrying(path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe < 0)
        ThrowLastError();
    ::close(probe);
}

// The permission bits of the data file to be replaced, none when there is no file yet.
std::optional<mode_t> replaceableMode(const QByteArray& path)
{
    struct stat status { };
    if (::stat(path.constData(), &status) != 0) {
        if (errno != ENOENT)
            ThrowLastError();
        return std::nullopt;
    }
    requireReplaceable(path, status);
    return status.st_mode & 07777;
}

QByteArray bytesOf(std::span<const IdentityRecord> records)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(records.size()) * IdentityRecord::kSize);
    for (const IdentityRecord& record : records)
        bytes.append(reinterpret_cast<const char*>(record.bytes.data()), IdentityRecord::kSize);
    return bytes;
}

} // namespace

QByteArray DataFilePath()
{
    QByteArray path(kDataFileName);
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
        if (length == sizeof target)
            throw AccessError(AccessCode::PathNotFound);
        const QByteArray next(target, length);
        path = next.startsWith('/') || !path.contains('/') ? next : FolderOf(path) + '/' + next;
    }
}

DataFileLock::DataFileLock()
    : m_path(DataFilePath())
    , m_lock(m_path)
{
}

void WriteDataFile(const DataFileLock& lock, std::span<const IdentityRecord> records)
{
    const std::optional<mode_t> mode = replaceableMode(lock.path());
    RemoveLeftoverTemporaries(lock.path());
    ReplaceFile(lock.path(), bytesOf(records), mode);
}

void WriteDataFile(std::span<const IdentityRecord> records)
{
    WriteDataFile(DataFileLock(), records);
}

void RewriteDataFile(const DataFileLock& lock, const RecordTable& table)
{
    WriteDataFile(lock, std::span(table.records.data(), std::size_t(table.count)));
}

void DeleteDataFile(const DataFileLock& lock)
{
    if (replaceableMode(lock.path()))
        RemoveFile(lock.path());
}

void DeleteDataFile() { DeleteDataFile(DataFileLock()); }
