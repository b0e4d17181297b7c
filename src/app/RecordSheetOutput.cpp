#include "RecordSheetOutput.h"

#include "app/PagedOutput.h"

void PrintRecordSheet(QWidget* window, const RecordSheet& sheet)
{
    PrintPages(window, QStringLiteral("Imprimer la fiche"),
        QStringLiteral("Fiche de promotion et d'ancienneté"),
        [&sheet](QPagedPaintDevice& device) { PaintRecordSheet(sheet, device); });
}

void SaveRecordSheetPdf(QWidget* window, const RecordSheet& sheet, const QString& suggested)
{
    if (const auto file
        = ChoosePdfFile(window, QStringLiteral("Enregistrer la fiche en PDF"), suggested))
        WriteRecordSheetPdf(sheet, *file);
}
