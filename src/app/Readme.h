#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Where "Lisez-moi.pdf" is looked for, in this order: the current directory, as it always
// was; the copy installed with the program; the copy an uninstalled build made.
QStringList ReadmeCandidates();

// The first candidate that is a file; empty when there is none.
QString FindReadme(const QStringList& candidates);

// The program that opens a file with the desktop's viewer: the one SetDesktopOpener gave, else
// xdg-open from the PATH; empty when there is none.
QString DesktopOpener();

// Tests give the guide an opener of their own, which need not exist, so that what F1 does is
// theirs and not the machine's. An empty program gives back the desktop's.
void SetDesktopOpener(const QString& program);

// Opens the first guide of the candidates with the opener, or through Qt without one. When
// there is no guide, or no program could show it (the opener fails or ends with a failure
// status), a notice says so, naming the guide so that the user can open it another way; the
// opener's status arrives once it ends.
void OpenReadme(QWidget* window, const QStringList& candidates = ReadmeCandidates());
