#include "Readme.h"

#include "app/dialogs/Dialogs.h"
#include "app/dialogs/ErrorReport.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kGuide = QStringLiteral("Lisez-moi.pdf");

} // namespace

QStringList ReadmeCandidates()
{
    // The installed copy is found from the program's own place, wherever it was installed.
    const QDir programs(QCoreApplication::applicationDirPath());
    return { QDir::current().absoluteFilePath(kGuide),
        programs.absoluteFilePath(QStringLiteral(PARCOVAL_DOCDIR_FROM_BINDIR "/") + kGuide),
        programs.absoluteFilePath(QStringLiteral(PARCOVAL_BUILD_GUIDE_FROM_BINDIR)) };
}

QString FindReadme(const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}

namespace {

QString& openerGiven()
{
    static QString program;
    return program;
}

} // namespace

QString DesktopOpener()
{
    return openerGiven().isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-open"))
                                   : openerGiven();
}

void SetDesktopOpener(const QString& program) { openerGiven() = program; }

namespace {

void noticeNoViewer(QWidget* window, const QString& guide)
{
    NoticeDialog(window,
        QStringLiteral("Aucun programme n'a pu ouvrir le guide « %1 ». "
                       "Installez un lecteur de fichiers PDF.")
            .arg(QDir::toNativeSeparators(guide)),
        DialogKind::Warning, DialogButton::OK, 0);
}

// The opener's verdict comes when it ends: xdg-open says with its exit status that no program
// could show the file, where asking the desktop through Qt would report success all the same.
// It belongs to the application, not the window: a viewer it waits for outlives a closed
// window.
void startOpener(QWidget* window, const QString& opener, const QString& guide)
{
    auto* process = new QProcess(qApp);
    process->setProgram(opener);
    process->setArguments({ guide });
    process->setStandardInputFile(QProcess::nullDevice());
    const QPointer<QWidget> owner(window);
    const auto failed
        = [owner, guide] { RunGuarded(owner, [owner, guide] { noticeNoViewer(owner, guide); }); };
    QObject::connect(process, &QProcess::finished, process,
        [process, failed](int code, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status != QProcess::NormalExit || code != 0)
                failed();
        });
    QObject::connect(process, &QProcess::errorOccurred, process,
        [process, failed](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            process->deleteLater();
            failed();
        });
    process->start();
}

} // namespace

void OpenReadme(QWidget* window, const QStringList& candidates)
{
    const QString guide = FindReadme(candidates);
    const QString opener = DesktopOpener();
    if (guide.isEmpty()) {
        NoticeDialog(window,
            QStringLiteral("Le guide d'utilisation « Lisez-moi.pdf » est introuvable."),
            DialogKind::Warning, DialogButton::OK, 0);
    } else if (!opener.isEmpty()) {
        startOpener(window, opener, guide);
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(guide))) {
        noticeNoViewer(window, guide);
    }
}
