/*
 * Turns a CareerSheet of ready-made window texts into three HTML pages and hands them to
 * PaintPages, either on a device the caller gives or inside a PDF built by WritePdfFile. Small
 * helpers pass texts through SheetCell and wrap them as paragraphs, headings, bold lines and
 * tables. firstBody, secondBody and foot put them together page by page. pagesOf adds the chart as
 * the second page's figure when there is one. Every text comes from the sheet as it stands.
 */
#include "CareerSheet.h"

#include "app/sheets/PagedOutput.h"
#include "app/sheets/SheetHtml.h"

#include <QPagedPaintDevice>
#include <QPainter>

// This sits outside the anonymous namespace because the header declares it extern; each page's
// foot repeats it in bold.
const QString kIndicativeDates
    = QStringLiteral("Dates indicatives\u00a0: seule la date d'effet de votre arrêté de promotion "
                     "fait foi.");

namespace {

const QString kTitle = QStringLiteral("Déroulement de carrière");
const QString kGreen = QStringLiteral("#2e7d32");
// The share of the second page the picture takes.
constexpr double kChartShare = 0.34;

// Each line becomes one paragraph. Blank lines, a trailing newline among them, produce nothing, so
// an empty text adds no markup.
QString paragraphs(const QString& text)
{
    QString html;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        html += QStringLiteral("<p>%1</p>").arg(SheetCell(line));
    return html;
}

QString heading(const QString& text)
{
    return QStringLiteral("<h3 style=\"color: %1;\">%2</h3>").arg(kGreen, SheetCell(text));
}

QString bold(const QString& text)
{
    // An empty text gives no paragraph at all, so an absent line such as nextStep at the top of
    // the grade leaves no blank gap.
    return text.isEmpty() ? QString() : QStringLiteral("<p><b>%1</b></p>").arg(SheetCell(text));
}

QString table(const SheetTableTexts& texts, int dotsPerInch)
{
    // A table without rows is left out whole, headings included.
    if (texts.rows.empty())
        return {};
    const auto align = [&texts](qsizetype column) {
        // value() reads false past the end of rightAligned, so a column with no flag is
        // left-aligned.
        return texts.rightAligned.value(column) ? QStringLiteral(" align=\"right\"") : QString();
    };
    QString rows = QStringLiteral("<tr>");
    for (qsizetype column = 0; column < texts.headings.size(); ++column)
        rows += QStringLiteral("<th bgcolor=\"#ecffec\"%1>%2</th>")
                    .arg(align(column), SheetCell(texts.headings[column]));
    rows += QStringLiteral("</tr>");
    for (const QStringList& cells : texts.rows) {
        rows += QStringLiteral("<tr>");
        // Each row is written with its own number of cells; nothing here checks it against the
        // number of headings.
        for (qsizetype column = 0; column < cells.size(); ++column)
            rows += QStringLiteral("<td%1>%2</td>").arg(align(column), SheetCell(cells[column]));
        rows += QStringLiteral("</tr>");
    }
    return SheetTable(rows, dotsPerInch);
}

QString labelled(const std::vector<std::pair<QString, QString>>& pairs, int dotsPerInch)
{
    QString rows;
    for (const auto& [label, value] : pairs)
        rows += SheetRow(label, value);
    return rows.isEmpty() ? QString() : SheetTable(rows, dotsPerInch);
}

QString firstBody(const CareerSheet& sheet, int dotsPerInch)
{
    // The name line is never empty on paper.
    const QString name = sheet.name.isEmpty() ? QStringLiteral("Nom non choisi") : sheet.name;
    QString outlook;
    for (const QString& line : sheet.outlook)
        outlook += QStringLiteral("<p>%1</p>").arg(SheetCell(line));
    // Page one holds the title, the name and the five rows of the current position, then the
    // coming échelons and their outlook lines.
    return QStringLiteral("<h1 style=\"color: %1;\">%2</h1>").arg(kGreen, SheetCell(kTitle))
        + QStringLiteral("<p style=\"font-size: 15pt;\"><b>%1</b></p>").arg(SheetCell(name))
        + SheetTable(SheetRow(QStringLiteral("Grade"), sheet.grade)
                + SheetRow(QStringLiteral("Échelon détenu"), sheet.step)
                + SheetRow(QStringLiteral("Depuis le"), sheet.since)
                + SheetRow(QStringLiteral("Ancienneté conservée"), sheet.kept)
                + SheetRow(QStringLiteral("Bonification d'un an"), sheet.bonification),
            dotsPerInch)
        + heading(QStringLiteral("Échelons à venir")) + bold(sheet.nextStep)
        + table(sheet.steps, dotsPerInch) + outlook;
}

QString secondBody(const CareerSheet& sheet, int dotsPerInch)
{
    QString html = heading(QStringLiteral("Rémunération")) + labelled(sheet.payInputs, dotsPerInch)
        + bold(sheet.payHeading) + table(sheet.pay, dotsPerInch) + bold(sheet.net)
        + paragraphs(sheet.payNote);
    html += heading(QStringLiteral("Promotions de grade")) + paragraphs(sheet.noPromotion)
        + labelled(sheet.promotionInputs, dotsPerInch) + table(sheet.bareme, dotsPerInch)
        + bold(sheet.baremeSentence) + paragraphs(sheet.opinion);
    // The chart title ends the body, and paintPage draws the figure just under wherever the scaled
    // body stops.
    return html + heading(sheet.chartTitle);
}

QString foot(const CareerSheet& sheet, const QString& sources)
{
    // Pages two and three pass an empty sources, so their foot holds only the indicative sentence
    // and the print line; page one passes the rules here.
    return paragraphs(sources)
        + QStringLiteral("<p><b>%1</b></p><p>Imprimé le %2 par Parcoval.</p>")
              .arg(SheetCell(kIndicativeDates), SheetCell(sheet.printedOn));
}

// The picture drawn as the window draws it, in the printed page's own colours.
void paintChart(const CareerChartData& data, QPainter& painter, const QRectF& room)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    painter.setFont(font);
    // Fixed paper colours replace the window's and go to PaintCareerChart, after the 8-point font
    // has been set on the painter.
    const ChartColours paper { Qt::white, Qt::black, QColor(0xbb, 0xbb, 0xbb),
        QColor(0x15, 0x65, 0xc0), QColor(0x2e, 0x7d, 0x32), QColor(0xc6, 0x28, 0x28) };
    PaintCareerChart(painter, room, data, paper);
}

std::vector<SheetPage> pagesOf(const CareerSheet& sheet, int dotsPerInch)
{
    SheetPage second { secondBody(sheet, dotsPerInch), foot(sheet, {}), {}, 0 };
    // Without normal chart points the second page has no figure, and its body may use the full
    // height.
    if (!sheet.chart.normal.empty()) {
        // The lambda keeps a reference to the sheet, which stays valid only while PaintPages runs
        // inside PaintCareerSheet.
        second.figure = [&sheet](QPainter& painter, const QRectF& room) {
            paintChart(sheet.chart, painter, room);
        };
        second.figureShare = kChartShare;
    }
    const QString sources = heading(QStringLiteral("Sources des montants et du barème"))
        + paragraphs(sheet.paySources + u'\n' + sheet.promotionSources);
    return { SheetPage { firstBody(sheet, dotsPerInch), foot(sheet, sheet.rules), {}, 0 }, second,
        SheetPage { sources, foot(sheet, {}), {}, 0 } };
}

} // namespace

void PaintCareerSheet(const CareerSheet& sheet, QPagedPaintDevice& device)
{
    // The device's horizontal logical resolution reaches SheetTable through the page bodies.
    PaintPages(device, pagesOf(sheet, device.logicalDpiX()),
        QStringLiteral("Le déroulement de carrière n'a pas pu être imprimé."));
}

void WriteCareerSheetPdf(const CareerSheet& sheet, const QString& fileName)
{
    // The messages follow SaveMessages' order, failed then made, and %1 takes the file name.
    WritePdfFile(fileName, kTitle,
        [&sheet](QPagedPaintDevice& device) { PaintCareerSheet(sheet, device); },
        { QStringLiteral(
              "Le déroulement de carrière n'a pas pu être enregistré dans «\u00a0%1\u00a0»"),
            QStringLiteral("Le déroulement de carrière est enregistré dans «\u00a0%1\u00a0»") });
}
