#pragma once

#include "conventions/Calendar.h"
#include "conventions/Days360.h"

// The day the step would have started had the time kept been served in it: the years and
// months are taken off as calendar months (day clamped), then the days as days.
DateValue StartWithTimeKept(DateValue dateOfEffect, const ElapsedTime& kept);

// A promotion that takes effect "on the first day of the month following the date the
// conditions are met". `completed` is the first day with the full duration served; the duration
// itself was completed at the end of the day before, so a `completed` on a 1st stands.
DateValue FirstDayOfMonthAfterConditions(DateValue completed);

// The 1st of September of a year.
DateValue FirstOfSeptember(int year);

// The school year a day falls in, named by the year of its 31 August: 2026 for 2025-2026.
int SchoolYearOf(DateValue day);
