#pragma once

#include "ColleagueSheet.h"

#include <QByteArray>

// The table as a French spreadsheet opens a text file without asking: UTF-8 with a byte order
// mark, ";" between fields, a decimal comma, a line ending in CR LF; the headings first. Dates
// are written "05/03/2027", amounts "2343,25" (no thousands separator, no currency sign, so that
// they read as numbers). A field holding ";", a quote or a line break is quoted. A text that a
// spreadsheet would take for a formula ("=", "+", "-", "@" first) gets a "'" before it: a file
// someone else filled must not run anything when opened.
QByteArray ColleagueCsv(const ColleagueSheet& sheet);
