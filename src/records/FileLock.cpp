#include "FileLock.h"

#include "AccessError.h"
#include "FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

// The read and write bits of the file: what a companion needs, never more.
constexpr mode_t kReadWrite = 0666;

void giveMode(int descriptor, mode_t mode)
{
    if (::fchmod(descriptor, mode) != 0) {
        const int error = errno;
        ::close(descriptor);
        throw AccessError::OfErrno(error);
    }
}

// A companion this account owns is widened to the file's bits; another's is left as it is.
void widen(int descriptor, mode_t shared)
{
    struct stat status { };
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        throw AccessError::OfErrno(error);
    }
    const mode_t wanted = shared & kReadWrite;
    if (status.st_uid == ::geteuid() && (status.st_mode & wanted) != wanted)
        giveMode(descriptor, (status.st_mode & 07777) | wanted);
}

// Whether this account could change the target: write it, or create it in its folder.
bool mayChange(const QByteArray& target)
{
    if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) == 0)
        return true;
    return errno == ENOENT
        && ::faccessat(AT_FDCWD, FolderOf(target).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// The companion, open for writing. Created exclusively, so that this copy knows it made it and
// gives it the file's bits; otherwise the existing one.
int openCompanion(const QByteArray& target, std::optional<mode_t> shared)
{
    const QByteArray path = LockPathFor(target);
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    for (;;) {
        int descriptor = OpenRetrying(path.constData(), kFlags | O_CREAT | O_EXCL, kReadWrite);
        if (descriptor >= 0) {
            if (shared)
                giveMode(descriptor, *shared & kReadWrite);
            return descriptor;
        }
        if (errno != EEXIST)
            ThrowLastError();
        descriptor = OpenRetrying(path.constData(), kFlags);
        if (descriptor >= 0) {
            if (shared)
                widen(descriptor, *shared);
            return descriptor;
        }
        // Removed by hand in between: made again.
        if (errno == ENOENT)
            continue;
        const int error = errno;
        if ((error == EACCES || error == EPERM) && mayChange(target))
            throw LockCompanionError(target, error);
        throw AccessError::OfErrno(error);
    }
}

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

LockCompanionError::LockCompanionError(const QByteArray& target, int error)
    : ParcovalError(
        QStringLiteral("Le fichier « %1 », qui empêche deux copies du programme de modifier « %2 » "
                       "en même temps, ne peut pas être ouvert par ce compte (%3) : rien n'a été "
                       "modifié. Demandez à la personne qui l'a créé, ou à l'administrateur de "
                       "l'ordinateur, de le rendre modifiable par tous les comptes qui utilisent "
                       "« %2 », ou supprimez-le lorsque le programme n'est ouvert nulle part.")
            .arg(QString::fromLocal8Bit(baseNameOf(LockPathFor(target))),
                QString::fromLocal8Bit(baseNameOf(target)), AccessError::OfErrno(error).message()))
{
}

FileLock::FileLock(
    const QByteArray& target, std::optional<mode_t> shared, std::chrono::milliseconds patience)
    : m_descriptor(openCompanion(target, shared))
{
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
