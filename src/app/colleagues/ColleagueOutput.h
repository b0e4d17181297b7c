#pragma once

// What the colleagues' window offers to do with its table: print it, save it as a PDF, or write
// it as a spreadsheet, each in the file the user chooses, offered in the folder the PDFs are.

#include "ColleagueSheet.h"
#include "app/sheets/PagedOutput.h"

#include <QDate>

// Printed, or saved as a PDF: landscape, the headings on each page, numbered pages, the rules
// date at each foot and the sources after the table.
PageOutput ColleagueSheetOutput(const ColleagueSheet& sheet);

// The two spreadsheets a teacher opens.
enum class Spreadsheet { Xlsx, Csv };

// Asks where, then writes the spreadsheet there; a cancelled dialog does nothing. A failure is
// raised with its reason.
void ExportColleagueSheet(QWidget* window, const ColleagueSheet& sheet, Spreadsheet type);

// Writes the spreadsheet as this file.
void WriteColleagueSpreadsheet(
    const ColleagueSheet& sheet, Spreadsheet type, const QString& fileName);

// The file the dialogs offer, "Collègues 2026-12-13.xlsx", for this suffix.
QString SuggestedColleagueFile(QDate today, const QString& suffix);
