#include "CareerSheet.h"

#include "app/sheets/PagedOutput.h"
#include "app/sheets/SheetHtml.h"

#include <QFileInfo>
#include <QPagedPaintDevice>

#include <algorithm>

const QString kIndicativeDates
    = QStringLiteral("Dates indicatives\u00a0: seule la date d'effet de votre arrêté de promotion "
                     "fait foi.");

namespace {

const QString kTitle = QStringLiteral("Déroulement de carrière");

QString paragraphs(const QString& text)
{
    QString html;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        html += QStringLiteral("<p>%1</p>").arg(SheetCell(line));
    return html;
}

QString body(const CareerSheet& sheet, int dotsPerInch)
{
    const QString name = sheet.name.isEmpty() ? QStringLiteral("Nom non choisi") : sheet.name;
    const auto align = [&sheet](qsizetype column) {
        return sheet.rightAligned.value(column) ? QStringLiteral(" align=\"right\"") : QString();
    };
    QString steps = QStringLiteral("<tr>");
    for (qsizetype column = 0; column < sheet.headings.size(); ++column)
        steps += QStringLiteral("<th bgcolor=\"#ecffec\"%1>%2</th>")
                     .arg(align(column), SheetCell(sheet.headings[column]));
    steps += QStringLiteral("</tr>");
    for (const QStringList& texts : sheet.rows) {
        steps += QStringLiteral("<tr>");
        for (qsizetype column = 0; column < texts.size(); ++column)
            steps += QStringLiteral("<td%1>%2</td>").arg(align(column), SheetCell(texts[column]));
        steps += QStringLiteral("</tr>");
    }
    const QString next = sheet.nextStep.isEmpty()
        ? QString()
        : QStringLiteral("<p><b>%1</b></p>").arg(SheetCell(sheet.nextStep));
    QString outlook;
    for (const QString& line : sheet.outlook)
        outlook += QStringLiteral("<p>%1</p>").arg(SheetCell(line));
    return QStringLiteral("<h1 style=\"color: #2e7d32;\">%1</h1>").arg(SheetCell(kTitle))
        + QStringLiteral("<p style=\"font-size: 15pt;\"><b>%1</b></p>").arg(SheetCell(name))
        + SheetTable(SheetRow(QStringLiteral("Grade"), sheet.grade)
                + SheetRow(QStringLiteral("Échelon détenu"), sheet.step)
                + SheetRow(QStringLiteral("Depuis le"), sheet.since)
                + SheetRow(QStringLiteral("Ancienneté conservée"), sheet.kept)
                + SheetRow(QStringLiteral("Bonification d'un an"), sheet.bonification),
            dotsPerInch)
        + QStringLiteral("<h3 style=\"color: #2e7d32;\">Échelons à venir</h3>") + next
        + SheetTable(steps, dotsPerInch) + outlook;
}

QString foot(const CareerSheet& sheet)
{
    return paragraphs(sheet.rules)
        + QStringLiteral("<p><b>%1</b></p><p>Imprimé le %2 par Parcoval.</p>")
              .arg(SheetCell(kIndicativeDates), SheetCell(sheet.printedOn));
}

} // namespace

void PaintCareerSheet(const CareerSheet& sheet, QPagedPaintDevice& device)
{
    PaintOnePage(device, body(sheet, device.logicalDpiX()), foot(sheet),
        QStringLiteral("Le déroulement de carrière n'a pas pu être imprimé."));
}

void WriteCareerSheetPdf(const CareerSheet& sheet, const QString& fileName)
{
    WritePdfFile(
        fileName, kTitle, [&sheet](QPagedPaintDevice& device) { PaintCareerSheet(sheet, device); },
        QStringLiteral(
            "Le déroulement de carrière n'a pas pu être enregistré dans «\u00a0%1\u00a0»."));
}

void PrintCareerSheet(QWidget* window, const CareerSheet& sheet, const QString& suggested)
{
    // The print dialog makes the name of a print to a file from the document's name.
    PrintPages(window, QStringLiteral("Imprimer le déroulement de carrière"),
        QFileInfo(suggested).completeBaseName(),
        [&sheet](QPagedPaintDevice& device) { PaintCareerSheet(sheet, device); });
}

void SaveCareerSheetPdf(QWidget* window, const CareerSheet& sheet, const QString& suggested)
{
    if (const auto file = ChoosePdfFile(
            window, QStringLiteral("Enregistrer le déroulement de carrière en PDF"), suggested))
        WriteCareerSheetPdf(sheet, *file);
}
