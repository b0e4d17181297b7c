#include "GradePromotion.h"

#include "conventions/Days360.h"

#include <algorithm>
#include <cstddef>

namespace {

// The last 31 August before a date.
DateValue LastAugust31Before(DateValue date)
{
    const int year = DecodeDateParts(date).year;
    const DateValue august31 = FirstOfSeptember(year) - 1;
    return date > august31 ? august31 : FirstOfSeptember(year - 1) - 1;
}

// The day the condition is met for the whole day: the required échelon held, and the required
// time in it complete at the day's end. A teacher already past the required échelon who reached
// the step held by the normal rhythm met it on the last 31 August before: the échelon below,
// at least the required one, lasted a year or more up to the day before. One who keeps time in
// it came into the grade there, as far as anything tells: from that day only.
DateValue ConditionMetOn(const CareerGrid& grid, const GradePromotionRule& rule, CareerGrade from,
    const std::vector<StepSpan>& spans)
{
    const int required = grid.Scale(from).IndexOf({ rule.requiredEchelon, 0 });
    if (const StepSpan* span = SpanOf(spans, required))
        return std::max(span->reached, AddMonths(span->start, rule.requiredMonths) - 1);
    const StepSpan& held = spans.front();
    return held.keptDays360 > 0 ? held.reached : LastAugust31Before(held.reached);
}

// The step of the new grade and the time kept there: limited to what the new échelon needs,
// reaching it moves on with nothing.
void Place(GradePromotionOutlook& outlook, const GradeScale& to, const GradePlacement& placement,
    std::int64_t servedDays360)
{
    const int placed = to.IndexOf({ placement.toEchelon, 0 });
    outlook.placed = to.steps[std::size_t(placed)].step;
    if (!placement.keepsTime)
        return;
    const std::int64_t kept
        = std::max<std::int64_t>(0, servedDays360 - Days360OfMonths(placement.deductedMonths));
    const std::optional<int> duration = to.steps[std::size_t(placed)].durationMonths;
    if (duration && kept >= Days360OfMonths(*duration))
        outlook.placed = to.steps[std::size_t(placed) + 1].step;
    else
        outlook.kept = ElapsedOfDays360(kept);
}

} // namespace

// The condition is looked at on the 31 August that ends the school year it is met in.
int TableauYearOf(DateValue metOn) { return SchoolYearOf(metOn); }

int FirstTableauAfter(DateValue today)
{
    const int year = DecodeDateParts(today).year;
    return FirstOfSeptember(year) > today ? year : year + 1;
}

GradePromotionOutlook PromotionOutlookOf(const CareerGrid& grid, const GradePromotionRule& rule,
    CareerGrade from, CareerGrade to, const std::vector<StepSpan>& spans, DateValue today)
{
    GradePromotionOutlook outlook;
    const DateValue metOn = ConditionMetOn(grid, rule, from, spans);
    outlook.alreadyPromotable = metOn < today;
    outlook.tableauYear = std::max(TableauYearOf(metOn), FirstTableauAfter(today));
    outlook.promotionDate = FirstOfSeptember(outlook.tableauYear);
    const StepSpan& held = HeldOn(spans, outlook.promotionDate);
    outlook.from = grid.Scale(from).steps[std::size_t(held.index)].step;
    Place(outlook, grid.Scale(to), *rule.PlacementFrom(outlook.from.echelon),
        Days360InStep(held, outlook.promotionDate));
    return outlook;
}

const StepSpan* SpanOf(const std::vector<StepSpan>& spans, int index)
{
    for (const StepSpan& span : spans)
        if (span.index == index)
            return &span;
    return nullptr;
}

const StepSpan& HeldOn(const std::vector<StepSpan>& spans, DateValue date)
{
    std::size_t held = 0;
    while (held + 1 < spans.size() && spans[held + 1].reached <= date)
        ++held;
    return spans[held];
}

std::int64_t Days360InStep(const StepSpan& step, DateValue date)
{
    return step.keptDays360 + Days360Between(step.reached, date);
}
