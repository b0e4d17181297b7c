#pragma once

// The colleagues' table as the window shows it, the spreadsheets hold it and the page prints it:
// its columns and their cells, written once for all of them. A cell keeps its type (a date, a
// whole number, an amount) so that a spreadsheet gets real dates and numbers.

#include "ColleagueRows.h"

#include <QString>

#include <cstdint>
#include <vector>

enum class CellKind { Empty, Text, Date, Integer, Euros };

struct Cell {
    CellKind kind = CellKind::Empty;
    QString text; // Text
    std::int64_t number = 0; // Integer: the number; Euros: the cents
    DateValue date = 0; // Date
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct ColleagueColumn {
    QString heading;
    Cell (*cell)(const ColleagueRow& row);
};

// In the order shown.
const std::vector<ColleagueColumn>& ColleagueColumns();

// The column of the names, which the window sorts as the name list does.
inline constexpr int kNameColumn = 0;

// The cell as the window and the page write it: "05/03/2027", "2 343,25 €", "11".
QString CellText(const Cell& cell);

// Something of the row falls in the school year of `today`: a change of échelon (at either
// rhythm), a rendez-vous de carrière (at either), or a tableau of promotion to a grade.
bool InSchoolYearOf(const ColleagueRow& row, DateValue today);

// "Règles en vigueur le 13/12/2026 : grilles du …, rémunérations du …", and their sources: what
// the page's foot and the spreadsheet's second sheet say the table was computed with.
QStringList RulesLines(const CareerGrids& grids, DateValue today);
