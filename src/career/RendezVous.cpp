#include "RendezVous.h"

#include "GradePromotion.h"

namespace {

// The school year in which a step has at least `fromMonths` and less than `toMonths` on its
// 31 August, counted from the start its time kept gives it, among the 31 Augusts on which the
// step is held: counted to the 1st of September, the step started before the day `fromMonths`
// before it, and at most `toMonths` before it.
std::optional<int> RendezVousYearOf(const StepSpan& span, const RendezVousRule& rule)
{
    for (int year = TableauYearOf(span.reached); year <= 9999; ++year) {
        const DateValue september = FirstOfSeptember(year);
        if (span.start < AddMonths(september, -rule.fromMonths))
            return AddMonths(september, -rule.toMonths) <= span.start ? std::optional(year)
                                                                      : std::nullopt;
    }
    return std::nullopt;
}

// Empty when the timeline does not pass through the échelon, or passed it before the step held.
std::optional<int> SchoolYearOn(
    const CareerGrid& grid, const std::vector<StepSpan>& spans, const RendezVousRule& rule)
{
    const int index = grid.Scale(CareerGrade::ClasseNormale).IndexOf({ rule.echelon, 0 });
    const StepSpan* span = SpanOf(spans, index);
    return span ? RendezVousYearOf(*span, rule) : std::nullopt;
}

} // namespace

std::vector<RendezVousOutlook> RendezVousOutlooks(const CareerGrid& grid,
    const std::vector<StepSpan>& normal, const std::vector<StepSpan>& bonified, DateValue today)
{
    std::vector<RendezVousOutlook> outlooks;
    const std::vector<RendezVousRule>& meetings = grid.rendezVous.meetings;
    for (std::size_t i = 0; i < meetings.size(); ++i) {
        const RendezVousRule& rule = meetings[i];
        const std::optional<int> year = SchoolYearOn(grid, normal, rule);
        if (!year || FirstOfSeptember(*year) <= today)
            continue;
        RendezVousOutlook outlook { int(i) + 1, rule.echelon, *year, std::nullopt,
            rule.appraisalForHorsClasse };
        const std::optional<int> earlier = SchoolYearOn(grid, bonified, rule);
        if (earlier && *earlier != *year && FirstOfSeptember(*earlier) > today)
            outlook.earlierSchoolYear = earlier;
        outlooks.push_back(outlook);
    }
    return outlooks;
}
