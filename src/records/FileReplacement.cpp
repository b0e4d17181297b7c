#include "FileReplacement.h"

#include "AccessError.h"
#include "FileSystem.h"
#include "UnconfirmedChange.h"

#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ".<name>.XXXXXX.tmp": the six letters make each rewrite's temporary file its own, so that no
// rewrite can take, or remove, another's.
constexpr int kUniqueLetters = 6;

QByteArray hiddenPrefixOf(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + '.';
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
    // Created with the permissions of any new file of the user (0666 less the umask).
    explicit PendingFile(const QByteArray& target)
    {
        const QByteArray prefix = hiddenPrefixOf(target);
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_path = prefix + uniqueLetters() + ".tmp";
            m_descriptor = OpenRetrying(m_path.constData(),
                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
            if (m_descriptor >= 0 || errno != EEXIST)
                break;
        }
        if (m_descriptor < 0)
            ThrowLastError();
    }
    ~PendingFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_renamed)
            ::unlink(m_path.constData());
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    void write(const QByteArray& bytes) { WriteAll(m_descriptor, bytes); }

    void setMode(mode_t mode)
    {
        if (::fchmod(m_descriptor, mode) != 0)
            ThrowLastError();
    }

    // On disk and closed before it takes the target's place: a failure on the way leaves the
    // old file there.
    void replace(const QByteArray& target)
    {
        SyncData(m_descriptor);
        CloseChecked(std::exchange(m_descriptor, -1));
        RenameRetrying(m_path, target);
        m_renamed = true;
    }

private:
    QByteArray m_path;
    int m_descriptor = -1;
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

std::optional<mode_t> ReplaceableMode(const QByteArray& target)
{
    struct stat status { };
    if (::stat(target.constData(), &status) != 0) {
        if (errno != ENOENT)
            ThrowLastError();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode))
        throw AccessError(AccessCode::AccessDenied);
    const int probe
        = OpenRetrying(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe < 0)
        ThrowLastError();
    ::close(probe);
    return status.st_mode & 07777;
}

void ReplaceFile(const QByteArray& target, const QByteArray& bytes, std::optional<mode_t> mode)
{
    PendingFile pending(target);
    pending.write(bytes);
    if (mode)
        pending.setMode(*mode);
    pending.replace(target);
    flushFolderAfterChange(target);
}

void RemoveFile(const QByteArray& target)
{
    if (::unlink(target.constData()) != 0) {
        if (errno == ENOENT)
            return;
        ThrowLastError();
    }
    flushFolderAfterChange(target);
}

void RemoveLeftoverTemporaries(const QByteArray& target)
{
    const QByteArray folder = FolderOf(target);
    const QByteArray prefix = hiddenPrefixOf(target).mid(target.lastIndexOf('/') + 1);
    DIR* entries = ::opendir(folder.constData());
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (isTemporaryOf(name, prefix))
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}
