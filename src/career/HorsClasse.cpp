#include "HorsClasse.h"

#include "CareerText.h"

#include <algorithm>
#include <cstddef>

namespace {

// The day the required time in the required échelon is complete. A teacher past that échelon
// already has it on the date given, as has one whose time kept completed it before that date.
DateValue EligibleOn(const CareerGrid& grid, const std::vector<StepSpan>& spans, DateValue since)
{
    const HorsClasseRule& rule = grid.horsClasse;
    const int required
        = grid.Scale(CareerGrade::ClasseNormale).IndexOf({ rule.requiredEchelon, 0 });
    for (const StepSpan& span : spans) {
        if (span.index == required)
            return std::max(since, AddMonths(span.start, rule.requiredMonths));
    }
    return since;
}

// The tableau counts the time held "au 31 août" with that whole day: time completed at its end,
// on the 1st of September, counts for the same year.
int TableauYear(DateValue eligible)
{
    const int year = DecodeDateParts(eligible).year;
    return eligible <= FirstOfSeptember(year) ? year : year + 1;
}

const StepSpan& HeldOn(const std::vector<StepSpan>& spans, DateValue date)
{
    std::size_t held = 0;
    while (held + 1 < spans.size() && spans[held + 1].reached <= date)
        ++held;
    return spans[held];
}

QString Sentence(const HorsClasseOutlook& outlook)
{
    const QString kept = outlook.kept == ElapsedTime {}
        ? QStringLiteral("sans ancienneté conservée")
        : QStringLiteral("avec une ancienneté conservée de ") + FormatElapsed(outlook.kept);
    return QStringLiteral("Promouvable à la hors classe au tableau de l'année %1 : promotion au %2 "
                          "au plus tôt, du %3 de la classe normale au %4 de la hors classe %5.")
        .arg(QString::number(outlook.tableauYear), FormatCareerDate(outlook.promotionDate),
            StepLabel(outlook.from), StepLabel(outlook.placed), kept);
}

} // namespace

HorsClasseOutlook HorsClasseOutlookOf(
    const CareerGrid& grid, const std::vector<StepSpan>& spans, DateValue since)
{
    HorsClasseOutlook outlook;
    outlook.tableauYear = TableauYear(EligibleOn(grid, spans, since));
    outlook.promotionDate = FirstOfSeptember(outlook.tableauYear);

    const StepSpan& held = HeldOn(spans, outlook.promotionDate);
    outlook.from = grid.Scale(CareerGrade::ClasseNormale).steps[std::size_t(held.index)].step;
    // The loader makes sure every échelon from the required one up has its placement.
    const HorsClassePlacement& placement = *grid.horsClasse.PlacementFrom(outlook.from.echelon);

    const GradeScale& horsClasse = grid.Scale(CareerGrade::HorsClasse);
    const int placed = horsClasse.IndexOf({ placement.toEchelon, 0 });
    const DateValue keptFrom = AddMonths(held.start, placement.deductedMonths);
    const std::optional<int> duration = horsClasse.steps[std::size_t(placed)].durationMonths;
    // Time kept is limited to what the new échelon needs: reaching it moves on with nothing.
    if (duration && AddMonths(keptFrom, *duration) <= outlook.promotionDate) {
        outlook.placed = horsClasse.steps[std::size_t(placed) + 1].step;
    } else {
        outlook.placed = horsClasse.steps[std::size_t(placed)].step;
        outlook.kept = ElapsedBetween(keptFrom, outlook.promotionDate);
    }
    outlook.text = Sentence(outlook);
    return outlook;
}
