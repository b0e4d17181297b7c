#pragma once

#include "CareerDates.h"
#include "CareerStep.h"

#include <QString>

#include <cstdint>

// The grade's name as the teacher reads it, "Professeur des écoles — hors classe".
QString GradeName(CareerGrade grade);

// The grade as a sentence names it after "la": "classe normale", "hors classe".
QString GradeWords(CareerGrade grade);

// "1er", "2e".
QString OrdinalNumber(int n);

// "1er échelon", "6e échelon", "5e échelon, 2e chevron".
QString StepLabel(CareerStep step);

// A duration in months as the decrees write it: "9 mois", "1 an", "2 ans 6 mois".
QString FormatMonths(int months);

// "4 mois 10 jours", "2 ans", "1 an 1 jour"; "aucune" for nothing.
QString FormatElapsed(const ElapsedTime& time);

// "1 944,50 €", the thousands apart by a no-break space.
QString FormatEuros(std::int64_t cents);

// "4,92278 €".
QString FormatPointValue(std::int64_t hundredThousandths);
