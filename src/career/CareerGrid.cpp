#include "CareerGrid.h"

#include "CareerErrors.h"
#include "CareerText.h"
#include "conventions/DateText.h"

#include <cstddef>

int GradeScale::IndexOf(CareerStep step) const
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].step == step)
            return int(i);
    }
    return -1;
}

const GradeScale& CareerGrid::Scale(CareerGrade grade) const
{
    return grades.at(std::size_t(grade));
}

CareerGrids::CareerGrids(std::vector<CareerGrid> grids, std::vector<PayRules> pay)
    : m_grids(std::move(grids))
    , m_pay(std::move(pay))
{
}

const PayRules* CareerGrids::PayInForceOn(DateValue date) const
{
    for (auto rules = m_pay.rbegin(); rules != m_pay.rend(); ++rules) {
        if (rules->since <= date)
            return &*rules;
    }
    return nullptr;
}

const CareerGrid& CareerGrids::InForceOn(DateValue date) const
{
    for (auto grid = m_grids.rbegin(); grid != m_grids.rend(); ++grid) {
        if (grid->since <= date)
            return *grid;
    }
    if (m_grids.empty())
        throw CareerInputError(QStringLiteral("Aucune grille de carrière n'est chargée."));
    throw CareerInputError(QStringLiteral("Aucune grille de carrière n'est en vigueur le %1 : "
                                          "la plus ancienne s'applique depuis le %2.")
                               .arg(FormatFullDate(date), FormatFullDate(m_grids.front().since)));
}
