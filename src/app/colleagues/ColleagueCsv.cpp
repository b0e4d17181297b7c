#include "ColleagueCsv.h"

#include "conventions/DateText.h"

#include <QStringList>

namespace {

QString quoted(QString field)
{
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    if (!field.isEmpty() && kFormulaStarts.contains(field.front()))
        field.prepend(u'\'');
    if (field.contains(u';') || field.contains(u'"') || field.contains(u'\n')
        || field.contains(u'\r'))
        return u'"' + field.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return field;
}

QString euros(std::int64_t cents)
{
    const std::int64_t whole = cents / 100;
    const int rest = int(std::abs(cents % 100));
    return QStringLiteral("%1%2,%3")
        .arg(cents < 0 && whole == 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(rest, 2, 10, QLatin1Char('0'));
}

QString field(const Cell& cell)
{
    switch (cell.kind) {
    case CellKind::Empty:
        return {};
    case CellKind::Text:
        return quoted(cell.text);
    case CellKind::Date:
        return FormatFullDate(cell.date);
    case CellKind::Integer:
        return QString::number(cell.number);
    case CellKind::Euros:
        return euros(cell.number);
    }
    return {};
}

QString line(const QStringList& fields) { return fields.join(u';') + QStringLiteral("\r\n"); }

} // namespace

QByteArray ColleagueCsv(const ColleagueSheet& sheet)
{
    QStringList headings;
    for (const QString& heading : sheet.headings)
        headings << quoted(heading);
    QString text = line(headings);
    for (const std::vector<Cell>& row : sheet.rows) {
        QStringList fields;
        for (const Cell& cell : row)
            fields << field(cell);
        text += line(fields);
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}
