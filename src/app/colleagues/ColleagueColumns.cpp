#include "ColleagueColumns.h"

#include "app/career/OutlookTexts.h"
#include "app/career/PayTexts.h"
#include "app/career/PromotionTexts.h"
#include "app/career/RulesDescription.h"
#include "career/CareerText.h"
#include "conventions/DateText.h"

#include <QLocale>

namespace {

Cell text(const QString& value)
{
    return value.isEmpty() ? Cell {} : Cell { CellKind::Text, value, 0, 0 };
}
Cell date(DateValue value) { return { CellKind::Date, {}, 0, value }; }
Cell integer(std::int64_t value) { return { CellKind::Integer, {}, value, 0 }; }
Cell euros(std::int64_t cents) { return { CellKind::Euros, {}, cents, 0 }; }

const CareerTimeline* timelineOf(const ColleagueRow& row)
{
    return row.figures ? &row.figures->timeline : nullptr;
}

Cell nameCell(const ColleagueRow& row) { return text(row.name); }

Cell recordStepCell(const ColleagueRow& row)
{
    return row.recordEchelon ? integer(*row.recordEchelon) : text(row.recordStep.trimmed());
}

// A date left empty in the main window is stored as its blanks and delimiters: nothing to show.
Cell recordDateCell(const ColleagueRow& row)
{
    if (row.recordSince)
        return date(*row.recordSince);
    const bool typed = std::any_of(row.recordDate.cbegin(), row.recordDate.cend(),
        [](QChar c) { return c.isLetterOrNumber(); });
    return typed ? text(row.recordDate.trimmed()) : Cell {};
}

Cell basisCell(const ColleagueRow& row)
{
    switch (row.basis) {
    case RowBasis::SavedInputs:
        return text(QStringLiteral("données enregistrées"));
    case RowBasis::Record:
        return text(QStringLiteral("d'après la fiche"));
    case RowBasis::Nothing:
        break;
    }
    return {};
}

Cell gradeCell(const ColleagueRow& row)
{
    const CareerTimeline* timeline = timelineOf(row);
    return timeline ? text(GradeName(timeline->grade)) : Cell {};
}

Cell heldCell(const ColleagueRow& row)
{
    if (!row.figures || row.figures->timeline.rows.empty())
        return {};
    const CareerRow& held = row.figures->timeline.rows[row.figures->rowNow];
    return held.reached ? text(StepLabel(held.step)) : Cell {};
}

Cell nextStepCell(const ColleagueRow& row)
{
    const CareerTimeline* timeline = timelineOf(row);
    if (!timeline)
        return {};
    return timeline->next ? text(StepLabel(timeline->next->step))
                          : text(QStringLiteral("dernier échelon atteint"));
}

Cell nextDateCell(const ColleagueRow& row)
{
    const CareerTimeline* timeline = timelineOf(row);
    return timeline && timeline->next ? date(timeline->next->normalDate) : Cell {};
}

Cell bonifiedDateCell(const ColleagueRow& row)
{
    const CareerTimeline* timeline = timelineOf(row);
    return timeline && timeline->next && timeline->next->bonifiedDate
        ? date(*timeline->next->bonifiedDate)
        : Cell {};
}

Cell rendezVousCell(const ColleagueRow& row)
{
    const CareerTimeline* timeline = timelineOf(row);
    if (!timeline || timeline->rendezVous.empty())
        return {};
    const RendezVousOutlook& next = timeline->rendezVous.front();
    QString value = QStringLiteral("%1 (%2)").arg(
        SchoolYearText(next.schoolYear), StepLabel({ next.echelon, 0 }));
    if (next.earlierSchoolYear)
        value += QStringLiteral(", %1 avec les bonifications")
                     .arg(SchoolYearText(*next.earlierSchoolYear));
    return text(value);
}

// The first tableau of promotion to the next grade, and the grade.
struct Tableau {
    const GradePromotionOutlook* outlook = nullptr;
    CareerGrade to = CareerGrade::HorsClasse;
};
Tableau tableauOf(const ColleagueRow& row)
{
    const CareerTimeline* timeline = timelineOf(row);
    if (!timeline)
        return {};
    if (timeline->horsClasseNormal)
        return { &*timeline->horsClasseNormal, CareerGrade::HorsClasse };
    if (timeline->classeExceptionnelle)
        return { &*timeline->classeExceptionnelle, CareerGrade::ClasseExceptionnelle };
    return {};
}

Cell tableauCell(const ColleagueRow& row)
{
    const Tableau tableau = tableauOf(row);
    if (!tableau.outlook)
        return {};
    QString value = QStringLiteral("%1, tableau %2")
                        .arg(GradeWords(tableau.to))
                        .arg(tableau.outlook->tableauYear);
    if (tableau.outlook->alreadyPromotable)
        value += QStringLiteral(" (déjà promouvable)");
    value[0] = value[0].toUpper();
    return text(value);
}

// The barème of the first campaign to come, once the appraisal is known.
Cell baremeCell(const ColleagueRow& row)
{
    if (!row.figures || row.figures->horsClasseBareme.campaigns.empty())
        return {};
    const std::optional<int>& total = row.figures->horsClasseBareme.campaigns.front().total;
    return total ? integer(*total) : Cell {};
}

Cell payCell(const ColleagueRow& row)
{
    return row.figures && row.figures->payNow ? euros(row.figures->payNow->grossCents) : Cell {};
}

Cell notesCell(const ColleagueRow& row) { return text(row.notes.join(QLatin1Char(' '))); }

bool inYear(DateValue day, int schoolYear) { return SchoolYearOf(day) == schoolYear; }

} // namespace

const std::vector<ColleagueColumn>& ColleagueColumns()
{
    static const std::vector<ColleagueColumn> columns {
        { QStringLiteral("Nom"), nameCell },
        { QStringLiteral("Échelon (fiche)"), recordStepCell },
        { QStringLiteral("Depuis le (fiche)"), recordDateCell },
        { QStringLiteral("Calcul"), basisCell },
        { QStringLiteral("Corps et grade"), gradeCell },
        { QStringLiteral("Échelon aujourd'hui"), heldCell },
        { QStringLiteral("Prochain échelon"), nextStepCell },
        { QStringLiteral("Le"), nextDateCell },
        { QStringLiteral("Avec la bonification"), bonifiedDateCell },
        { QStringLiteral("Rendez-vous de carrière"), rendezVousCell },
        { QStringLiteral("Tableau d'avancement"), tableauCell },
        { QStringLiteral("Barème"), baremeCell },
        { QStringLiteral("Brut mensuel, primes comprises"), payCell },
        { QStringLiteral("Remarques"), notesCell },
    };
    return columns;
}

std::vector<Cell> CellsOf(const ColleagueRow& row)
{
    std::vector<Cell> cells;
    for (const ColleagueColumn& column : ColleagueColumns())
        cells.push_back(column.cell(row));
    return cells;
}

QString CellText(const Cell& cell)
{
    switch (cell.kind) {
    case CellKind::Empty:
        return {};
    case CellKind::Text:
        return cell.text;
    case CellKind::Date:
        return FormatFullDate(cell.date);
    case CellKind::Integer:
        return QString::number(cell.number);
    case CellKind::Euros:
        return FormatEuros(cell.number);
    }
    return {};
}

bool InSchoolYearOf(const ColleagueRow& row, DateValue today)
{
    const CareerTimeline* timeline = timelineOf(row);
    if (!timeline)
        return false;
    const int year = SchoolYearOf(today);
    if (timeline->next
        && (inYear(timeline->next->normalDate, year)
            || (timeline->next->bonifiedDate && inYear(*timeline->next->bonifiedDate, year))))
        return true;
    for (const RendezVousOutlook& meeting : timeline->rendezVous)
        if (meeting.schoolYear == year || meeting.earlierSchoolYear == year)
            return true;
    for (const auto* outlook : { &timeline->horsClasseNormal, &timeline->horsClasseBonified,
             &timeline->classeExceptionnelle })
        if (*outlook && (*outlook)->tableauYear == year)
            return true;
    return false;
}

QString RulesDateLine(DateValue today)
{
    return QStringLiteral("Calculé le %1 selon les règles en vigueur ce jour.")
        .arg(FormatFullDate(today));
}

QStringList RulesLines(const CareerGrids& grids, DateValue today)
{
    const CareerGrid& grid = grids.InForceOn(today);
    QStringList lines { RulesDateLine(today) };
    lines << DescribeRules(grid, CareerGrade::ClasseNormale).split(QLatin1Char('\n'));
    if (grid.classeExceptionnelle)
        lines << DescribeRules(grid, CareerGrade::HorsClasse).split(QLatin1Char('\n')).last();
    lines << PromotionSources(grid, CareerGrade::ClasseNormale).split(QLatin1Char('\n'));
    if (const PayRules* pay = grids.PayInForceOn(today))
        lines << PaySources(*pay).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}
