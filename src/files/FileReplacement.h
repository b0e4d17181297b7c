#pragma once

#include "FileSystem.h"

#include <QByteArray>

#include <optional>

// Whole-file rewrites that leave the old content or the new one, never a mixture, and that
// only report success once the new content would survive a power loss. The caller holds the
// file's FileLock; whether a rewrite may replace the file is ReplaceableMode's answer.

// Writes the bytes to a temporary file of this rewrite's own beside `target`, gives it `mode`
// (the old file's permission bits) when there is one, flushes it to disk, closes it, renames
// it over `target` and flushes the folder. Each step is checked: a failure before the rename
// removes the temporary file and leaves `target` as it was; a failure of the folder's flush,
// after it, is a FolderFlushError: the new file is in place.
void ReplaceFile(const QByteArray& target, const QByteArray& bytes, std::optional<FileMode> mode);

// Removes `target` and flushes its folder, a failure of the flush being a FolderFlushError. One
// already gone is of no consequence.
void RemoveFile(const QByteArray& target);

// Removes what killed rewrites of `target` left behind. Under the lock no other rewrite is
// running, so every such temporary file is a leftover. Best effort: a leftover that stays is
// harmless.
void RemoveLeftoverTemporaries(const QByteArray& target);
