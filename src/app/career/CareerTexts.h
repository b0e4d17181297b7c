#pragma once

// The career's table as the window shows it and its page prints it, in texts, written once for
// both: its columns and cells.

#include "career/CareerFigures.h"

#include <QString>

#include <vector>

// The table's columns; its rows are headed by their échelons.
enum CareerColumn {
    kReachedColumn,
    kNormalColumn,
    kBonifiedColumn,
    kIndiceColumn,
    kPayColumn,
    kGrossColumn,
    kNetColumn
};
inline constexpr int kCareerColumns = 7;

QString ColumnHeading(CareerColumn column);
// Numbers stand right-aligned, on screen and on paper.
bool RightAligned(CareerColumn column);
// The bonified column only where the grade has bonifications, the net only where its inputs are
// given.
bool ColumnShown(CareerColumn column, const CareerFigures& figures);
// The columns shown, in their order.
std::vector<CareerColumn> ShownColumns(const CareerFigures& figures);
// The cell of row `row` of the figures' timeline.
QString CellText(const CareerFigures& figures, std::size_t row, CareerColumn column);
