#include "CareerTexts.h"

#include "career/CareerText.h"
#include "conventions/DateText.h"

#include <array>

namespace {

// A row whose échelon is reached says so in words, for the eye and for a screen reader alike.
const QString kReached = QStringLiteral("atteint");
// What a cell shows where the grid knows no value.
const QString kNone = QStringLiteral("—");

QString euros(const std::optional<PaySlip>& pay, std::int64_t PaySlip::*amount)
{
    return pay ? FormatEuros((*pay).*amount) : kNone;
}

} // namespace

QString ColumnHeading(CareerColumn column)
{
    static const std::array<QString, kCareerColumns> kHeadings { QStringLiteral("Atteint"),
        QStringLiteral("Au rythme normal"), QStringLiteral("Avec les bonifications"),
        QStringLiteral("Indice majoré"), QStringLiteral("Traitement brut mensuel"),
        QStringLiteral("Brut mensuel, primes comprises"), QStringLiteral("Net mensuel estimé") };
    return kHeadings[std::size_t(column)];
}

bool RightAligned(CareerColumn column) { return column >= kIndiceColumn; }

bool ColumnShown(CareerColumn column, const CareerFigures& figures)
{
    if (column == kBonifiedColumn)
        return figures.timeline.bonifiable;
    if (column == kNetColumn)
        return figures.payNow && figures.payNow->complete;
    return true;
}

std::vector<CareerColumn> ShownColumns(const CareerFigures& figures)
{
    std::vector<CareerColumn> shown;
    for (int column = 0; column < kCareerColumns; ++column)
        if (ColumnShown(CareerColumn(column), figures))
            shown.push_back(CareerColumn(column));
    return shown;
}

QString CellText(const CareerFigures& figures, std::size_t index, CareerColumn column)
{
    const CareerRow& row = figures.timeline.rows[index];
    const std::optional<PaySlip>& pay = figures.rowPay[index];
    switch (column) {
    case kReachedColumn:
        return row.reached ? kReached : QString();
    case kNormalColumn:
        return FormatFullDate(row.normalDate);
    case kBonifiedColumn:
        return FormatFullDate(row.bonifiedDate);
    case kIndiceColumn:
        return row.indice ? QString::number(*row.indice) : kNone;
    case kPayColumn:
        // Without pay rules in force, the traitement is still the indice's.
        if (pay)
            return FormatEuros(pay->earnings.front().cents);
        return row.indice
            ? FormatEuros(MonthlyTraitementCents(*row.indice, figures.timeline.grid->point))
            : kNone;
    case kGrossColumn:
        return euros(pay, &PaySlip::grossCents);
    case kNetColumn:
        return euros(pay, &PaySlip::netCents);
    }
    return {};
}
