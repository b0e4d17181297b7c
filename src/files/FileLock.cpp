/*
 * Opens or creates the hidden lock companion beside a target, sets its permission bits, then polls
 * the system's whole-file lock on it until the lock is taken or patience runs out. openCompanion
 * alternates between exclusive creation and opening an existing companion. onCompanion closes the
 * handle when any later step fails, so a constructor that raises leaves no descriptor open. The
 * destructor unlocks and closes but never removes the companion.
 */
#include "FileLock.h"

#include <thread>

namespace {

// Sleep between attempts: with the default 3000 ms patience this gives at most about 150 tries
// before FileBusyError.
constexpr std::chrono::milliseconds kRetryEvery { 20 };

// Gives a file that failed to take its bits back to the system, and raises.
template <typename Step> void onCompanion(FileHandle companion, Step step)
{
    try {
        step();
    } catch (...) {
        CloseQuietly(companion);
        throw;
    }
}

// The companion, open for writing. Created exclusively, so that this copy knows it made it and
// gives it the file's bits; otherwise the existing one, widened to them if this account owns it.
FileHandle openCompanion(const QByteArray& target, std::optional<FileMode> shared)
{
    const QByteArray path = LockPathFor(target);
    for (;;) {
        if (const std::optional<FileHandle> made = CreateLockCompanion(path)) {
            if (shared)
                onCompanion(*made, [&] { SetMode(*made, ModeBeside(*shared)); });
            return *made;
        }
        std::optional<FileHandle> existing;
        try {
            existing = OpenLockCompanion(path);
        } catch (const AccessError& error) {
            // Only a refusal on a target this account may change becomes LockCompanionError, which
            // names the companion and what to do. Every other failure passes through unchanged.
            if (error.code() == int(AccessCode::AccessDenied) && MayChange(target))
                throw LockCompanionError(target, error);
            throw;
        }
        if (existing) {
            if (shared)
                onCompanion(*existing, [&] { WidenOwnMode(*existing, ModeBeside(*shared)); });
            return *existing;
        }
        // Removed by hand in between: made again.
    }
}

} // namespace

QByteArray LockPathFor(const QByteArray& target)
{
    const QByteArray name = BaseNameOf(target);
    // For example, "/data/parc.dat" gives "/data/.parc.dat.lock", and a bare "parc.dat" gives
    // ".parc.dat.lock".
    return target.left(target.size() - name.size()) + '.' + name + ".lock";
}

FileBusyError::FileBusyError(const QByteArray& target)
    : ParcovalError(QStringLiteral("Le fichier « %1 » est en cours de modification par une autre "
                                   "copie du programme : rien n'a été modifié. Réessayez dans un "
                                   "instant.")
                        .arg(PathText(BaseNameOf(target))))
{
}

LockCompanionError::LockCompanionError(const QByteArray& target, const AccessError& error)
    : ParcovalError(
        QStringLiteral("Le fichier « %1 », qui empêche deux copies du programme de modifier « %2 » "
                       "en même temps, ne peut pas être ouvert par ce compte (%3) : rien n'a été "
                       "modifié. Demandez à la personne qui l'a créé, ou à l'administrateur de "
                       "l'ordinateur, de le rendre modifiable par tous les comptes qui utilisent "
                       "« %2 », ou supprimez-le lorsque le programme n'est ouvert nulle part.")
            .arg(PathText(BaseNameOf(LockPathFor(target))), PathText(BaseNameOf(target)),
                error.message()))
{
}

FileLock::FileLock(
    const QByteArray& target, std::optional<FileMode> shared, std::chrono::milliseconds patience)
    : m_companion(openCompanion(target, shared))
{
    onCompanion(m_companion, [&] {
        // The deadline is fixed once, so the sleeps count against patience. A patience of zero
        // makes exactly one attempt before FileBusyError.
        const auto giveUp = std::chrono::steady_clock::now() + patience;
        while (!TryLockWhole(m_companion)) {
            if (std::chrono::steady_clock::now() >= giveUp)
                throw FileBusyError(target);
            std::this_thread::sleep_for(kRetryEvery);
        }
    });
}

FileLock::~FileLock()
{
    UnlockWhole(m_companion);
    CloseQuietly(m_companion);
}
