/*
 * Runs a probe program as another account through setpriv. Each run goes through runCopy, which
 * copies the probe to the temporary folder, waits for it and deletes the copy. The run's end is
 * returned as a ProbeRun, whose failure text is empty only when the probe finished.
 */
#include "UnprivilegedProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

ProbeRun failedRun(const QString& why)
{
    ProbeRun run;
    run.failure = why;
    return run;
}

// Copies the probe where any user can run it, runs it with `prefix` before it, and removes the
// copy.
ProbeRun runCopy(const QString& probe, const QStringList& prefix, const QStringList& arguments)
{
    // The process id in the name keeps test processes running at once from sharing one copy; a
    // copy left by an earlier run is removed first.
    const QString copy = QDir::tempPath()
        + QStringLiteral("/parcoval-probe-%1").arg(QCoreApplication::applicationPid());
    QFile::remove(copy);
    if (!QFile::copy(probe, copy))
        return failedRun(QStringLiteral("copie de la sonde impossible"));
    QFile::setPermissions(copy, QFile::Permissions(0x7555));
    QProcess process;
    const QStringList command = prefix + QStringList { copy } + arguments;
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    process.start();
    const bool finished = process.waitForFinished(10000);
    if (!finished)
        process.kill();
    // After a kill this waits again, so the process has ended before its copy is deleted.
    process.waitForFinished();
    QFile::remove(copy);
    if (!finished)
        return failedRun(QStringLiteral("bloqué"));
    // The empty failure marks a finished run, even one with a non-zero exit code.
    return { {}, process.exitStatus(), process.exitCode(),
        QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

} // namespace

ProbeRun RunProbeAs(const QString& probe, const ProbeAccount& account, const QStringList& arguments)
{
    // The umask is set by a shell of that account, which then becomes the probe.
    return runCopy(probe,
        { QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(account.uid),
            QStringLiteral("--regid=%1").arg(account.gid), QStringLiteral("--clear-groups"),
            QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
            QStringLiteral("umask %1 && exec \"$0\" \"$@\"")
                .arg(account.umask, 3, 8, QLatin1Char('0')) },
        arguments);
}

ProbeRun RunProbeUnprivileged(const QString& probe, const QStringList& arguments)
{
    // Only an effective uid of 0 can switch accounts, so other users run the probe as themselves.
    if (geteuid() == 0)
        return runCopy(probe,
            { QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                QStringLiteral("--") },
            arguments);
    return runCopy(probe, {}, arguments);
}
