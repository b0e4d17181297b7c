/*
 * Builds one row per record slot, numbered 1 to the table's count, in that order. readRecord
 * copies the record's name, step and date texts and tries to read the step and the date, adding a
 * French note for each part that fails. Each row is then computed from the inputs the career file
 * saved under its stored name, or else from the record's échelon and date. Parse errors and career
 * input errors are caught and turned into notes, so one bad record never stops the loop. A `seen`
 * set lets only the first record of a stored name use the saved inputs.
 */
#include "ColleagueRows.h"

#include "app/career/CareerInputs.h"
#include "career/CareerErrors.h"
#include "conventions/DateText.h"
#include "conventions/Errors.h"
#include "conventions/NumberText.h"
#include "records/RecordOperations.h"

#include <QSet>

namespace {

// A masked date field left empty keeps its delimiters and blanks: "  /  /  ".
bool blankDate(const QString& text, QChar delimiter)
{
    // An empty text also counts as blank, because all_of holds on an empty range; so does a text
    // made only of delimiters, such as "//".
    return std::all_of(
        text.cbegin(), text.cend(), [delimiter](QChar c) { return c.isSpace() || c == delimiter; });
}

void readRecord(const IdentityRecord& record, const DateConventions& conventions, DateValue today,
    ColleagueRow& row)
{
    row.name = ReadField(record, RecordField::Name);
    row.recordStep = ReadField(record, RecordField::Step);
    row.recordDate = ReadField(record, RecordField::PromotionDate);
    // The row keeps the record's own text; only the lookups below use the StoredName form, and any
    // difference between the two gets a note.
    if (StoredName(row.name) != row.name)
        row.notes << QStringLiteral("Le nom contient des caractères invisibles.");
    try {
        row.recordEchelon = ParseInteger(row.recordStep);
    } catch (const ConversionError& error) {
        row.notes
            << QStringLiteral("Échelon de la fiche illisible\u00a0: %1.").arg(error.message());
    }
    // A blank date returns before parsing, so recordSince stays empty and computeFromRecord will
    // skip the row, even if recordEchelon was read.
    if (blankDate(row.recordDate, conventions.DateDelimiter)) {
        row.notes << QStringLiteral("La fiche ne donne pas la date de l'échelon.");
        return;
    }
    try {
        // The parser gets the year of `today` along with the conventions, which the window sets to
        // read a two-digit year.
        row.recordSince = ParseDateText(row.recordDate, conventions, DecodeDateParts(today).year);
    } catch (const ConversionError& error) {
        row.notes << QStringLiteral("Date de la fiche illisible\u00a0: %1.").arg(error.message());
    }
}

void compute(ColleagueRow& row, const CareerGrids& grids, const CareerInput& input,
    const PayInputs& pay, const PromotionInputs& promotion)
{
    try {
        // A CareerInputError leaves figures empty but keeps the basis already set, so the row
        // still says what it was computed from, and the note says why it has no figures.
        row.figures = ComputeCareerFigures(grids, input, pay, promotion);
    } catch (const CareerInputError& error) {
        row.notes << QStringLiteral("Carrière non calculée\u00a0: %1").arg(error.message());
    }
}

void computeFromSaved(
    ColleagueRow& row, const SavedCareerInputs& saved, const CareerGrids& grids, DateValue today)
{
    row.basis = RowBasis::SavedInputs;
    // The saved inputs are taken against the grids and pay in force today. Values they cannot use
    // are named in `unused` and replaced by defaults, and the row is still computed.
    const TakenCareerInputs taken
        = TakeSavedInputs(saved, grids.InForceOn(today), grids.PayInForceOn(today), today);
    if (!taken.unused.isEmpty())
        row.notes << QStringLiteral("Données de carrière en partie inutilisables (%1)\u00a0: "
                                    "valeurs par défaut à la place.")
                         .arg(taken.unused.join(QStringLiteral(", ")));
    compute(row, grids, taken.input, taken.pay, taken.promotion);
}

void computeFromRecord(ColleagueRow& row, const CareerGrids& grids, DateValue today)
{
    // Without both a whole-number échelon and a readable date, the basis stays Nothing and nothing
    // is computed; readRecord's notes already say which part failed.
    if (!row.recordEchelon || !row.recordSince)
        return;
    row.basis = RowBasis::Record;
    CareerInput input;
    input.grade = CareerGrade::ClasseNormale;
    // The record gives only an échelon and its date: the step's second member is 0, and the pay
    // and promotion inputs are passed default-constructed.
    input.step = { *row.recordEchelon, 0 };
    input.since = *row.recordSince;
    input.rulesDate = today;
    compute(row, grids, input, {}, {});
}

} // namespace

std::vector<ColleagueRow> ComputeColleagueRows(const RecordTable& records,
    const SavedCareers& careers, const CareerGrids& grids, const DateConventions& conventions,
    DateValue today)
{
    std::vector<ColleagueRow> rows;
    rows.reserve(std::size_t(records.count));
    QSet<QString> seen;
    // Slots are numbered from 1, so the loop runs from 1 to count inclusive and gives exactly
    // count rows, matching the reserve above.
    for (int number = 1; number <= records.count; ++number) {
        ColleagueRow& row = rows.emplace_back();
        readRecord(records.slot(number), conventions, today, row);
        // The career window finds a name's inputs, and the main window its record, by the name:
        // a second record of one name is shown by neither, and has only its own fields.
        const QString key = StoredName(row.name);
        // The check comes before the insert, so the first record of a name is never marked
        // repeated and every later one is; for names A, B, A, only the third row is.
        const bool repeated = seen.contains(key);
        seen.insert(key);
        const auto saved = careers.constFind(key);
        if (repeated)
            row.notes << QStringLiteral("Une fiche précédente porte le même nom\u00a0: calcul "
                                        "d'après cette fiche seule.");
        // A repeated name goes to computeFromRecord even when inputs are saved for it, because
        // those inputs are used by the first record of that name.
        if (!repeated && saved != careers.constEnd())
            computeFromSaved(row, *saved, grids, today);
        else
            computeFromRecord(row, grids, today);
    }
    return rows;
}
