#pragma once

// The career as the window shows it and its page prints it, in texts, written once for both:
// the table's columns and cells, and the hors-classe outlook's lines.

#include "career/Career.h"

#include <QString>
#include <QStringList>

#include <array>

// The table's columns; its rows are headed by their échelons.
enum CareerColumn { kReachedColumn, kNormalColumn, kBonifiedColumn, kIndiceColumn, kPayColumn };
inline constexpr int kCareerColumns = 5;

QString ColumnHeading(CareerColumn column);
// Numbers stand right-aligned, on screen and on paper.
bool RightAligned(CareerColumn column);
// The bonified column only where the grade has bonifications.
bool ColumnShown(CareerColumn column, const CareerTimeline& timeline);
QString CellText(const CareerRow& row, CareerColumn column);

// "Au rythme normal : promouvable …" and "Avec les bonifications : promouvable …", or the one
// sentence when both rhythms give the same; none outside the classe normale.
QStringList HorsClasseLines(const CareerTimeline& timeline);
