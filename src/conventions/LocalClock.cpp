#include "LocalClock.h"

#include <ctime>

namespace {

std::chrono::year_month_day MachineToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return std::chrono::year { local.tm_year + 1900 } / (local.tm_mon + 1) / local.tm_mday;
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
