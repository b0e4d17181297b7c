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

// The row's cells, one for each column, in their order.
std::vector<Cell> CellsOf(const ColleagueRow& row);

// The column of the names, which the window sorts as the name list does.
inline constexpr int kNameColumn = 0;

// The cell as the window and the page write it: "05/03/2027", "2 343,25 €", "11".
QString CellText(const Cell& cell);

// Something of the row falls in the school year of `today`: a change of échelon (at either
// rhythm), a rendez-vous de carrière (at either), or a tableau of promotion to a grade.
bool InSchoolYearOf(const ColleagueRow& row, DateValue today);

// "Calculé le 13/12/2026 selon les règles en vigueur ce jour.": the rules date, as the window says
// it and the rules' lines begin.
QString RulesDateLine(DateValue today);

// That line, then the grids, the rules and the sources applied: what the page and the
// spreadsheet's second sheet say the table was computed with.
QStringList RulesLines(const CareerGrids& grids, DateValue today);
