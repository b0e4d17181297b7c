#include "Days360.h"

std::int64_t Days360Between(DateValue from, DateValue to)
{
    const DateParts a = DecodeDateParts(from);
    const DateParts b = DecodeDateParts(to);
    return 360 * (std::int64_t(b.year) - a.year) + 30 * (std::int64_t(b.month) - a.month)
        + (std::int64_t(b.day) - a.day);
}
