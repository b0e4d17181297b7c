#pragma once

#include <cstdint>

// Indicative gross monthly pay, in cents: indice × value of the point, rounded to the nearest
// cent (half up), computed on integers so that no binary fraction shifts a cent.
std::int64_t GrossMonthlyCents(int indice, std::int64_t pointHundredThousandths);
