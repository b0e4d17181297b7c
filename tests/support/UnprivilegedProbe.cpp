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

} // namespace

ProbeRun RunProbeUnprivileged(const QString& probe, const QStringList& arguments)
{
    const QString copy = QDir::tempPath()
        + QStringLiteral("/parcoval-probe-%1").arg(QCoreApplication::applicationPid());
    QFile::remove(copy);
    if (!QFile::copy(probe, copy))
        return failedRun(QStringLiteral("copie de la sonde impossible"));
    QFile::setPermissions(copy, QFile::Permissions(0x7555));
    QProcess process;
    if (geteuid() == 0) {
        process.setProgram(QStringLiteral("setpriv"));
        process.setArguments(
            QStringList { "--reuid=65534", "--regid=65534", "--clear-groups", "--", copy }
            + arguments);
    } else {
        process.setProgram(copy);
        process.setArguments(arguments);
    }
    process.start();
    const bool finished = process.waitForFinished(10000);
    if (!finished)
        process.kill();
    process.waitForFinished();
    QFile::remove(copy);
    if (!finished)
        return failedRun(QStringLiteral("bloqué"));
    return { {}, process.exitStatus(), process.exitCode(),
        QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}
