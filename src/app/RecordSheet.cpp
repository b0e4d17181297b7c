#include "RecordSheet.h"

#include "app/PagedOutput.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("Fiche de promotion et d'ancienneté");
const QString kPaintFailure = QStringLiteral("La fiche n'a pas pu être imprimée.");

QString cell(const QString& text) { return text.toHtmlEscaped(); }

QString row(const QString& label, const QString& value)
{
    return QStringLiteral("<tr><td width=\"38%\" bgcolor=\"#ecffec\">%1</td><td>%2</td></tr>")
        .arg(cell(label), cell(value));
}

// A ruled table; its lines and spacing in the device's own dots.
QString table(const QString& rows, int dotsPerInch)
{
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"%1\" "
                          "border=\"%2\" style=\"border-collapse: collapse; border-color: "
                          "#888888; border-style: solid;\">%3</table>")
        .arg(dotsPerInch / 60)
        .arg(std::max(1, dotsPerInch / 150))
        .arg(rows);
}

QString section(const QString& title)
{
    return QStringLiteral("<h3 style=\"color: #2e7d32;\">%1</h3>").arg(cell(title));
}

QString body(const RecordSheet& sheet, int dotsPerInch)
{
    const QString name
        = sheet.name.isEmpty() ? QStringLiteral("Identité non enregistrée") : sheet.name;
    QString promotions;
    for (std::size_t i = 0; i < 3; ++i)
        promotions += row(RhythmLabel(sheet.rhythms[i]), sheet.promotionDates[i]);
    const QString seniority = QStringLiteral("%1 a %2 m %3 j, soit %4 ans")
                                  .arg(sheet.years, sheet.months, sheet.days, sheet.decimalYears);
    return QStringLiteral("<h1 style=\"color: #2e7d32;\">%1</h1>").arg(cell(kTitle))
        + QStringLiteral("<p style=\"font-size: 15pt;\"><b>%1</b></p>").arg(cell(name))
        + table(row(QStringLiteral("NUMEN"), sheet.numen)
                + row(QStringLiteral("Corps"), sheet.corps)
                + row(QStringLiteral("Échelon détenu"), sheet.step)
                + row(QStringLiteral("Atteint le"), sheet.promotionDate),
            dotsPerInch)
        + section(sheet.heading) + table(promotions, dotsPerInch)
        + section(QStringLiteral("Ancienneté"))
        + table(row(QStringLiteral("Ancienneté à partir du"), sheet.seniorityStart)
                + row(QStringLiteral("Ancienneté au"), sheet.referenceDate)
                + row(QStringLiteral("Ancienneté"), seniority),
            dotsPerInch)
        + section(QStringLiteral("Dernière inspection"))
        + table(row(QStringLiteral("Dernière inspection le"), sheet.inspectionDate)
                + row(QStringLiteral("Note obtenue"), sheet.mark)
                + row(QStringLiteral("Appréciation adverbiale"), sheet.appraisal),
            dotsPerInch)
        + section(QStringLiteral("Affectation"))
        + table(row(QStringLiteral("Gestion"),
                    QStringLiteral("%1    %2").arg(sheet.gestion1, sheet.gestion2))
                + row(QStringLiteral("Poste"), sheet.poste)
                + row(QStringLiteral("Lettre (n°RNE école)"), sheet.letter),
            dotsPerInch)
        + section(QStringLiteral("Identification"))
        + table(
            row(QStringLiteral("Min."), sheet.min) + row(QStringLiteral("N° Dos."), sheet.dossier),
            dotsPerInch);
}

QString foot(const RecordSheet& sheet)
{
    return QStringLiteral("<p>Fiche imprimée le %1 par Parcoval.</p><p><i>Les dates de promotion "
                          "sont celles des tables de durées d'échelon que contient le programme : "
                          "elles sont à vérifier auprès de la décision officielle. Être "
                          "promouvable ne signifie pas être promu.</i></p>")
        .arg(cell(sheet.printedOn));
}

} // namespace

void PaintRecordSheet(const RecordSheet& sheet, QPagedPaintDevice& device)
{
    PaintOnePage(device, body(sheet, device.logicalDpiX()), foot(sheet), kPaintFailure);
}

void WriteRecordSheetPdf(const RecordSheet& sheet, const QString& fileName)
{
    WritePdfFile(
        fileName, kTitle, [&sheet](QPagedPaintDevice& device) { PaintRecordSheet(sheet, device); },
        QStringLiteral("La fiche n'a pas pu être enregistrée dans « %1 »."));
}

QString RhythmLabel(const QString& caption)
{
    static const QRegularExpression punctuation(QStringLiteral("\\s*[;.]\\s*$"));
    QString label = caption.trimmed().remove(punctuation);
    if (!label.isEmpty())
        label[0] = label[0].toUpper();
    return label;
}

QString DefaultSheetFileName(const QString& name, QDate today)
{
    return DefaultPdfFileName(QStringLiteral("Fiche"), name, today.toString(Qt::ISODate));
}
