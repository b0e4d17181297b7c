#pragma once

// The career of a teacher of the écoles under the rules in force since 1 September 2017: from
// the step held, the date each later step of the grade is reached, at the normal rhythm and with
// the one-year bonifications, with its indice majoré and indicative gross pay; for the classe
// normale, the first tableau of promotion to the hors classe and where it would place them.
// The durations, indices and value of the point come from dated grids (CareerGridFile.h), never
// from the code. No widget: the career window shows what this computes.

#include "CareerDates.h"
#include "CareerGrid.h"
#include "HorsClasse.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct CareerInput {
    CareerGrade grade = CareerGrade::ClasseNormale;
    CareerStep step; // the step held
    DateValue since = 0; // "Depuis le": the date of effect of the step held
    ElapsedTime kept; // "Ancienneté conservée" in the step held
    // The one-year bonification was obtained in the step held. Refused where the grid allows
    // none.
    bool bonificationObtained = false;
    // The rules applied are those of the grid in force on this date: the window passes today.
    DateValue rulesDate = 0;
};

struct CareerRow {
    CareerStep step;
    QString label; // "6e échelon"
    DateValue normalDate = 0; // reached at the normal rhythm
    DateValue bonifiedDate = 0; // reached with every bonification still possible
    // What the bonification takes off this step in the bonified column (0 when none).
    int bonificationMonths = 0;
    std::optional<int> indice; // empty when the grid knows none
    std::optional<std::int64_t> grossMonthlyCents; // indice × value of the point
    bool reached = false; // at the normal rhythm, on or before the rules date (today)
};

struct CareerTimeline {
    const CareerGrid* grid = nullptr; // the grid applied (owned by the CareerGrids)
    QString rules; // in French: which grid, indices and point, and since when
    std::vector<CareerRow> rows; // from the step held to the top of the grade
    // The grade has échelons that a bonification can shorten: the bonified column means
    // something.
    bool bonifiable = false;
    // The first échelon not yet reached on the rules date, in one French sentence: "Prochain
    // échelon : 7e échelon le 01/09/2028, le 01/09/2027 avec la bonification." Empty when every
    // échelon of the grade is reached.
    QString nextStep;
    // Classe normale only.
    std::optional<HorsClasseOutlook> horsClasseNormal;
    std::optional<HorsClasseOutlook> horsClasseBonified;
    // Classe normale: the school years of the rendez-vous de carrière, in French sentences;
    // empty when none is to come.
    QString rendezVous;
    // Hors classe: the first tableau of the classe exceptionnelle, in a French sentence; empty
    // elsewhere.
    QString classeExceptionnelle;
};

// CareerInputError, in French, for a step the grade does not have, a negative time kept, a time
// kept not shorter than the step's duration, or a bonification the step cannot have.
CareerTimeline ComputeCareer(const CareerGrids& grids, const CareerInput& input);
