#include "HorsClasse.h"

#include "CareerText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The day the required time in the required échelon is complete. A teacher past that échelon
// already has it on the date given, as has one whose time kept completed it before that date.
DateValue EligibleOn(const CareerGrid& grid, const std::vector<StepSpan>& spans, DateValue since)
{
    const HorsClasseRule& rule = grid.horsClasse;
    const int required
        = grid.Scale(CareerGrade::ClasseNormale).IndexOf({ rule.requiredEchelon, 0 });
    const StepSpan* span = SpanOf(spans, required);
    return span ? std::max(since, AddMonths(span->start, rule.requiredMonths)) : since;
}

// The tableau counts the time held "au 31 août" with that whole day: time completed at its end,
// on the 1st of September, counts for the same year.
int TableauYear(DateValue eligible)
{
    const int year = DecodeDateParts(eligible).year;
    return eligible <= FirstOfSeptember(year) ? year : year + 1;
}

QString Sentence(const HorsClasseOutlook& outlook)
{
    const QString kept = outlook.kept == ElapsedTime {}
        ? QStringLiteral("sans ancienneté conservée")
        : QStringLiteral("avec une ancienneté conservée de ") + FormatElapsed(outlook.kept);
    const QString tableau = outlook.alreadyPromotable
        ? QStringLiteral("Déjà promouvable à la hors classe, au prochain tableau, celui de l'année")
        : QStringLiteral("Promouvable à la hors classe au tableau de l'année");
    return QStringLiteral("%1 %2 : promotion au %3 au plus tôt, du %4 de la classe normale au %5 "
                          "de la hors classe %6.")
        .arg(tableau, QString::number(outlook.tableauYear), FormatCareerDate(outlook.promotionDate),
            StepLabel(outlook.from), StepLabel(outlook.placed), kept);
}

} // namespace

HorsClasseOutlook HorsClasseOutlookOf(
    const CareerGrid& grid, const std::vector<StepSpan>& spans, DateValue since, DateValue today)
{
    HorsClasseOutlook outlook;
    const DateValue eligible = EligibleOn(grid, spans, since);
    outlook.alreadyPromotable = eligible <= today;
    outlook.tableauYear = std::max(TableauYear(eligible), FirstTableauAfter(today));
    outlook.promotionDate = FirstOfSeptember(outlook.tableauYear);

    const StepSpan& held = HeldOn(spans, outlook.promotionDate);
    outlook.from = grid.Scale(CareerGrade::ClasseNormale).steps[std::size_t(held.index)].step;
    // The loader makes sure every échelon from the required one up has its placement.
    const HorsClassePlacement& placement = *grid.horsClasse.PlacementFrom(outlook.from.echelon);

    const GradeScale& horsClasse = grid.Scale(CareerGrade::HorsClasse);
    const int placed = horsClasse.IndexOf({ placement.toEchelon, 0 });
    // Counted as the administration counts seniority, so that the figure typed back as the time
    // kept in the hors classe brings its next échelon on the right day.
    const std::int64_t kept = std::max<std::int64_t>(
        0, Days360InStep(held, outlook.promotionDate) - 30 * placement.deductedMonths);
    const std::optional<int> duration = horsClasse.steps[std::size_t(placed)].durationMonths;
    // Time kept is limited to what the new échelon needs: reaching it moves on with nothing.
    if (duration && kept >= 30 * std::int64_t(*duration)) {
        outlook.placed = horsClasse.steps[std::size_t(placed) + 1].step;
    } else {
        outlook.placed = horsClasse.steps[std::size_t(placed)].step;
        outlook.kept = ElapsedOfDays360(kept);
    }
    outlook.text = Sentence(outlook);
    return outlook;
}
