#pragma once

#include "app/sheets/CareerSheet.h"
#include "app/sheets/PagedOutput.h"

#include <QDate>
#include <QString>

// The career page as its two items offer it: printed, or saved as a PDF (PageOutput).
PageOutput CareerSheetOutput(const CareerSheet& sheet);

// The file both items suggest: the default name in the default folder, from the current one.
QString SuggestedCareerFile(const QString& name, QDate today);
