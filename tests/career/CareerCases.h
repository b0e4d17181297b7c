#pragma once

// What the career tests share: the metatypes of their tables, dates as QDate, and the career
// computed from the shipped grids for a situation.

#include "CivilDate.h"
#include "career/Career.h"
#include "career/CareerGridFile.h"

#include <QDate>
#include <QMetaType>

Q_DECLARE_METATYPE(CareerGrade)
Q_DECLARE_METATYPE(CareerStep)
Q_DECLARE_METATYPE(ElapsedTime)

using G = CareerGrade;

inline DateValue V(QDate d) { return date(d.year(), d.month(), d.day()); }

inline QDate Q(DateValue value)
{
    const DateParts parts = DecodeDateParts(value);
    return QDate(parts.year, parts.month, parts.day);
}

// `today` is the rules date the window passes: fixed, so that the worked examples stay true.
inline CareerTimeline Compute(G grade, CareerStep step, QDate since, ElapsedTime kept = {},
    bool bonificationObtained = false, QDate today = QDate(2025, 1, 1))
{
    CareerInput input;
    input.grade = grade;
    input.step = step;
    input.since = V(since);
    input.kept = kept;
    input.bonificationObtained = bonificationObtained;
    input.rulesDate = V(today);
    return ComputeCareer(ShippedCareerGrids(), input);
}
