/*
 * Splits paths at the system's separator and reads whole files through the opened-file calls.
 */
#include "FileSystem.h"

#include <algorithm>

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype separator = LastSeparatorOf(path);
    if (separator < 0)
        return QByteArrayLiteral(".");
    // A path like "/x" keeps "/" as its folder instead of an empty one.
    return separator == 0 ? path.left(1) : path.left(separator);
}

QByteArray BaseNameOf(const QByteArray& path) { return path.mid(LastSeparatorOf(path) + 1); }

std::optional<QByteArray> ReadExistingFile(const QByteArray& path)
{
    const std::optional<OpenedFile> file = OpenExistingRegularFile(path);
    if (!file)
        return std::nullopt;
    QByteArray bytes;
    try {
        for (;;) {
            const qsizetype before = bytes.size();
            // Each pass asks for the bytes the opened length still promises plus 4096, so a file
            // that grew is read to its end. For example, a length of 10000 reads up to 14096
            // bytes, then a 4096-byte pass returns 0.
            bytes.resize(before + std::max<qsizetype>(file->length - before, 0) + 4096);
            const qint64 got = ReadSome(file->handle, bytes.data() + before, bytes.size() - before);
            bytes.resize(before + got);
            if (got == 0)
                break;
        }
    } catch (...) {
        CloseQuietly(file->handle);
        throw;
    }
    CloseChecked(file->handle);
    return bytes;
}
