#pragma once

#include "ColleagueSheet.h"

#include <QByteArray>

// The table as an Excel workbook, made with libxlsxwriter: real cells (dates as dates, whole
// numbers and amounts as numbers, each with its format), the headings' row frozen and filtered,
// the columns as wide as their cells need; a second sheet gives the rules date and the sources.
// Made in a folder of its own in the system's temporary folder, then read back: the caller writes
// the bytes where the user chose, as every file is written. A failure raises a ParcovalError
// saying why, in French.
QByteArray ColleagueXlsx(const ColleagueSheet& sheet);
