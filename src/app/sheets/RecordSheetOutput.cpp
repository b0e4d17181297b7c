/*
 * Gives the record sheet's PageOutput and its suggested PDF name. The actions capture the sheet by
 * value, so they outlive the caller's object.
 */
#include "RecordSheetOutput.h"

PageOutput RecordSheetOutput(const RecordSheet& sheet)
{
    return { QStringLiteral("Imprimer la fiche"), QStringLiteral("Enregistrer la fiche en PDF"),
        [sheet](QPagedPaintDevice& device) { PaintRecordSheet(sheet, device); },
        [sheet](const QString& fileName) { WriteRecordSheetPdf(sheet, fileName); } };
}

QString SuggestedSheetFile(const QString& name, QDate today)
{
    return SuggestedPdfFile(QStringLiteral("Fiche"), name, today);
}
