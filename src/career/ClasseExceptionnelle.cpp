#include "ClasseExceptionnelle.h"

#include "CareerText.h"

#include <algorithm>
#include <cstddef>

namespace {

struct Outlook {
    int tableauYear = 0;
    DateValue promotionDate = 0; // 1 September of that year, at the earliest
    CareerStep from; // the échelon of the hors classe held that day
    CareerStep placed; // the échelon of the classe exceptionnelle it leads to
    ElapsedTime kept; // the time kept there
};

int YearOf(DateValue date) { return DecodeDateParts(date).year; }

// The day the required échelon is reached; the date given for a teacher already past it.
DateValue RequiredReachedOn(
    const CareerGrid& grid, const std::vector<StepSpan>& spans, DateValue since)
{
    const int required = grid.Scale(CareerGrade::HorsClasse)
                             .IndexOf({ grid.classeExceptionnelle->requiredEchelon, 0 });
    const StepSpan* span = SpanOf(spans, required);
    return span ? span->reached : since;
}

// The échelon must be held "au 31 août": one reached on the 1st of September, the day the
// tableau's promotions take effect, counts only for the next year.
int TableauYear(DateValue reached)
{
    const int year = YearOf(reached);
    return reached < FirstOfSeptember(year) ? year : year + 1;
}

QString Sentence(const Outlook& outlook)
{
    const QString kept = outlook.kept == ElapsedTime {}
        ? QStringLiteral("sans ancienneté conservée")
        : QStringLiteral("avec une ancienneté conservée de ") + FormatElapsed(outlook.kept);
    return QStringLiteral("Promouvable à la classe exceptionnelle au tableau de l'année %1 : "
                          "promotion au %2 au plus tôt, du %3 de la hors classe au %4 de la "
                          "classe exceptionnelle %5.")
        .arg(QString::number(outlook.tableauYear), FormatCareerDate(outlook.promotionDate),
            StepLabel(outlook.from), StepLabel(outlook.placed), kept);
}

} // namespace

QString ClasseExceptionnelleText(
    const CareerGrid& grid, const std::vector<StepSpan>& spans, DateValue since, DateValue today)
{
    if (!grid.classeExceptionnelle)
        return {};
    Outlook outlook;
    outlook.tableauYear
        = std::max(TableauYear(RequiredReachedOn(grid, spans, since)), FirstTableauAfter(today));
    outlook.promotionDate = FirstOfSeptember(outlook.tableauYear);

    const GradeScale& horsClasse = grid.Scale(CareerGrade::HorsClasse);
    const StepSpan& held = HeldOn(spans, outlook.promotionDate);
    outlook.from = horsClasse.steps[std::size_t(held.index)].step;
    // The loader makes sure every échelon from the required one up has its placement.
    const ClasseExceptionnellePlacement& placement
        = *grid.classeExceptionnelle->PlacementFrom(outlook.from.echelon);

    const GradeScale& exceptionnelle = grid.Scale(CareerGrade::ClasseExceptionnelle);
    const int placed = exceptionnelle.IndexOf({ placement.toEchelon, 0 });
    const std::optional<int> duration = exceptionnelle.steps[std::size_t(placed)].durationMonths;
    outlook.placed = exceptionnelle.steps[std::size_t(placed)].step;
    if (placement.keepsTime) {
        // Counted as the administration counts seniority, and limited to what the new échelon
        // needs: reaching it moves on with nothing.
        const std::int64_t kept = Days360InStep(held, outlook.promotionDate);
        if (duration && kept >= 30 * std::int64_t(*duration))
            outlook.placed = exceptionnelle.steps[std::size_t(placed) + 1].step;
        else
            outlook.kept = ElapsedOfDays360(kept);
    }
    return Sentence(outlook);
}

QString DescribeClasseExceptionnelleRule(const ClasseExceptionnelleRule& rule)
{
    return QStringLiteral("Classe exceptionnelle : promouvable au tableau d’une année une fois le "
                          "%1 de la hors classe atteint au 31 août de cette année, promotion au "
                          "1er septembre, classement à l’échelon d’indice égal ou, à défaut, "
                          "immédiatement supérieur, selon %2.")
        .arg(StepLabel({ rule.requiredEchelon, 0 }), rule.source);
}
