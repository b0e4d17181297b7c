#include "RecordSheetOutput.h"

#include "app/sheets/PagedOutput.h"

namespace {

PageOutput outputOf(const RecordSheet& sheet)
{
    return { QStringLiteral("Imprimer la fiche"), QStringLiteral("Enregistrer la fiche en PDF"),
        [&sheet](QPagedPaintDevice& device) { PaintRecordSheet(sheet, device); },
        [&sheet](const QString& fileName) { WriteRecordSheetPdf(sheet, fileName); } };
}

} // namespace

void PrintRecordSheet(QWidget* window, const RecordSheet& sheet, const QString& suggested)
{
    outputOf(sheet).print(window, suggested);
}

void SaveRecordSheetPdf(QWidget* window, const RecordSheet& sheet, const QString& suggested)
{
    outputOf(sheet).savePdf(window, suggested);
}

QString SuggestedSheetFile(const QString& name, QDate today)
{
    return SuggestedPdfFile(QStringLiteral("Fiche"), name, today);
}
