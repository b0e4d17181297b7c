#pragma once

#include "AccessError.h"
#include "FileSystem.h"

#include <QByteArray>

#include <optional>

// Whole-file rewrites that leave the old content or the new one, never a mixture, and that
// only report success once the new content would survive a power loss. The caller holds the
// file's FileLock; whether a rewrite may replace the file is ReplaceableMode's answer.

// Writes the bytes to a temporary file of this rewrite's own beside `target`, gives it its
// permission bits, flushes it to disk, closes it, puts it in the target's place and flushes the
// folder. `existing` is what ReplaceableMode found under the lock: the bits of the file that is
// replaced, or none when there was no file; then the new file takes `created`, or the user's
// defaults, and is put in place only if there is still no file of that name: one that appeared
// meanwhile (a colleague's, which a network share's client may not have shown yet) is never
// replaced unread, but raised as a FileAppearedError. Each step is checked: a failure before the
// file is in place removes the temporary file and leaves `target` as it was; a failure of the
// folder's flush, after it, is a FolderFlushError: the new file is in place.
void WriteWholeFile(const QByteArray& target, const QByteArray& bytes,
    std::optional<FileMode> existing, std::optional<FileMode> created = std::nullopt);

// Removes `target` and flushes its folder, a failure of the flush being a FolderFlushError. One
// already gone is of no consequence.
void RemoveFile(const QByteArray& target);

// Removes what killed rewrites of `target` left behind. Under the lock no other rewrite is
// running, so every such temporary file is a leftover. Best effort: a leftover that stays is
// harmless.
void RemoveLeftoverTemporaries(const QByteArray& target);

// A file of the target's name appeared after a rewrite found none: nothing was changed. Whoever
// holds the lock reads it and writes again.
class FileAppearedError : public AccessError {
public:
    FileAppearedError();
};

// Runs the rewrite `write`, which reads what it changes, again once if a file appeared under it.
template <typename Write> void RereadIfAppeared(Write write)
{
    try {
        write();
    } catch (const FileAppearedError&) {
        write();
    }
}
