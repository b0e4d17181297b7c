#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Where "Lisez-moi.pdf" is looked for, in this order: the current directory, as it always
// was; the copy installed with the program; the copy an uninstalled build made.
QStringList ReadmeCandidates();

// The first candidate that is a file; empty when there is none.
QString FindReadme(const QStringList& candidates);

// The desktop's program that opens a file with its viewer (xdg-open); empty when there is none.
QString DesktopOpener();

// Opens the first guide of the candidates with the opener, or through Qt without one. When
// there is no guide, or no program could show it (the opener fails or ends with a failure
// status), a notice says so; the opener's status arrives once it ends.
void OpenReadme(QWidget* window, const QStringList& candidates = ReadmeCandidates(),
    const QString& opener = DesktopOpener());
