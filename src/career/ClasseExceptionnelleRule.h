#pragma once

#include <QString>

#include <algorithm>
#include <vector>

// Where a teacher of the hors classe is placed in the classe exceptionnelle, from the échelon held
// on the day of the promotion: the échelon whose indice is equal or next above, and whether the
// time spent in the échelon held is kept there (limited to what the new échelon needs).
struct ClasseExceptionnellePlacement {
    int fromEchelon = 0; // of the hors classe
    int toEchelon = 0; // of the classe exceptionnelle
    bool keepsTime = false;
};

// Promotable once the `requiredEchelon` of the hors classe is reached on the 31 August of the
// year of the tableau.
struct ClasseExceptionnelleRule {
    int requiredEchelon = 0;
    QString source; // the texts the rule comes from, shown with the grid's sources
    std::vector<ClasseExceptionnellePlacement> placements;

    const ClasseExceptionnellePlacement* PlacementFrom(int echelon) const
    {
        const auto found = std::find_if(placements.begin(), placements.end(),
            [echelon](const ClasseExceptionnellePlacement& p) { return p.fromEchelon == echelon; });
        return found == placements.end() ? nullptr : &*found;
    }
};
