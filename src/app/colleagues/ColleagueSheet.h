#pragma once

// The colleagues' table as it leaves the program, in a spreadsheet or on paper: the rows the
// window shows, in its order, as cells, with what they were computed with.

#include "ColleagueColumns.h"

#include <QStringList>

#include <vector>

struct ColleagueSheet {
    QString title; // "Tableau des collègues au 13/12/2026"
    std::vector<QString> headings;
    std::vector<std::vector<Cell>> rows;
    QStringList rules; // the rules date and the sources (RulesLines)
};

// `thisYearOnly` says that the rows are those of the school year of `today` alone.
ColleagueSheet ColleagueSheetOf(const std::vector<const ColleagueRow*>& rows,
    const CareerGrids& grids, DateValue today, bool thisYearOnly);

// The name of the spreadsheet's first sheet, and of its second.
inline constexpr char kTableSheetName[] = "Collègues";
inline constexpr char kRulesSheetName[] = "Règles et sources";
