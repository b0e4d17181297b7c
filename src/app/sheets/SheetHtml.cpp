#include "SheetHtml.h"

#include <algorithm>

QString SheetCell(const QString& text) { return text.toHtmlEscaped(); }

namespace {

// A cell with nothing to show holds a no-break space: Qt lays out a table whose last row
// ends in a blank cell without the space the next heading asks above it.
QString tableCell(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("&nbsp;") : SheetCell(text);
}

} // namespace

QString SheetRow(const QString& label, const QString& value)
{
    return QStringLiteral("<tr><td width=\"38%\" bgcolor=\"#ecffec\">%1</td><td>%2</td></tr>")
        .arg(tableCell(label), tableCell(value));
}

QString SheetTable(const QString& rows, int dotsPerInch)
{
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"%1\" "
                          "border=\"%2\" style=\"border-collapse: collapse; border-color: "
                          "#888888; border-style: solid;\">%3</table>")
        .arg(dotsPerInch / 60)
        .arg(std::max(1, dotsPerInch / 150))
        .arg(rows);
}
