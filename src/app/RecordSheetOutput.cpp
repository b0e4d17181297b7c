#include "RecordSheetOutput.h"

#include "app/Presenter.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

void PrintRecordSheet(QWidget* window, const RecordSheet& sheet, const QString& suggested)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
    // The print dialog makes its file name from the document's name.
    printer.setDocName(QFileInfo(suggested).completeBaseName());
    if (presenter().ChoosePrinter(window, QStringLiteral("Imprimer la fiche"), printer))
        PaintRecordSheet(sheet, printer);
}

QString SuggestedSheetFile(const QString& name, QDate today)
{
    return QDir(DefaultSheetFolder(QDir::currentPath(), QDir::homePath()))
        .absoluteFilePath(DefaultSheetFileName(name, today));
}

void SaveRecordSheetPdf(QWidget* window, const RecordSheet& sheet, const QString& suggested)
{
    const std::optional<QString> file = presenter().ChooseSheetFile(
        window, QStringLiteral("Enregistrer la fiche en PDF"), suggested);
    if (!file)
        return;
    WriteRecordSheetPdf(
        sheet, QFileInfo(*file).suffix().isEmpty() ? *file + QStringLiteral(".pdf") : *file);
}
