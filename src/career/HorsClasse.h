#pragma once

#include "CareerDates.h"
#include "CareerGrid.h"

#include <QString>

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
};

struct HorsClasseOutlook {
    int tableauYear = 0; // "Promouvable à la hors classe au tableau de l'année …"
    DateValue promotionDate = 0; // 1 September of that year, at the earliest
    CareerStep from; // the échelon of the classe normale held that day
    CareerStep placed; // the échelon of the hors classe it leads to
    ElapsedTime kept; // the time kept there, on the 360-day count
    // Promotable already on the rules date: the tableau is then the first still to come.
    bool alreadyPromotable = false;
    QString text; // the whole outlook in one French sentence
};

// The first tableau at which a teacher of the classe normale on the timeline `spans` (from the
// step held, dated `since`) is promotable and whose promotion comes after `today`, and where
// the promotion would place them.
HorsClasseOutlook HorsClasseOutlookOf(
    const CareerGrid& grid, const std::vector<StepSpan>& spans, DateValue since, DateValue today);
