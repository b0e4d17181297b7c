/*
 * Builds the career page's PageOutput from two captions and two actions. The actions capture the
 * sheet by value, so they stay usable after the caller's sheet is gone.
 */
#include "CareerSheetOutput.h"

PageOutput CareerSheetOutput(const CareerSheet& sheet)
{
    return { QStringLiteral("Imprimer le déroulement de carrière"),
        QStringLiteral("Enregistrer le déroulement de carrière en PDF"),
        [sheet](QPagedPaintDevice& device) { PaintCareerSheet(sheet, device); },
        [sheet](const QString& fileName) { WriteCareerSheetPdf(sheet, fileName); } };
}

QString SuggestedCareerFile(const QString& name, QDate today)
{
    return SuggestedPdfFile(QStringLiteral("Carrière"), name, today);
}
