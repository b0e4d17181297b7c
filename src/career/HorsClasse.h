#pragma once

#include "CareerDates.h"
#include "CareerGrid.h"
#include "GradePromotion.h"

#include <QString>

#include <cstdint>
#include <vector>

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
