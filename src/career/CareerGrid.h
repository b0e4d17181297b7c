#pragma once

#include "CareerStep.h"
#include "ClasseExceptionnelleRule.h"
#include "conventions/Calendar.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A date of effect and the text it comes from.
struct DatedSource {
    DateValue since = 0;
    QString source;
};

struct GridStep {
    CareerStep step;
    std::optional<int> durationMonths; // empty at the top of the grade
    int bonificationMonths = 0; // how much the bonification can take off the duration
    std::optional<int> indice; // indice majoré; empty when none is known
};

struct GradeScale {
    CareerGrade grade = CareerGrade::ClasseNormale;
    // Instituteurs are promoted on the first day of the month after the conditions are met.
    bool effectOnFirstOfNextMonth = false;
    std::optional<DatedSource> indices; // empty when the grade has no known indices
    std::vector<GridStep> steps; // from the 1st échelon up to the top

    // -1 when the grade has no such step.
    int IndexOf(CareerStep step) const;
};

// Euros per month and per point of indice, in hundred-thousandths of a euro (4,92278 € is
// 492278) so that pay is computed without binary fractions.
struct PointValue {
    std::int64_t hundredThousandths = 0;
    DatedSource dated;
};

// Where a teacher of the classe normale is placed in the hors classe, from the échelon held on
// the day of the promotion: the time kept is the time in that échelon less `deductedMonths`.
struct HorsClassePlacement {
    int fromEchelon = 0;
    int toEchelon = 0;
    int deductedMonths = 0;
};

// Promotable once `requiredMonths` have been spent in the `requiredEchelon` of the classe
// normale on the 31 August of the year of the tableau.
struct HorsClasseRule {
    int requiredEchelon = 0;
    int requiredMonths = 0;
    std::vector<HorsClassePlacement> placements;

    const HorsClassePlacement* PlacementFrom(int echelon) const;
};

// A rendez-vous de carrière of the classe normale: it falls in the school year at whose
// 31 August the teacher has spent at least `fromMonths` in the échelon and less than `toMonths`.
struct RendezVousRule {
    int echelon = 0;
    int fromMonths = 0;
    int toMonths = 0;
    bool appraisalForHorsClasse = false; // its appraisal is the one the hors classe keeps
};

struct RendezVousRules {
    QString source;
    std::vector<RendezVousRule> meetings; // in the order of the career
};

struct CareerGrid {
    DateValue since = 0;
    QString title;
    QString source;
    PointValue point;
    std::vector<GradeScale> grades; // one for each CareerGrade, in the enum's order
    HorsClasseRule horsClasse;
    // Empty for a grid that gives no rule of access to the classe exceptionnelle.
    std::optional<ClasseExceptionnelleRule> classeExceptionnelle;
    RendezVousRules rendezVous;

    const GradeScale& Scale(CareerGrade grade) const;
};

// Grids by date of effect, oldest first.
class CareerGrids {
public:
    // The grids must be sorted by strictly increasing date of effect (the loader checks it).
    explicit CareerGrids(std::vector<CareerGrid> grids);

    // The newest grid whose date of effect is on or before the date; CareerInputError when the
    // date comes before every grid.
    const CareerGrid& InForceOn(DateValue date) const;
    const std::vector<CareerGrid>& All() const { return m_grids; }

private:
    std::vector<CareerGrid> m_grids;
};
