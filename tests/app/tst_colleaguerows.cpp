// The colleagues' table without its window: each record's row under today's rules, the cells
// each column makes of it, the school year's filter and the text a French spreadsheet reads.
#include "app/colleagues/ColleagueColumns.h"
#include "app/colleagues/ColleagueCsv.h"
#include "app/colleagues/ColleagueSheet.h"
#include "career/CareerGridFile.h"
#include "conventions/Calendar.h"
#include "records/RecordFields.h"

#include <QtTest>

namespace {

// Dereferences what EncodeDateParts returns without a check, so it is only called with real
// calendar dates, as every call in this file is.
DateValue day(int year, int month, int dayOfMonth)
{
    return *EncodeDateParts(std::uint16_t(year), std::uint16_t(month), std::uint16_t(dayOfMonth));
}

// Every expected step, date and school-year answer below is traced from this day; its school year
// is 2026-2027.
const DateValue kToday = day(2026, 12, 13);

// Records hold dates with two-digit years, as the "01/08/23" texts of the data rows do; the
// expected "Depuis le (fiche)=01/08/2023" shows the year widened to four digits.
DateConventions recordConventions()
{
    DateConventions conventions;
    conventions.DatePattern = QStringLiteral("dd/mm/yy");
    return conventions;
}

// "NAME|STEP|DATE" for each record, in the file's order.
RecordTable tableOf(const QStringList& records)
{
    // Each line is split at '|', and value() gives an empty string for a missing part, so a short
    // line writes empty fields instead of failing.
    RecordTable table;
    for (const QString& line : records) {
        const QStringList parts = line.split(u'|');
        // The count is raised before slot() is asked for it, so each record takes the next slot
        // and the count grows by one per line, keeping the lines' order.
        IdentityRecord& record = table.slot(++table.count);
        WriteField(record, RecordField::Name, parts.value(0));
        WriteField(record, RecordField::Step, parts.value(1));
        WriteField(record, RecordField::PromotionDate, parts.value(2));
    }
    return table;
}

SavedCareerInputs saved(const QString& grade, int echelon, const QString& since)
{
    SavedCareerInputs inputs;
    inputs.grade = grade;
    inputs.echelon = echelon;
    inputs.since = since;
    return inputs;
}

// The saved inputs a row of the table below names.
SavedCareers savedSet(const QString& key)
{
    // "hors classe" saves inputs for SAUVÉ Marc and for DOUBLON Denis, both the hors classe at its
    // 3e échelon since 01/09/2025; any other key but "grade inconnu" gives no saved inputs, so
    // rows are computed from the record alone.
    if (key == "hors classe")
        return { { QStringLiteral("SAUVÉ Marc"), saved("hors_classe", 3, "2025-09-01") },
            { QStringLiteral("DOUBLON Denis"), saved("hors_classe", 3, "2025-09-01") } };
    // The grade text here is not one the expected remark accepts, so the row reports the saved
    // data as partly unusable and falls back to defaults.
    if (key == "grade inconnu")
        return { { QStringLiteral("SAUVÉ Marc"), saved("professeur_agrege", 3, "2025-09-01") } };
    return {};
}

// Looks the column up by its heading and renders that column's cell for the row; a heading no
// column has records a failure naming it and yields an empty string, so a renamed column fails its
// data row.
QString cellNamed(const ColleagueRow& row, const QString& heading)
{
    for (const ColleagueColumn& column : ColleagueColumns())
        if (column.heading == heading)
            return CellText(column.cell(row));
    QTest::qFail(
        qPrintable(QStringLiteral("pas de colonne « %1 »").arg(heading)), __FILE__, __LINE__);
    return {};
}

// A row whose outlooks are given, to try the school year's filter on each of them.
ColleagueRow rowWith(const std::function<void(CareerTimeline&)>& outlooks)
{
    // The figures are emplaced before the callback runs, so InSchoolYearOf finds a timeline that
    // holds only the outlook the callback sets.
    ColleagueRow row;
    row.figures.emplace();
    outlooks(row.figures->timeline);
    return row;
}

// Cell's fields go kind, text, number, date, as the Date and Integer cells in csv_data show;
// fromUtf8 keeps the accented literals intact.
Cell text(const char* value) { return { CellKind::Text, QString::fromUtf8(value), 0, 0 }; }

} // namespace

// Both types travel through QTest data columns, which requires them to be declared as metatypes.
Q_DECLARE_METATYPE(ColleagueRow)
Q_DECLARE_METATYPE(Cell)

class TestColleagueRows : public QObject {
    Q_OBJECT

private slots:
    // What each record gives: the record's own texts, how its career was computed, the step
    // held today and the next one at both rhythms, the grade's tableau, and the reason for
    // what could not be computed.
    void rows_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QString>("savedInputs");
        QTest::addColumn<int>("row");
        // rows() splits each entry at its first '=', so a heading cannot hold '=', while an
        // expected cell may.
        QTest::addColumn<QStringList>("expected"); // "Heading=cell"

        QTest::newRow("4e depuis 01/08/23: 5e, puis 6e après 2 ans 6 mois")
            << QStringList { "DAVID Anaïs|4|01/08/23" } << "" << 0
            << QStringList { "Nom=DAVID Anaïs", "Échelon (fiche)=4", "Depuis le (fiche)=01/08/2023",
                   "Calcul=d'après la fiche",
                   "Corps et grade=Professeur des écoles — classe normale",
                   "Échelon aujourd'hui=5e échelon", "Prochain échelon=6e échelon", "Le=01/02/2028",
                   "Avec la bonification=", "Remarques=" };
        QTest::newRow("6e depuis 06/2025: un an plus tôt avec la bonification")
            << QStringList { "BERNARD Paul|6|01/06/25" } << "" << 0
            << QStringList { "Échelon aujourd'hui=6e échelon", "Prochain échelon=7e échelon",
                   "Le=01/06/2028", "Avec la bonification=01/06/2027" };
        QTest::newRow("6e depuis 09/2023: le 7e atteint, sa bonification passée")
            << QStringList { "PETIT Zoé|6|01/09/23" } << "" << 0
            << QStringList { "Échelon aujourd'hui=7e échelon", "Prochain échelon=8e échelon",
                   "Le=01/09/2029", "Avec la bonification=" };
        QTest::newRow("11e: dernier échelon, promouvable à la hors classe")
            << QStringList { "LEROY Luc|11|01/02/21" } << "" << 0
            << QStringList { "Prochain échelon=dernier échelon atteint",
                   "Le=", "Tableau d'avancement=Hors classe, tableau 2027 (déjà promouvable)" };
        // An empty date mask is reported as a missing date with an empty "Depuis le (fiche)",
        // whereas the impossible date of the next row keeps its raw text there and quotes it in
        // the remark.
        QTest::newRow("date laissée vide")
            << QStringList { "BLANC Aline|5|  /  /  " } << "" << 0
            << QStringList { "Échelon (fiche)=5", "Depuis le (fiche)=", "Calcul=",
                   "Prochain échelon=", "Remarques=La fiche ne donne pas la date de l'échelon." };
        QTest::newRow("date qui n'existe pas")
            << QStringList { "FAUX Bruno|6|31/02/21" } << "" << 0
            << QStringList { "Depuis le (fiche)=31/02/21", "Calcul=", "Prochain échelon=",
                   "Remarques=Date de la fiche illisible\u00a0: '31/02/21' n'est pas une date "
                   "correcte." };
        // The step is read from the record, so the calculation is still "d'après la fiche", but
        // the grade's grid has no 12e échelon, leaving the grade and step cells empty.
        QTest::newRow("échelon que les grilles n'ont pas")
            << QStringList { "HORS Grille|12|01/09/20" } << "" << 0
            << QStringList { "Échelon (fiche)=12", "Calcul=d'après la fiche",
                   "Corps et grade=", "Prochain échelon=",
                   "Remarques=Carrière non calculée\u00a0: Le grade « Professeur des écoles — "
                   "classe normale » n'a pas de 12e échelon." };
        QTest::newRow("échelon illisible")
            << QStringList { "LETTRE Ali|a|01/09/20" } << "" << 0
            << QStringList { "Échelon (fiche)=a", "Calcul=", "Prochain échelon=",
                   "Remarques=Échelon de la fiche illisible\u00a0: 'a' n'est pas une valeur "
                   "entière correcte." };
        QTest::newRow("nom de 20 caractères")
            << QStringList { "ABCDEFGHIJKLMNOPQRST|7|01/03/22" } << "" << 0
            << QStringList { "Nom=ABCDEFGHIJKLMNOPQRST", "Échelon aujourd'hui=8e échelon",
                   "Remarques=" };
        QTest::newRow("nom avec un caractère invisible")
            << QStringList { "INVISIBLE\u0001 Chloé|4|01/09/23" } << "" << 0
            << QStringList { "Nom=INVISIBLE\u0001 Chloé", "Échelon aujourd'hui=5e échelon",
                   "Remarques=Le nom contient des caractères invisibles." };
        // The record says 2e échelon, yet today's step and the grade come from the saved hors
        // classe inputs, 3e since 01/09/2025; the record's own step still shows in "Échelon
        // (fiche)".
        QTest::newRow("données de carrière enregistrées")
            << QStringList { "SAUVÉ Marc|2|01/09/10" } << "hors classe" << 0
            << QStringList { "Échelon (fiche)=2", "Calcul=données enregistrées",
                   "Corps et grade=Professeur des écoles — hors classe",
                   "Échelon aujourd'hui=3e échelon", "Remarques=" };
        QTest::newRow("données enregistrées pour un grade inconnu")
            << QStringList { "SAUVÉ Marc|2|01/09/10" } << "grade inconnu" << 0
            << QStringList { "Calcul=données enregistrées",
                   "Remarques=Données de carrière en partie inutilisables (grade, échelon)\u00a0: "
                   "valeurs par défaut à la place." };
        // The same two records back both rows: the saved inputs, keyed by name, go to the first
        // record only, and the second is computed from its own 8e échelon with a remark about the
        // earlier namesake.
        QTest::newRow("deux fiches d'un nom: la première a les données")
            << QStringList { "DOUBLON Denis|3|01/09/24", "DOUBLON Denis|8|01/09/19" }
            << "hors classe" << 0 << QStringList { "Calcul=données enregistrées", "Remarques=" };
        QTest::newRow("deux fiches d'un nom: la seconde n'a que les siennes")
            << QStringList { "DOUBLON Denis|3|01/09/24", "DOUBLON Denis|8|01/09/19" }
            << "hors classe" << 1
            << QStringList { "Échelon (fiche)=8", "Calcul=d'après la fiche",
                   "Corps et grade=Professeur des écoles — classe normale",
                   "Remarques=Une fiche précédente porte le même nom\u00a0: calcul d'après cette "
                   "fiche seule." };
    }
    void rows()
    {
        QFETCH(QStringList, records);
        QFETCH(QString, savedInputs);
        QFETCH(int, row);
        QFETCH(QStringList, expected);
        const std::vector<ColleagueRow> rows = ComputeColleagueRows(tableOf(records),
            savedSet(savedInputs), ShippedCareerGrids(), recordConventions(), kToday);
        // Checked first so that rows[row] is in range, and because every record gives a row, even
        // one whose career could not be computed.
        QCOMPARE(rows.size(), std::size_t(records.size()));
        for (const QString& pair : expected) {
            const qsizetype equals = pair.indexOf(u'=');
            QCOMPARE(cellNamed(rows[std::size_t(row)], pair.left(equals)), pair.mid(equals + 1));
        }
    }

    // A row computed from the record is the career window's own for that situation.
    void rowIsTheCareerWindows()
    {
        // The career window's computation is run by hand on the same situation as the record
        // "BERNARD Paul|6|01/06/25": step 6 since 1 June 2025 under today's rules.
        const std::vector<ColleagueRow> rows
            = ComputeColleagueRows(tableOf({ "BERNARD Paul|6|01/06/25" }), {}, ShippedCareerGrids(),
                recordConventions(), kToday);
        CareerInput input;
        input.step = { 6, 0 };
        input.since = day(2025, 6, 1);
        input.rulesDate = kToday;
        const CareerFigures expected = ComputeCareerFigures(ShippedCareerGrids(), input, {}, {});
        QVERIFY(rows[0].figures);
        QCOMPARE(rows[0].figures->timeline.next, expected.timeline.next);
        QCOMPARE(rows[0].figures->timeline.horsClasseNormal, expected.timeline.horsClasseNormal);
        // Checked before its gross amount is read on the next line.
        QVERIFY(expected.payNow);
        // Both sides go through CellText, so the pay column at index 12 is compared as the table
        // formats a Euros cell, not as raw cents.
        QCOMPARE(CellText(ColleagueColumns()[12].cell(rows[0])),
            CellText({ CellKind::Euros, {}, expected.payNow->grossCents, 0 }));
    }

    // The school year of 13/12/2026 is 2026-2027: from 01/09/2026 to 31/08/2027.
    void schoolYear_data()
    {
        QTest::addColumn<ColleagueRow>("row");
        QTest::addColumn<bool>("inYear");
        // Builds a row whose only outlook is the move to the 7e échelon on a normal date, with an
        // optional earlier date under the bonification.
        const auto next = [](DateValue normal, std::optional<DateValue> bonified) {
            return rowWith([=](CareerTimeline& timeline) {
                timeline.next = NextStep { { 7, 0 }, normal, bonified };
            });
        };
        // The first three rows are the year's bounds: 31/08/2027 is its last day and 01/09/2026
        // its first, while 01/09/2027 already falls in the next year.
        QTest::newRow("échelon le 31/08/2027") << next(day(2027, 8, 31), {}) << true;
        QTest::newRow("échelon le 01/09/2027") << next(day(2027, 9, 1), {}) << false;
        QTest::newRow("échelon le 01/09/2026") << next(day(2026, 9, 1), {}) << true;
        // The normal date, 01/03/2028, is outside 2026-2027 but the bonified one, 01/03/2027, is
        // inside, so either date is enough to keep the row.
        QTest::newRow("avec la bonification seulement")
            << next(day(2028, 3, 1), day(2027, 3, 1)) << true;
        const auto meeting = [](int year, std::optional<int> earlier) {
            return rowWith([=](CareerTimeline& timeline) {
                // Only the meeting's year and its earlier year vary here: a year of 2027 counts
                // for 2026-2027 and 2028 does not, unless the earlier year given with it is 2027.
                timeline.rendezVous.push_back({ 2, 8, year, earlier, false });
            });
        };
        QTest::newRow("rendez-vous en 2026-2027") << meeting(2027, {}) << true;
        QTest::newRow("rendez-vous en 2027-2028") << meeting(2028, {}) << false;
        QTest::newRow("rendez-vous plus tôt avec les bonifications") << meeting(2028, 2027) << true;
        const auto tableau = [](int year, bool exceptionnelle) {
            return rowWith([=](CareerTimeline& timeline) {
                GradePromotionOutlook outlook;
                // The tableau's year is set on the hors classe or the classe exceptionnelle
                // outlook; 2027 is kept for either and 2028 is not.
                outlook.tableauYear = year;
                (exceptionnelle ? timeline.classeExceptionnelle : timeline.horsClasseNormal)
                    = outlook;
            });
        };
        QTest::newRow("tableau de la hors classe 2027") << tableau(2027, false) << true;
        QTest::newRow("tableau de la hors classe 2028") << tableau(2028, false) << false;
        QTest::newRow("tableau de la classe exceptionnelle 2027") << tableau(2027, true) << true;
        // A default row has no figures at all and is never in the school year.
        QTest::newRow("rien de calculé") << ColleagueRow {} << false;
    }
    void schoolYear()
    {
        QFETCH(ColleagueRow, row);
        QFETCH(bool, inYear);
        QCOMPARE(InSchoolYearOf(row, kToday), inYear);
    }

    // Each kind of cell as a French spreadsheet reads it, and what must be quoted or disarmed.
    void csv_data()
    {
        // Euros are whole cents written with a decimal comma and two decimals (234325 gives
        // "2343,25", 7 gives "0,07"), and dates are dd/mm/yyyy, as a French spreadsheet expects.
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QString>("field");
        QTest::newRow("texte") << text("DAVID Anaïs") << "DAVID Anaïs";
        QTest::newRow("vide") << Cell {} << "";
        QTest::newRow("date") << Cell { CellKind::Date, {}, 0, day(2027, 3, 5) } << "05/03/2027";
        QTest::newRow("entier") << Cell { CellKind::Integer, {}, 170, 0 } << "170";
        QTest::newRow("euros") << Cell { CellKind::Euros, {}, 234325, 0 } << "2343,25";
        QTest::newRow("euros ronds") << Cell { CellKind::Euros, {}, 200000, 0 } << "2000,00";
        QTest::newRow("centimes") << Cell { CellKind::Euros, {}, 7, 0 } << "0,07";
        // A ';' would split the field, so the text is quoted; quotes inside are doubled; a leading
        // '=', '-' or '@' gets an apostrophe so the text is not read as a formula.
        QTest::newRow("point-virgule") << text("a;b") << "\"a;b\"";
        QTest::newRow("guillemets") << text("dit \"Zoé\"") << "\"dit \"\"Zoé\"\"\"";
        QTest::newRow("formule") << text("=1+1") << "'=1+1";
        QTest::newRow("formule commençant par -") << text("-2+3") << "'-2+3";
        QTest::newRow("formule commençant par @") << text("@SUM(A1)") << "'@SUM(A1)";
    }
    void csv()
    {
        QFETCH(Cell, cell);
        QFETCH(QString, field);
        ColleagueSheet sheet;
        sheet.headings = { QStringLiteral("Nom"), QStringLiteral("Valeur") };
        // The tested cell sits alone in the second column after a fixed "X", so the expected text
        // isolates its field.
        sheet.rows = { { text("X"), cell } };
        const QByteArray bytes = ColleagueCsv(sheet);
        // The export starts with the UTF-8 byte order mark; mid(3) skips it, leaving a
        // ';'-separated heading line and a data line, each ended by CRLF.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(
            QString::fromUtf8(bytes.mid(3)), QStringLiteral("Nom;Valeur\r\nX;%1\r\n").arg(field));
    }

    // Every row of the file, in the order the window gives, and the rules it was computed with.
    void sheetHoldsEveryRowInTheOrderGiven()
    {
        // C's 12e échelon cannot be computed, yet its row is still produced and can be put on the
        // sheet.
        const std::vector<ColleagueRow> rows
            = ComputeColleagueRows(tableOf({ "A|4|01/08/23", "B|6|01/06/25", "C|12|01/09/20" }), {},
                ShippedCareerGrids(), recordConventions(), kToday);
        // The rows are handed over as pointers, C before A, with B left out: the sheet keeps
        // exactly that order and leaves out what it is not given.
        const ColleagueSheet sheet
            = ColleagueSheetOf({ &rows[2], &rows[0] }, ShippedCareerGrids(), kToday, true);
        QCOMPARE(sheet.rows.size(), std::size_t(2));
        QCOMPARE(sheet.rows[0][kNameColumn].text, QStringLiteral("C"));
        QCOMPARE(sheet.rows[1][kNameColumn].text, QStringLiteral("A"));
        QCOMPARE(sheet.headings.size(), ColleagueColumns().size());
        QCOMPARE(sheet.title,
            QStringLiteral("Tableau des collègues au 13/12/2026 — ce qui change en 2026-2027"));
        // The first rules line carries today's date, and one line names the date the grid came
        // into force.
        QVERIFY(sheet.rules.value(0).contains(QStringLiteral("13/12/2026")));
        QVERIFY(sheet.rules.join(u'\n').contains(QStringLiteral("grille en vigueur depuis le")));
    }
};

// No widget is shown in these tests, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestColleagueRows)
#include "tst_colleaguerows.moc"
