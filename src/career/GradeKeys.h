#pragma once

// The grades as the grid file and the career file name them: "classe_normale", "hors_classe",
// "classe_exceptionnelle", "instituteur". Written once here, for both files and the window.

#include "CareerStep.h"

#include <QLatin1StringView>
#include <QStringView>

#include <array>
#include <optional>

// Every grade, in the order of CareerGrade.
inline constexpr std::array<CareerGrade, 4> kAllGrades { CareerGrade::ClasseNormale,
    CareerGrade::HorsClasse, CareerGrade::ClasseExceptionnelle, CareerGrade::Instituteur };

QLatin1StringView GradeKey(CareerGrade grade);

// The grade a key names; none for a key that names none.
std::optional<CareerGrade> GradeOfKey(QStringView key);
