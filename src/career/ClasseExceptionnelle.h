#pragma once

#include "CareerDates.h"
#include "CareerGrid.h"
#include "HorsClasse.h"

#include <QString>

#include <vector>

// In one French sentence: the first tableau whose promotion comes after `today` at which a
// teacher of the hors classe on the timeline `spans` (from the step held, dated `since`) is
// promotable to the classe exceptionnelle, and where the promotion would place them. Empty when
// the grid gives no rule of access.
QString ClasseExceptionnelleText(
    const CareerGrid& grid, const std::vector<StepSpan>& spans, DateValue since, DateValue today);

// The rule in one French sentence with its sources, for the rules text under the table.
QString DescribeClasseExceptionnelleRule(const ClasseExceptionnelleRule& rule);
