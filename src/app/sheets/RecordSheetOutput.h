#pragma once

#include "app/sheets/RecordSheet.h"

class QWidget;

// Prints the sheet on the printer the user chooses in Qt's print dialog; a cancelled dialog
// prints nothing. Printed to a file, it is offered under the name of `suggested`, the file the
// PDF item suggests.
void PrintRecordSheet(QWidget* window, const RecordSheet& sheet, const QString& suggested);

// Asks with Qt's file dialog, in French, where to save the sheet as PDF, starting from
// `suggested`, and writes it there; ".pdf" is added to a name without it. A cancelled dialog
// writes nothing.
void SaveRecordSheetPdf(QWidget* window, const RecordSheet& sheet, const QString& suggested);

// The file both items suggest: the default name in the default folder, from the current one.
QString SuggestedSheetFile(const QString& name, QDate today);
