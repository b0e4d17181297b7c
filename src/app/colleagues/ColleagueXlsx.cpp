/*
 * Builds the workbook with libxlsxwriter in a fresh temporary folder, then reads the finished file
 * back as bytes. The formats come first, then the table sheet, then the rules sheet, then the
 * title property. workbook_close writes the file, so the bytes can only be read after it. Each
 * lxw_error goes through check, which throws a ParcovalError with a French reason. QTemporaryDir
 * removes the folder and its file when the function returns or throws.
 */
#include "ColleagueXlsx.h"

#include "ParcovalError.h"
#include "conventions/Calendar.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>

namespace {

// The library's own messages are English; the ones a user may meet are said again in French.
QString reasonOf(lxw_error error)
{
    // The file and zip errors share one message, since each arises while the workbook or its
    // temporary files are written; any other code shows the library's English text in brackets.
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("mémoire insuffisante");
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("le dossier temporaire refuse l'écriture ou le disque est plein");
    default:
        return QStringLiteral("erreur de la bibliothèque xlsxwriter (%1)")
            .arg(QString::fromUtf8(lxw_strerror(error)));
    }
}

[[noreturn]] void fail(const QString& reason)
{
    // Every failure in this file leaves through here, wrapped in one French sentence.
    throw ParcovalError(
        QStringLiteral("Le classeur n'a pas pu être préparé\u00a0: %1.").arg(reason));
}

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        fail(reasonOf(error));
}

// The formats are created by the workbook and are used only while it is open.
struct Formats {
    lxw_format* heading;
    lxw_format* date;
    lxw_format* integer;
    lxw_format* euros;
    lxw_format* text;
};

Formats formatsOf(lxw_workbook* workbook)
{
    Formats formats {};
    formats.heading = workbook_add_format(workbook);
    format_set_bold(formats.heading);
    format_set_text_wrap(formats.heading);
    format_set_align(formats.heading, LXW_ALIGN_VERTICAL_TOP);
    formats.date = workbook_add_format(workbook);
    // A date cell holds a spreadsheet date number, and this format shows it as
    // day/month/four-digit year.
    format_set_num_format(formats.date, "dd/mm/yyyy");
    formats.integer = workbook_add_format(workbook);
    format_set_num_format(formats.integer, "0");
    formats.euros = workbook_add_format(workbook);
    // Two decimals with thousands grouping, then an escaped blank and the euro sign after the
    // number.
    format_set_num_format(formats.euros, "#,##0.00\\ \"€\"");
    formats.text = workbook_add_format(workbook);
    format_set_align(formats.text, LXW_ALIGN_VERTICAL_TOP);
    return formats;
}

void writeCell(
    lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const Cell& cell, const Formats& formats)
{
    switch (cell.kind) {
    case CellKind::Empty:
        // An empty cell is not written at all, so the spreadsheet cell stays blank.
        return;
    case CellKind::Text:
        // Always a string: a text from a file is never a formula.
        check(worksheet_write_string(
            sheet, row, column, cell.text.toUtf8().constData(), formats.text));
        return;
    case CellKind::Date: {
        const DateParts parts = DecodeDateParts(cell.date);
        // The time fields are zero, so the cell is the date at midnight.
        lxw_datetime when { parts.year, parts.month, parts.day, 0, 0, 0 };
        check(worksheet_write_datetime(sheet, row, column, &when, formats.date));
        return;
    }
    case CellKind::Integer:
        check(worksheet_write_number(sheet, row, column, double(cell.number), formats.integer));
        return;
    case CellKind::Euros:
        // The number is divided by 100 before it is written, so 215043 becomes 2150.43 under the
        // euro format.
        check(worksheet_write_number(sheet, row, column, double(cell.number) / 100, formats.euros));
        return;
    }
}

// A column as wide as its longest text, in characters, up to a width that still leaves others on
// the screen (a longer text wraps in its cell when asked); a heading wraps at its blanks.
double widthOf(const ColleagueSheet& sheet, std::size_t column)
{
    constexpr qsizetype kWidest = 60;
    qsizetype widest = 0;
    // A heading counts by its longest word, because the heading format wraps at blanks; words of
    // 4, 2 and 8 characters count 8.
    for (const QString& word : sheet.headings[column].split(u' '))
        widest = std::max(widest, word.size());
    for (const std::vector<Cell>& row : sheet.rows)
        widest = std::max(widest, CellText(row[column]).size());
    // The width is capped at 60, plus 2 for room, so a widest text of 75 gives 62 and one of 10
    // gives 12.
    return double(std::min(widest, kWidest) + 2);
}

void writeTable(lxw_workbook* workbook, const ColleagueSheet& sheet, const Formats& formats)
{
    lxw_worksheet* table = workbook_add_worksheet(workbook, kTableSheetName);
    // This call reports failure by a null sheet rather than an lxw_error.
    if (!table)
        fail(QStringLiteral("feuille non créée"));
    for (std::size_t c = 0; c < sheet.headings.size(); ++c) {
        const auto column = lxw_col_t(c);
        check(worksheet_write_string(
            table, 0, column, sheet.headings[c].toUtf8().constData(), formats.heading));
        check(worksheet_set_column(table, column, column, widthOf(sheet, c), nullptr));
    }
    for (std::size_t r = 0; r < sheet.rows.size(); ++r)
        for (std::size_t c = 0; c < sheet.rows[r].size(); ++c)
            writeCell(table, lxw_row_t(r + 1), lxw_col_t(c), sheet.rows[r][c], formats);
    // Freezing one row keeps the headings in view while scrolling.
    worksheet_freeze_panes(table, 1, 0);
    // With no headings, `last` is column 0 instead of wrapping below zero in the unsigned
    // subtraction.
    const auto last = lxw_col_t(std::max<std::size_t>(sheet.headings.size(), 1) - 1);
    // The filter range covers the heading row and every data row; with 12 rows, it spans rows 0 to
    // 12.
    check(worksheet_autofilter(table, 0, 0, lxw_row_t(sheet.rows.size()), last));
    worksheet_set_landscape(table);
    worksheet_set_paper(table, 9); // A4
    // Row 0 is repeated at the top of each printed page.
    check(worksheet_repeat_rows(table, 0, 0));
}

void writeRules(lxw_workbook* workbook, const ColleagueSheet& sheet, const Formats& formats)
{
    lxw_worksheet* rules = workbook_add_worksheet(workbook, kRulesSheetName);
    if (!rules)
        fail(QStringLiteral("feuille non créée"));
    // One wide column, 140 characters, holds the title and the rules sentences.
    check(worksheet_set_column(rules, 0, 0, 140, nullptr));
    check(worksheet_write_string(rules, 0, 0, sheet.title.toUtf8().constData(), formats.heading));
    // The rules lines go one per row, under the title in row 0.
    for (int i = 0; i < sheet.rules.size(); ++i)
        check(worksheet_write_string(
            rules, lxw_row_t(i + 1), 0, sheet.rules[i].toUtf8().constData(), nullptr));
}

} // namespace

QByteArray ColleagueXlsx(const ColleagueSheet& sheet)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        fail(QStringLiteral("le dossier temporaire n'a pas pu être créé (%1)")
                 .arg(folder.errorString()));
    // The library opens its files with the C library's narrow calls, which on Windows read a
    // name in the system's code page, not in UTF-8: the names go in the encoding Qt gives file
    // names, and a folder that encoding cannot name is refused in words.
    const QString made = folder.filePath(QStringLiteral("classeur.xlsx"));
    const QByteArray path = QFile::encodeName(made);
    QByteArray temporary = QFile::encodeName(folder.path());
    // Decoding the encoded path and comparing it with `made` catches a folder name that the
    // encoding cannot carry.
    if (QFile::decodeName(path) != made)
        fail(QStringLiteral("le nom du dossier temporaire «\u00a0%1\u00a0» ne peut pas lui être "
                            "donné")
                 .arg(folder.path()));
    lxw_workbook_options options {};
    // tmpdir points into `temporary`, which lives until the function ends, so the library's
    // scratch files go to the same private folder.
    options.tmpdir = temporary.data();
    lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
    // workbook_new_opt gives no error code, so a null workbook is reported as a memory failure.
    if (!workbook)
        fail(reasonOf(LXW_ERROR_MEMORY_MALLOC_FAILED));
    try {
        const Formats formats = formatsOf(workbook);
        writeTable(workbook, sheet, formats);
        writeRules(workbook, sheet, formats);
        lxw_doc_properties properties {};
        QByteArray title = sheet.title.toUtf8();
        // The property points into the bytes of `title`, which stays alive across the call.
        properties.title = title.data();
        check(workbook_set_properties(workbook, &properties));
    } catch (...) {
        workbook_close(workbook);
        throw;
    }
    // The file is complete only after a successful close; a close error is raised like any other.
    check(workbook_close(workbook));
    QFile workbookFile(made);
    if (!workbookFile.open(QIODevice::ReadOnly))
        fail(workbookFile.errorString());
    // The bytes are read before `folder` goes out of scope and removes the file.
    return workbookFile.readAll();
}
