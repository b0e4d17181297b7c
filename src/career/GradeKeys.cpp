#include "GradeKeys.h"

#include <cstddef>

namespace {

// In the order of CareerGrade.
constexpr std::array<QLatin1StringView, 4> kKeys { QLatin1StringView("classe_normale"),
    QLatin1StringView("hors_classe"), QLatin1StringView("classe_exceptionnelle"),
    QLatin1StringView("instituteur") };

} // namespace

QLatin1StringView GradeKey(CareerGrade grade) { return kKeys[std::size_t(grade)]; }

std::optional<CareerGrade> GradeOfKey(QStringView key)
{
    for (const CareerGrade grade : kAllGrades)
        if (key == GradeKey(grade))
            return grade;
    return std::nullopt;
}
