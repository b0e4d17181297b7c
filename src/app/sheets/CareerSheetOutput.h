#pragma once

#include "app/sheets/CareerSheet.h"

#include <QDate>
#include <QString>

class QWidget;

// Prints the career page on the printer the user chooses in Qt's print dialog; a cancelled
// dialog prints nothing. Printed to a file, it is offered under the name of `suggested`, the
// file the PDF item suggests.
void PrintCareerSheet(QWidget* window, const CareerSheet& sheet, const QString& suggested);

// Asks with Qt's file dialog, in French, where to save the career page as PDF, starting from
// `suggested`, and writes it there; ".pdf" is added to a name without it. A cancelled dialog
// writes nothing.
void SaveCareerSheetPdf(QWidget* window, const CareerSheet& sheet, const QString& suggested);

// The file both items suggest: the default name in the default folder, from the current one.
QString SuggestedCareerFile(const QString& name, QDate today);
