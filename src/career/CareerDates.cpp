#include "CareerDates.h"

#include <cstdint>

DateValue StartWithTimeKept(DateValue dateOfEffect, const ElapsedTime& kept)
{
    return AddMonths(dateOfEffect, -(kept.years * 12 + kept.months)) - kept.days;
}

DateValue FirstDayOfMonthAfterConditions(DateValue completed)
{
    const DateParts lastDay = DecodeDateParts(completed - 1);
    const DateValue firstOfThatMonth
        = *EncodeDateParts(lastDay.year, lastDay.month, std::uint16_t(1));
    return AddMonths(firstOfThatMonth, 1);
}

DateValue FirstOfSeptember(int year)
{
    return *EncodeDateParts(std::uint16_t(year), std::uint16_t(9), std::uint16_t(1));
}

int SchoolYearOf(DateValue day)
{
    const int year = DecodeDateParts(day).year;
    return day < FirstOfSeptember(year) ? year : year + 1;
}
