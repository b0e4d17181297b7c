#pragma once

// Every person of the data file at once, under today's rules: for each record, in the file's
// order, what the career window would compute for that name, from the inputs saved for it or,
// where none are, from the record's échelon and date taken as those of the classe normale.
// Values only, and what could not be computed with its reason: the columns make the texts.

#include "career/CareerFigures.h"
#include "conventions/DateConventions.h"
#include "records/CareerFileFormat.h"
#include "records/RecordTable.h"

#include <optional>
#include <vector>

// What a row's career is computed from.
enum class RowBasis {
    SavedInputs, // the inputs the career window saved for the name
    Record, // the record's échelon and date, as the échelon of the classe normale held since then
    Nothing, // neither gives a situation the rules can start from
};

struct ColleagueRow {
    QString name; // as the record holds it
    QString recordStep; // the record's texts, as it holds them
    QString recordDate;
    std::optional<int> recordEchelon; // when the step is a whole number
    std::optional<DateValue> recordSince; // when the date is one
    RowBasis basis = RowBasis::Nothing;
    std::optional<CareerFigures> figures;
    // Why part of the row, or all of it, could not be computed, in French sentences.
    QStringList notes;
};

// `careers` are the saved inputs (none when the career file could not be read); `conventions`
// read the record's dates as the main window reads them; `today` is the rules date.
std::vector<ColleagueRow> ComputeColleagueRows(const RecordTable& records,
    const SavedCareers& careers, const CareerGrids& grids, const DateConventions& conventions,
    DateValue today);
