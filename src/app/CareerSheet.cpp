/*
 * Builds the career sheet as HTML and sends it to a paged device. body() gives the title, the
 * name, a ruled table of the current grade and step, and a table of the steps to come followed by
 * the hors-classe lines. foot() gives the rule paragraphs, the indicative-dates notice and the
 * print date. PaintCareerSheet hands both to PaintOnePage, and the PDF, print and save functions
 * all paint through it.
 */
#include "CareerSheet.h"

#include "app/PagedOutput.h"

#include <QPagedPaintDevice>

#include <algorithm>

// Declared outside the unnamed namespace, so it has external linkage. The non-breaking space keeps
// the colon on the same line as the word before it.
const QString kIndicativeDates
    = QStringLiteral("Dates indicatives\u00a0: seule la date d'effet de votre arrêté de promotion "
                     "fait foi.");

namespace {

const QString kTitle = QStringLiteral("Déroulement de carrière");

// Every text taken from the sheet passes through here, so a name holding "<" or "&" shows as text
// rather than markup.
QString cell(const QString& text) { return text.toHtmlEscaped(); }

// Paper is white whatever the screen's theme: the printed colours are the printed page's own.
QString row(const QString& label, const QString& value)
{
    return QStringLiteral("<tr><td width=\"38%\" bgcolor=\"#ecffec\">%1</td><td>%2</td></tr>")
        .arg(cell(label), cell(value));
}

// A ruled table; its lines and spacing in the device's own dots.
QString table(const QString& rows, int dotsPerInch)
{
    // Padding and border scale with the device. At 300 dpi the padding is 5 dots and the border 2;
    // at 96 dpi the padding is 1 and the border max(1, 0) = 1, so the rules never vanish.
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"%1\" "
                          "border=\"%2\" style=\"border-collapse: collapse; border-color: "
                          "#888888; border-style: solid;\">%3</table>")
        .arg(dotsPerInch / 60)
        .arg(std::max(1, dotsPerInch / 150))
        .arg(rows);
}

QString paragraphs(const QString& text)
{
    QString html;
    // Empty lines are dropped, and each remaining line becomes one escaped paragraph.
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        html += QStringLiteral("<p>%1</p>").arg(cell(line));
    return html;
}

QString body(const CareerSheet& sheet, int dotsPerInch)
{
    // An empty name is printed as a placeholder instead of leaving the line blank.
    const QString name = sheet.name.isEmpty() ? QStringLiteral("Nom non choisi") : sheet.name;
    // A header row comes from the headings, then one row per entry of rows, with as many cells as
    // that entry holds.
    QString steps = QStringLiteral("<tr>");
    for (const QString& heading : sheet.headings)
        steps += QStringLiteral("<th bgcolor=\"#ecffec\">%1</th>").arg(cell(heading));
    steps += QStringLiteral("</tr>");
    for (const QStringList& texts : sheet.rows) {
        steps += QStringLiteral("<tr>");
        for (const QString& text : texts)
            steps += QStringLiteral("<td>%1</td>").arg(cell(text));
        steps += QStringLiteral("</tr>");
    }
    QString outlook;
    // Unlike paragraphs(), these lines are not split and empty ones are kept.
    for (const QString& line : sheet.horsClasse)
        outlook += QStringLiteral("<p>%1</p>").arg(cell(line));
    return QStringLiteral("<h1 style=\"color: #2e7d32;\">%1</h1>").arg(cell(kTitle))
        + QStringLiteral("<p style=\"font-size: 15pt;\"><b>%1</b></p>").arg(cell(name))
        + table(row(QStringLiteral("Grade"), sheet.grade)
                + row(QStringLiteral("Échelon détenu"), sheet.step)
                + row(QStringLiteral("Depuis le"), sheet.since)
                + row(QStringLiteral("Ancienneté conservée"), sheet.kept)
                + row(QStringLiteral("Bonification d'un an"), sheet.bonification),
            dotsPerInch)
        + QStringLiteral("<h3 style=\"color: #2e7d32;\">Échelons à venir</h3>")
        + table(steps, dotsPerInch) + outlook;
}

QString foot(const CareerSheet& sheet)
{
    return paragraphs(sheet.rules)
        + QStringLiteral("<p><b>%1</b></p><p>Imprimé le %2 par Parcoval.</p>")
              .arg(cell(kIndicativeDates), cell(sheet.printedOn));
}

} // namespace

void PaintCareerSheet(const CareerSheet& sheet, QPagedPaintDevice& device)
{
    // The device's horizontal dpi sets the table spacing, and the message goes with the painting
    // for the case where it fails.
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

void PrintCareerSheet(QWidget* window, const CareerSheet& sheet)
{
    PrintPages(window, QStringLiteral("Imprimer le déroulement de carrière"), kTitle,
        [&sheet](QPagedPaintDevice& device) { PaintCareerSheet(sheet, device); });
}

void SaveCareerSheetPdf(QWidget* window, const CareerSheet& sheet, const QString& suggested)
{
    // When ChoosePdfFile gives no file, nothing is written.
    if (const auto file = ChoosePdfFile(
            window, QStringLiteral("Enregistrer le déroulement de carrière en PDF"), suggested))
        WriteCareerSheetPdf(sheet, *file);
}
