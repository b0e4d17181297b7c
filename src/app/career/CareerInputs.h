#pragma once

// The career window's inputs between the career file, which keeps them as plain data, and the
// rules, which compute from them: what the window accepts, and what of a saved situation the
// grids in force can still use. No widget: the window only shows the result.

#include "career/Career.h"
#include "records/CareerFile.h"

#include <QStringList>

// The years "Depuis le" accepts.
inline constexpr int kFirstSinceYear = 1950;
inline constexpr int kLastSinceYear = 2099;

// The longest time kept each field accepts. The rules refuse, in words, a time kept as long as
// the step itself; these only bound what can be typed.
inline constexpr ElapsedTime kLongestKept { 10, 11, 30 };

// A saved situation as the window takes it back: each input the grids in force can use, the
// others at the window's defaults (the first grade, its first step, today, no time kept, no
// bonification), and the French names of those, in the window's order.
struct TakenCareerInputs {
    CareerInput input;
    QStringList unused;
};

// `inForce` is the grid in force `today`, which is both the rules date and the default of
// "Depuis le".
TakenCareerInputs TakeSavedInputs(
    const SavedCareerInputs& saved, const CareerGrid& inForce, DateValue today);

// The inputs as the career file keeps them. A date outside the years accepted is not kept.
SavedCareerInputs SavedInputsOf(const CareerInput& input);

// Whether "Depuis le" accepts this date.
bool SinceYearAccepted(DateValue since);
