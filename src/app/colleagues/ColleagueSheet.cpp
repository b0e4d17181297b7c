/*
 * Turns the shown rows, in the order given, into a sheet: headings from ColleagueColumns, each
 * row's cells from CellsOf, and RulesLines for `today`. When only this school year is kept, the
 * title names that year.
 */
#include "ColleagueSheet.h"

#include "app/career/OutlookTexts.h"
#include "career/CareerDates.h"
#include "conventions/DateText.h"

ColleagueSheet ColleagueSheetOf(const std::vector<const ColleagueRow*>& rows,
    const CareerGrids& grids, DateValue today, bool thisYearOnly)
{
    ColleagueSheet sheet;
    sheet.title = QStringLiteral("Tableau des collègues au %1").arg(FormatFullDate(today));
    if (thisYearOnly)
        sheet.title
            += QStringLiteral(" — ce qui change en %1").arg(SchoolYearText(SchoolYearOf(today)));
    for (const ColleagueColumn& column : ColleagueColumns())
        sheet.headings.push_back(column.heading);
    for (const ColleagueRow* row : rows)
        sheet.rows.push_back(CellsOf(*row));
    sheet.rules = RulesLines(grids, today);
    return sheet;
}
