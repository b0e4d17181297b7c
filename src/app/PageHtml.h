#pragma once

#include <QString>

// The pieces the printed pages are written with, in HTML for Qt's text layout. Paper is white
// whatever the screen's theme: the printed colours are the page's own.

// A text as HTML shows it, its markup characters escaped.
QString HtmlText(const QString& text);

// A row of a two-column table: the label on the window's pale green, then the value.
QString HtmlRow(const QString& label, const QString& value);

// A ruled table of these rows; its lines and spacing in the device's own dots.
QString HtmlTable(const QString& rows, int dotsPerInch);
