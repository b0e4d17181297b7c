#include "FileLock.h"

#include "FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds kRetryEvery { 20 };

// True when the lock is taken, false while another holds it.
bool tryLock(int descriptor)
{
    struct flock whole { };
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    for (;;) {
        if (::fcntl(descriptor, F_OFD_SETLK, &whole) == 0)
            return true;
        if (errno == EAGAIN || errno == EACCES)
            return false;
        if (errno != EINTR)
            ThrowLastError();
    }
}

QByteArray baseNameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

} // namespace

QByteArray LockPathFor(const QByteArray& target)
{
    const QByteArray folder = target.contains('/') ? FolderOf(target) + '/' : QByteArray();
    return folder + '.' + baseNameOf(target) + ".lock";
}

FileBusyError::FileBusyError(const QByteArray& target)
    : ParcovalError(QStringLiteral("Le fichier « %1 » est en cours de modification par une autre "
                                   "copie du programme : rien n'a été modifié. Réessayez dans un "
                                   "instant.")
                        .arg(QString::fromLocal8Bit(baseNameOf(target))))
{
}

FileLock::FileLock(const QByteArray& target, std::chrono::milliseconds patience)
{
    const QByteArray path = LockPathFor(target);
    m_descriptor = OpenRetrying(
        path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (m_descriptor < 0)
        ThrowLastError();
    try {
        const auto giveUp = std::chrono::steady_clock::now() + patience;
        while (!tryLock(m_descriptor)) {
            if (std::chrono::steady_clock::now() >= giveUp)
                throw FileBusyError(target);
            std::this_thread::sleep_for(kRetryEvery);
        }
    } catch (...) {
        ::close(m_descriptor);
        throw;
    }
}

FileLock::~FileLock()
{
    // Closing the last descriptor of the open file description releases the lock.
    ::close(m_descriptor);
}
