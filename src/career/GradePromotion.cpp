#include "GradePromotion.h"

#include "conventions/Days360.h"

#include <cstddef>

int FirstTableauAfter(DateValue today)
{
    const int year = DecodeDateParts(today).year;
    return FirstOfSeptember(year) > today ? year : year + 1;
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
