#pragma once

// Where a teacher stands in the career: the grade and the step in it. The grids, the texts
// and the rules all speak of these, and this file of nothing else.

enum class CareerGrade { ClasseNormale, HorsClasse, ClasseExceptionnelle, Instituteur };

// An échelon, and for the classe exceptionnelle's 5th échelon one of its chevrons (0: none).
struct CareerStep {
    int echelon = 1;
    int chevron = 0;
    friend bool operator==(const CareerStep&, const CareerStep&) = default;
};
