#pragma once

#include "app/sheets/PagedOutput.h"
#include "app/sheets/RecordSheet.h"

#include <QDate>
#include <QString>

// The record sheet as its two items offer it: printed, or saved as a PDF (PageOutput).
PageOutput RecordSheetOutput(const RecordSheet& sheet);

// The file both items suggest: the default name in the default folder, from the current one.
QString SuggestedSheetFile(const QString& name, QDate today);
