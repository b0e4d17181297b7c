#include "CareerSheetOutput.h"

#include "app/sheets/PagedOutput.h"

namespace {

PageOutput outputOf(const CareerSheet& sheet)
{
    return { QStringLiteral("Imprimer le déroulement de carrière"),
        QStringLiteral("Enregistrer le déroulement de carrière en PDF"),
        [&sheet](QPagedPaintDevice& device) { PaintCareerSheet(sheet, device); },
        [&sheet](const QString& fileName) { WriteCareerSheetPdf(sheet, fileName); } };
}

} // namespace

void PrintCareerSheet(QWidget* window, const CareerSheet& sheet, const QString& suggested)
{
    outputOf(sheet).print(window, suggested);
}

void SaveCareerSheetPdf(QWidget* window, const CareerSheet& sheet, const QString& suggested)
{
    outputOf(sheet).savePdf(window, suggested);
}

QString SuggestedCareerFile(const QString& name, QDate today)
{
    return SuggestedPdfFile(QStringLiteral("Carrière"), name, today);
}
