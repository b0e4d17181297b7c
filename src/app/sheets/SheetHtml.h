#pragma once

#include <QString>

// The pieces of HTML the printed sheets are made of, so that the record sheet and the career
// sheet look alike.

// A text as a cell shows it, its markup characters escaped.
QString SheetCell(const QString& text);

// A row of a label and its value. Paper is white whatever the screen's theme: the printed
// colours are the printed page's own.
QString SheetRow(const QString& label, const QString& value);

// A ruled table of those rows; its lines and spacing in the device's own dots.
QString SheetTable(const QString& rows, int dotsPerInch);
