#pragma once

#include "CareerDates.h"
#include "CareerGrid.h"

#include <QString>

#include <vector>

// Where a step of a timeline starts and when it was reached.
struct StepSpan {
    int index = 0; // in the grade's steps
    DateValue reached = 0; // the date of effect of the step
    DateValue start = 0; // the date its time is counted from (earlier when time was kept)
};

struct HorsClasseOutlook {
    int tableauYear = 0; // "Promouvable à la hors classe au tableau de l'année …"
    DateValue promotionDate = 0; // 1 September of that year, at the earliest
    CareerStep from; // the échelon of the classe normale held that day
    CareerStep placed; // the échelon of the hors classe it leads to
    ElapsedTime kept; // the time kept there
    QString text; // the whole outlook in one French sentence
};

// The first tableau at which a teacher of the classe normale on the timeline `spans` (from the
// step held, dated `since`) is promotable, and where the promotion would place them.
HorsClasseOutlook HorsClasseOutlookOf(
    const CareerGrid& grid, const std::vector<StepSpan>& spans, DateValue since);
