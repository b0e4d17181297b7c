/*
 * Writes, replaces and removes the data file at the path its name leads to, under the data file's
 * lock. DataFileLock resolves that path once and locks it. Every operation that takes a lock works
 * on lock.path(), so the file changed is the one locked, and the overloads without a lock take one
 * for their call alone.
 */
#include "DataFileRewrite.h"

#include "DataFile.h"
#include "files/AccessError.h"
#include "files/FileReplacement.h"
#include "files/FileSystem.h"

#include <optional>

namespace {

QByteArray bytesOf(std::span<const IdentityRecord> records)
{
    // Records are joined with no header or separator, and the full size is reserved first so that
    // appending does not reallocate.
    QByteArray bytes;
    bytes.reserve(qsizetype(records.size()) * IdentityRecord::kSize);
    for (const IdentityRecord& record : records)
        bytes.append(reinterpret_cast<const char*>(record.bytes.data()), IdentityRecord::kSize);
    return bytes;
}

} // namespace

QByteArray DataFilePath() { return FinalPath(kDataFileName); }

// m_path is declared before m_lock, so it is set before the lock is built from it; the file's
// current permissions go to FileLock as the bits for its companion.
DataFileLock::DataFileLock()
    : m_path(DataFilePath())
    , m_lock(m_path, ExistingPermissions(m_path))
{
}

void WriteDataFile(const DataFileLock& lock, std::span<const IdentityRecord> records)
{
    // The mode is read before leftover temporaries are removed and the new file is written, and it
    // is passed on to WriteWholeFile.
    const std::optional<FileMode> mode = ReplaceableMode(lock.path());
    RemoveLeftoverTemporaries(lock.path());
    WriteWholeFile(lock.path(), bytesOf(records), mode);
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
    // The file is removed only when ReplaceableMode gives a mode; otherwise nothing is removed.
    if (ReplaceableMode(lock.path()))
        RemoveFile(lock.path());
}

void DeleteDataFile() { DeleteDataFile(DataFileLock()); }
