#pragma once

#include "Calendar.h"

#include <cstdint>

// The days from one date to another on the administration's year of twelve months of 30 days:
// 360 × the years between them + 30 × the months + the days, each the difference of the dates'
// own parts. A 31st counts as 31 and February's length plays no part (28 February to 1 March
// is 3 days). Negative when `to` comes before `from`.
std::int64_t Days360Between(DateValue from, DateValue to);
