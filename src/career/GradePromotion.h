#pragma once

// What the promotions to the hors classe and to the classe exceptionnelle share: a tableau's
// promotions take effect on 1 September, from the échelon held that day, whose time served is
// counted as the administration counts seniority.

#include "CareerDates.h"

#include <cstdint>
#include <vector>

// Where a step of a timeline starts and when it was reached.
struct StepSpan {
    int index = 0; // in the grade's steps
    DateValue reached = 0; // the date of effect of the step
    DateValue start = 0; // the date its time is counted from (earlier when time was kept)
    // The time kept, on the 360-day count: the time in the step on a date is this and the days
    // from `reached` on the same count.
    std::int64_t keptDays360 = 0;
    // What a bonification took off the step's duration in this timeline (0 when none).
    int shortenedMonths = 0;
};

// The year of the first tableau whose promotions take effect after `today`.
int FirstTableauAfter(DateValue today);

// The timeline's span of the step at this index of the grade; none when the timeline does not
// pass through it (it starts above it, or the grade has no such step).
const StepSpan* SpanOf(const std::vector<StepSpan>& spans, int index);

// The step of the timeline held on `date`: the last one reached on or before it.
const StepSpan& HeldOn(const std::vector<StepSpan>& spans, DateValue date);

// The time served in the step on `date`, its own time kept included, on the 360-day count.
std::int64_t Days360InStep(const StepSpan& step, DateValue date);
