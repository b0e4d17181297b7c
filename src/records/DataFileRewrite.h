#pragma once

#include "IdentityRecord.h"
#include "RecordTable.h"
#include "files/FileLock.h"

#include <QByteArray>

#include <span>

// Where the data file's name finally leads, its symbolic links followed: a link stays a link,
// and the file it names is the one read, rewritten and removed. The last link may lead to a
// file that does not exist (yet, or no more). A name that cannot be looked at is raised.
QByteArray DataFilePath();

// The data file's lock, held from the reading of the file to its rewrite (see FileLock), with
// the path it was taken for.
class DataFileLock {
public:
    DataFileLock();
    const QByteArray& path() const { return m_path; }

private:
    QByteArray m_path;
    FileLock m_lock;
};

// Replaces the whole data file with these records, or leaves it exactly as it was: they go to
// a temporary file of this rewrite's own beside it, which takes the old file's permissions, is
// flushed to disk and closed, each step checked, and is then renamed over it; the folder is
// then flushed. A failure before the rename removes the temporary file and is raised as an
// AccessError. A data file reached through a symbolic link is replaced where it lies; a link
// into a folder that does not exist (a key not plugged in) is an error. A read-only data file,
// and a name that is no regular file, are refused with "Accès au fichier refusé". Under the
// lock, the temporary files that killed saves left are removed first. Where the lock found no
// data file, the new one is put in place only if there is still none: one that appeared is a
// FileAppearedError, nothing changed.
void WriteDataFile(const DataFileLock& lock, std::span<const IdentityRecord> records);
// The same, the lock taken for this rewrite alone.
void WriteDataFile(std::span<const IdentityRecord> records);

// Records 1 to count of the table.
void RewriteDataFile(const DataFileLock& lock, const RecordTable& table);

// Removes the data file (through a link: the file it names) and flushes its folder; one that
// is already gone is of no consequence. A failure to remove it is raised, so that the record
// it holds is not shown as deleted; a read-only data file and a name that is no regular file
// are refused as by the rewrite.
void DeleteDataFile(const DataFileLock& lock);
void DeleteDataFile();
