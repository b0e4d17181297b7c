#pragma once

#include "CareerGrid.h"
#include "HorsClasse.h"

#include <QString>

#include <vector>

// The school years of the rendez-vous de carrière still to come on the timelines of the
// classe normale, in one French sentence: "Rendez-vous de carrière : 1er en 2025-2026
// (6e échelon), …". The bonified timeline adds a sentence where it brings one earlier. Empty
// when none is to come: a school year that ended on or before `today` is past.
QString RendezVousSentence(const CareerGrid& grid, const std::vector<StepSpan>& normal,
    const std::vector<StepSpan>& bonified, DateValue today);
