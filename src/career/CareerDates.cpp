#include "CareerDates.h"

#include <cstdint>

DateValue StartWithTimeKept(DateValue dateOfEffect, const ElapsedTime& kept)
{
    return AddMonths(dateOfEffect, -(kept.years * 12 + kept.months)) - kept.days;
}

ElapsedTime ElapsedBetween(DateValue from, DateValue to)
{
    if (to <= from)
        return {};
    const DateParts a = DecodeDateParts(from);
    const DateParts b = DecodeDateParts(to);
    // The month count from the calendar, one less when the day of `to` falls short.
    int months = (b.year - a.year) * 12 + (b.month - a.month);
    if (AddMonths(from, months) > to)
        --months;
    const int days = int(to - AddMonths(from, months));
    return { months / 12, months % 12, days };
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
