/*
 * Turns a RecordSheet of window texts into a single page: a body of labelled tables and a fixed
 * foot. The page is painted by PaintOnePage or written as a PDF by WritePdfFile. Date fields
 * holding no digit are blanked, and RhythmLabel tidies the rhythm captions that label the
 * promotion rows.
 */
#include "RecordSheet.h"

#include "app/sheets/PagedOutput.h"
#include "app/sheets/SheetHtml.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("Fiche de promotion et d'ancienneté");
const QString kPaintFailure = QStringLiteral("La fiche n'a pas pu être imprimée.");

QString section(const QString& title)
{
    return QStringLiteral("<h3 style=\"color: #2e7d32;\">%1</h3>").arg(SheetCell(title));
}

// A date field the user left empty reads "__/__/__" in the window, "  /  /  " in the file: on
// paper it is a blank, not a row of marks.
QString dateText(const QString& text)
{
    // One digit anywhere keeps the text unchanged; a field made only of separators, underscores or
    // spaces becomes empty.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }) ? text
                                                                                      : QString();
}

QString body(const RecordSheet& sheet, int dotsPerInch)
{
    // An unsaved record still gets a name line.
    const QString name
        = sheet.name.isEmpty() ? QStringLiteral("Identité non enregistrée") : sheet.name;
    QString promotions;
    // There are exactly three promotion rows, one per rhythm, each labelled through RhythmLabel
    // with its date blanked by dateText when needed.
    for (std::size_t i = 0; i < 3; ++i)
        promotions += SheetRow(RhythmLabel(sheet.rhythms[i]), dateText(sheet.promotionDates[i]));
    // Years, months and days go in as given, followed by the decimal years, with no conversion
    // here.
    const QString seniority = QStringLiteral("%1 a %2 m %3 j, soit %4 ans")
                                  .arg(sheet.years, sheet.months, sheet.days, sheet.decimalYears);
    return QStringLiteral("<h1 style=\"color: #2e7d32;\">%1</h1>").arg(SheetCell(kTitle))
        + QStringLiteral("<p style=\"font-size: 15pt;\"><b>%1</b></p>").arg(SheetCell(name))
        + SheetTable(SheetRow(QStringLiteral("NUMEN"), sheet.numen)
                + SheetRow(QStringLiteral("Corps"), sheet.corps)
                + SheetRow(QStringLiteral("Échelon détenu"), sheet.step)
                + SheetRow(QStringLiteral("Atteint le"), dateText(sheet.promotionDate)),
            dotsPerInch)
        + section(sheet.heading) + SheetTable(promotions, dotsPerInch)
        + section(QStringLiteral("Ancienneté"))
        + SheetTable(
            SheetRow(QStringLiteral("Ancienneté à partir du"), dateText(sheet.seniorityStart))
                + SheetRow(QStringLiteral("Ancienneté au"), dateText(sheet.referenceDate))
                + SheetRow(QStringLiteral("Ancienneté"), seniority),
            dotsPerInch)
        + section(QStringLiteral("Dernière inspection"))
        + SheetTable(
            SheetRow(QStringLiteral("Dernière inspection le"), dateText(sheet.inspectionDate))
                + SheetRow(QStringLiteral("Note obtenue"), sheet.mark)
                + SheetRow(QStringLiteral("Appréciation adverbiale"), sheet.appraisal),
            dotsPerInch)
        + section(QStringLiteral("Affectation"))
        + SheetTable(SheetRow(QStringLiteral("Gestion"),
                         QStringLiteral("%1    %2").arg(sheet.gestion1, sheet.gestion2))
                + SheetRow(QStringLiteral("Poste"), sheet.poste)
                + SheetRow(QStringLiteral("Lettre (n° RNE école)"), sheet.letter),
            dotsPerInch)
        + section(QStringLiteral("Identification"))
        + SheetTable(SheetRow(QStringLiteral("Min."), sheet.min)
                + SheetRow(QStringLiteral("N° Dos."), sheet.dossier),
            dotsPerInch);
}

QString foot(const RecordSheet& sheet)
{
    return QStringLiteral("<p>Fiche imprimée le %1 par Parcoval.</p><p><i>Les dates de promotion "
                          "sont celles des tables de durées d'échelon que contient le programme : "
                          "elles sont à vérifier auprès de la décision officielle. Être "
                          "promouvable ne signifie pas être promu.</i></p>")
        .arg(SheetCell(sheet.printedOn));
}

} // namespace

void PaintRecordSheet(const RecordSheet& sheet, QPagedPaintDevice& device)
{
    // The horizontal logical resolution goes to SheetTable; a device that cannot be painted raises
    // kPaintFailure.
    PaintOnePage(device, body(sheet, device.logicalDpiX()), foot(sheet), kPaintFailure);
}

void WriteRecordSheetPdf(const RecordSheet& sheet, const QString& fileName)
{
    // The lambda's reference to the sheet is used only during this call.
    WritePdfFile(fileName, kTitle,
        [&sheet](QPagedPaintDevice& device) { PaintRecordSheet(sheet, device); },
        { QStringLiteral("La fiche n'a pas pu être enregistrée dans « %1 »"),
            QStringLiteral("La fiche est enregistrée dans « %1 »") });
}

QString RhythmLabel(const QString& caption)
{
    static const QRegularExpression punctuation(QStringLiteral("\\s*[;.]\\s*$"));
    // Trimming first lets the pattern reach the true end, so a single trailing ";" or "." and the
    // spaces around it are removed.
    QString label = caption.trimmed().remove(punctuation);
    if (!label.isEmpty())
        label[0] = label[0].toUpper();
    return label;
}
