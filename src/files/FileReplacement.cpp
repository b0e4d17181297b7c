#include "FileReplacement.h"

#include "AccessError.h"
#include "UnconfirmedChange.h"

#include <QRandomGenerator>

#include <utility>

namespace {

// ".<name>.XXXXXX.tmp": the six letters make each rewrite's temporary file its own, so that no
// rewrite can take, or remove, another's.
constexpr int kUniqueLetters = 6;

QByteArray hiddenPrefixOf(const QByteArray& target)
{
    const QByteArray name = BaseNameOf(target);
    return target.left(target.size() - name.size()) + '.' + name + '.';
}

QByteArray uniqueLetters()
{
    static constexpr char kLetters[]
        = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray letters(kUniqueLetters, Qt::Uninitialized);
    for (char& letter : letters)
        letter = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return letters;
}

// The new content on its way: removed unless it has replaced the target.
class PendingFile {
public:
    // Created with the permissions of any new file of the user.
    explicit PendingFile(const QByteArray& target)
    {
        const QByteArray prefix = hiddenPrefixOf(target);
        for (int attempt = 0; attempt < 100 && !m_file; ++attempt) {
            m_path = prefix + uniqueLetters() + ".tmp";
            m_file = CreateNewFile(m_path);
        }
        if (!m_file)
            throw AccessError(AccessCode::AccessDenied);
    }
    ~PendingFile()
    {
        if (m_file)
            CloseQuietly(*m_file);
        if (!m_renamed) {
            try {
                RemoveName(m_path);
            } catch (const AccessError&) {
                // Left behind, it is removed as a leftover by the next rewrite.
            }
        }
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    void write(const QByteArray& bytes) { WriteAll(*m_file, bytes); }

    void setMode(FileMode mode) { SetMode(*m_file, mode); }

    // On disk and closed before it takes the target's place: a failure on the way leaves the
    // old file there.
    void replace(const QByteArray& target)
    {
        close();
        ReplaceName(m_path, target);
        m_renamed = true;
    }

    // The same where there was no file, and only if there is still none.
    void place(const QByteArray& target)
    {
        close();
        if (!PlaceNewName(m_path, target))
            throw FileAppearedError();
        m_renamed = true;
    }

private:
    void close()
    {
        SyncData(*m_file);
        CloseChecked(*std::exchange(m_file, std::nullopt));
    }

    QByteArray m_path;
    std::optional<FileHandle> m_file;
    bool m_renamed = false;
};

// Once the change is made, a failure to flush the folder no longer means it was not.
void flushFolderAfterChange(const QByteArray& target)
{
    try {
        SyncFolder(FolderOf(target));
    } catch (const AccessError& error) {
        throw FolderFlushError(error);
    }
}

bool isTemporaryOf(const QByteArray& entry, const QByteArray& prefix)
{
    // The name of the single temporary file of earlier versions, and ours.
    if (entry == prefix + "tmp")
        return true;
    return entry.size() == prefix.size() + kUniqueLetters + 4 && entry.startsWith(prefix)
        && entry.endsWith(".tmp");
}

} // namespace

FileAppearedError::FileAppearedError()
    : AccessError(AccessError::Appeared())
{
}

void WriteWholeFile(const QByteArray& target, const QByteArray& bytes,
    std::optional<FileMode> existing, std::optional<FileMode> created)
{
    PendingFile pending(target);
    pending.write(bytes);
    if (const std::optional<FileMode> mode = existing ? existing : created)
        pending.setMode(*mode);
    if (existing)
        pending.replace(target);
    else
        pending.place(target);
    flushFolderAfterChange(target);
}

void RemoveFile(const QByteArray& target)
{
    if (RemoveName(target))
        flushFolderAfterChange(target);
}

void RemoveLeftoverTemporaries(const QByteArray& target)
{
    const QByteArray folder = FolderOf(target);
    const QByteArray prefix = BaseNameOf(hiddenPrefixOf(target));
    const QByteArray inFolder = target.left(target.size() - BaseNameOf(target).size());
    for (const QByteArray& name : FolderEntries(folder)) {
        if (!isTemporaryOf(name, prefix))
            continue;
        try {
            RemoveName(inFolder + name);
        } catch (const AccessError&) {
            // Harmless: it stays until a later rewrite can remove it.
        }
    }
}
