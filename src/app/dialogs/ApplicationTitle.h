#pragma once

#include <QString>

// The caption of the error report, taken from the executable's file name at start-up, and its
// one setter.
const QString& applicationTitle();
void SetApplicationTitle(const QString& title);

// The file name without its directory, cut before its first ".", every letter after the
// first in lower case: "/opt/PARCOVAL.EXE" gives "Parcoval".
QString ApplicationTitleFrom(const QString& executablePath);
