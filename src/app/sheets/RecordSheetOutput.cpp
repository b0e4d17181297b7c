#include "RecordSheetOutput.h"

#include "app/sheets/PagedOutput.h"

#include <QDir>
#include <QFileInfo>

void PrintRecordSheet(QWidget* window, const RecordSheet& sheet, const QString& suggested)
{
    // The print dialog makes the name of a print to a file from the document's name.
    PrintPages(window, QStringLiteral("Imprimer la fiche"), QFileInfo(suggested).completeBaseName(),
        [&sheet](QPagedPaintDevice& device) { PaintRecordSheet(sheet, device); });
}

QString SuggestedSheetFile(const QString& name, QDate today)
{
    return SuggestedPdfFile(QStringLiteral("Fiche"), name, today);
}

void SaveRecordSheetPdf(QWidget* window, const RecordSheet& sheet, const QString& suggested)
{
    if (const auto file
        = ChoosePdfFile(window, QStringLiteral("Enregistrer la fiche en PDF"), suggested))
        WriteRecordSheetPdf(sheet, *file);
}
