#include "LocalClock.h"

namespace {

std::chrono::year_month_day MachineToday()
{
    const QDate today = QDate::currentDate();
    return std::chrono::year { today.year() } / today.month() / today.day();
}

LocalClock& clockInUse()
{
    static LocalClock clock;
    return clock;
}

} // namespace

std::chrono::year_month_day LocalToday() { return clockInUse() ? clockInUse()() : MachineToday(); }

DateValue TodayValue() { return TodaysDate(LocalToday()); }

QDate TodayDate()
{
    const auto day = LocalToday();
    return QDate(int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())));
}

void SetLocalClock(LocalClock clock) { clockInUse() = std::move(clock); }
