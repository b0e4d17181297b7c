#include "Pay.h"

std::int64_t GrossMonthlyCents(int indice, std::int64_t pointHundredThousandths)
{
    // Hundred-thousandths to cents: 1000 of them to the cent.
    const std::int64_t hundredThousandths = std::int64_t(indice) * pointHundredThousandths;
    return (hundredThousandths + 500) / 1000;
}
