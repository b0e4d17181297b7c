#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// How a probe run as the unprivileged user ended.
struct ProbeRun {
    // Empty when the probe ran to its end; otherwise why it did not, as the tests report it.
    QString failure;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = 0;
    QString output;
    QString errors;
};

// An account to run a probe as: its user and group ids, and the umask its files are made with.
struct ProbeAccount {
    int uid = 65534;
    int gid = 65534;
    int umask = 022;
};

// Runs the probe as that account, which only root can do, with that umask. The probe is copied
// where that user can run it; it has 10 seconds.
ProbeRun RunProbeAs(
    const QString& probe, const ProbeAccount& account, const QStringList& arguments);

// Runs the probe as the unprivileged user (uid and gid 65534) when the tests run as root, so
// that permission bits count; as the user running the tests otherwise.
ProbeRun RunProbeUnprivileged(const QString& probe, const QStringList& arguments);
