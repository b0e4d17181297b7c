#include "ColleagueOutput.h"

#include "ColleagueCsv.h"
#include "ColleagueXlsx.h"

#include "app/sheets/SheetHtml.h"
#include "conventions/LocalClock.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>

#include <array>

namespace {

const QString kFailure = QStringLiteral("Le tableau des collègues n'a pas pu être imprimé.");

const SavedFileType& typeOf(Spreadsheet type)
{
    static const SavedFileType xlsx { QStringLiteral("Classeurs Excel (*.xlsx)"),
        QStringLiteral("xlsx") };
    static const SavedFileType csv { QStringLiteral("Textes CSV pour tableur (*.csv)"),
        QStringLiteral("csv") };
    return type == Spreadsheet::Xlsx ? xlsx : csv;
}

QString footHtml(const ColleagueSheet& sheet)
{
    // The title holds no "%": the page's number and their number fill the two left.
    return QStringLiteral("<p>%1 — page %2 sur %3</p>").arg(SheetCell(sheet.title));
}

bool rightAligned(const Cell& cell)
{
    return cell.kind == CellKind::Integer || cell.kind == CellKind::Euros;
}

QString row(const std::vector<Cell>& cells)
{
    QString html = QStringLiteral("<tr>");
    for (const Cell& cell : cells) {
        const QString text = CellText(cell);
        html += QStringLiteral("<td%1>%2</td>")
                    .arg(rightAligned(cell) ? QStringLiteral(" align=\"right\"") : QString(),
                        text.isEmpty() ? QStringLiteral("&nbsp;") : SheetCell(text));
    }
    return html + QStringLiteral("</tr>");
}

// The widest word of a text.
qreal widestWord(const QString& text, const QFontMetricsF& metrics)
{
    qreal widest = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// What each column needs: at least its widest word, so that no word is cut; at most its longest
// text on one line.
struct ColumnNeeds {
    std::vector<qreal> least;
    std::vector<qreal> whole;
    qreal leastSum = 0;
    qreal wholeSum = 0;
};

// The headings are bold.
ColumnNeeds needsOf(
    const ColleagueSheet& sheet, const QFontMetricsF& metrics, const QFontMetricsF& bold)
{
    const std::size_t columns = sheet.headings.size();
    ColumnNeeds needs { std::vector<qreal>(columns, 0), std::vector<qreal>(columns, 0) };
    // The cell's padding and rules, with room to spare: a word wider than its cell is cut.
    const qreal padding = metrics.horizontalAdvance(QStringLiteral("nnn"));
    for (std::size_t c = 0; c < columns; ++c) {
        qreal least = widestWord(sheet.headings[c], bold);
        qreal whole = 0;
        for (const std::vector<Cell>& row : sheet.rows) {
            const QString text = CellText(row[c]);
            least = std::max(least, widestWord(text, metrics));
            whole = std::max(whole, metrics.horizontalAdvance(text));
        }
        needs.least[c] = least + padding;
        needs.whole[c] = std::max(whole + padding, needs.least[c]);
        needs.leastSum += needs.least[c];
        needs.wholeSum += needs.whole[c];
    }
    return needs;
}

// Each column's share of the width, in percent (Qt would give them equal ones): its least, and
// of what is left, a part in proportion to what its longest text would need more.
std::vector<double> sharesOf(const ColumnNeeds& needs, qreal width)
{
    const qreal room = std::max(width, needs.leastSum);
    const qreal left = std::min(room - needs.leastSum, needs.wholeSum - needs.leastSum);
    std::vector<double> shares;
    for (std::size_t c = 0; c < needs.least.size(); ++c) {
        const qreal more = needs.wholeSum > needs.leastSum
            ? left * (needs.whole[c] - needs.least[c]) / (needs.wholeSum - needs.leastSum)
            : 0;
        shares.push_back(100.0 * (needs.least[c] + more) / (needs.leastSum + left));
    }
    return shares;
}

// The paper's HTML, each column its share of the width, in the device's dots.
// The paper's table, each column its share of the width, in the device's dots.
PagedTable pagedTable(
    const ColleagueSheet& sheet, const std::vector<double>& shares, int dotsPerInch)
{
    QString headings = QStringLiteral("<tr>");
    for (std::size_t c = 0; c < sheet.headings.size(); ++c)
        headings += QStringLiteral("<th width=\"%1%\" bgcolor=\"#ecffec\" align=\"left\">%2</th>")
                        .arg(shares[c], 0, 'f', 1)
                        .arg(SheetCell(sheet.headings[c]));
    headings += QStringLiteral("</tr>");
    PagedTable table;
    table.beforeHtml = QStringLiteral("<h3>%1</h3>").arg(SheetCell(sheet.title));
    table.tableHtml = [headings, dotsPerInch](
                          const QString& rows) { return SheetTable(headings + rows, dotsPerInch); };
    for (const std::vector<Cell>& cells : sheet.rows)
        table.rows.push_back(row(cells));
    if (sheet.rows.empty())
        table.rows.push_back(QStringLiteral("<tr><td colspan=\"%1\">Aucune fiche.</td></tr>")
                                 .arg(sheet.headings.size()));
    for (const QString& line : sheet.rules)
        table.afterHtml
            += QStringLiteral("<p style=\"font-size: small\">%1</p>").arg(SheetCell(line));
    return table;
}

// The largest of these sizes at which every column's widest word fits the page's width.
constexpr std::array kPoints { 7.5, 7.0, 6.5, 6.0 };

void paint(const ColleagueSheet& sheet, QPagedPaintDevice& device)
{
    device.setPageOrientation(QPageLayout::Landscape);
    const qreal width = device.width();
    QFont font(QStringLiteral("Liberation Sans"));
    ColumnNeeds needs;
    qreal points = 0;
    for (qreal size : kPoints) {
        points = size;
        font.setPointSizeF(points);
        QFont bold = font;
        bold.setBold(true);
        needs = needsOf(sheet, QFontMetricsF(font, &device), QFontMetricsF(bold, &device));
        if (needs.leastSum <= width)
            break;
    }
    PaintTablePages(device, pagedTable(sheet, sharesOf(needs, width), device.logicalDpiX()), points,
        footHtml(sheet), kFailure);
}

} // namespace

PageOutput ColleagueSheetOutput(const ColleagueSheet& sheet)
{
    return { QStringLiteral("Imprimer le tableau des collègues"),
        QStringLiteral("Enregistrer le tableau des collègues en PDF"),
        [sheet](QPagedPaintDevice& device) { paint(sheet, device); },
        [sheet](const QString& fileName) {
            WritePdfFile(fileName, sheet.title,
                [&sheet](QPagedPaintDevice& device) { paint(sheet, device); },
                { QStringLiteral(
                      "Le tableau des collègues n'a pas pu être enregistré dans «\u00a0%1\u00a0»"),
                    QStringLiteral(
                        "Le tableau des collègues est enregistré dans «\u00a0%1\u00a0»") });
        } };
}

void WriteColleagueSpreadsheet(
    const ColleagueSheet& sheet, Spreadsheet type, const QString& fileName)
{
    const QByteArray bytes = type == Spreadsheet::Xlsx ? ColleagueXlsx(sheet) : ColleagueCsv(sheet);
    WriteChosenFile(fileName, bytes,
        { QStringLiteral("Le tableau des collègues n'a pas pu être exporté dans «\u00a0%1\u00a0»"),
            QStringLiteral("Le tableau des collègues est exporté dans «\u00a0%1\u00a0»") });
}

void ExportColleagueSheet(QWidget* window, const ColleagueSheet& sheet, Spreadsheet type)
{
    const SavedFileType& file = typeOf(type);
    const std::optional<QString> chosen
        = ChooseSavedFile(window, QStringLiteral("Exporter le tableau des collègues"),
            SuggestedColleagueFile(TodayDate(), file.suffix), file);
    if (chosen)
        WriteColleagueSpreadsheet(sheet, type, *chosen);
}

QString SuggestedColleagueFile(QDate today, const QString& suffix)
{
    return SuggestedPdfFile(QStringLiteral("Collègues"), QString(), today, suffix);
}
