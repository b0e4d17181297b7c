#pragma once

#include "conventions/Calendar.h"

#include <cstdint>

// Years, months and days, as a time kept in an échelon or a time spent in it.
struct ElapsedTime {
    int years = 0;
    int months = 0;
    int days = 0;
    friend bool operator==(const ElapsedTime&, const ElapsedTime&) = default;
};

// The day the step would have started had the time kept been served in it: the years and
// months are taken off as calendar months (day clamped), then the days as days.
DateValue StartWithTimeKept(DateValue dateOfEffect, const ElapsedTime& kept);

// A time kept on the administration's count, years of 360 days and months of 30: the way a
// time kept is compared with a duration, and the way it is told back.
std::int64_t Days360(const ElapsedTime& time);
ElapsedTime ElapsedOfDays360(std::int64_t days);

// A promotion that takes effect "on the first day of the month following the date the
// conditions are met". `completed` is the first day with the full duration served; the duration
// itself was completed at the end of the day before, so a `completed` on a 1st stands.
DateValue FirstDayOfMonthAfterConditions(DateValue completed);

// The 1st of September of a year.
DateValue FirstOfSeptember(int year);
