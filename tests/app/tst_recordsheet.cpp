/*
 * Checks the record sheet's PDF output by writing it and reading it back with the poppler
 * command-line tools: pdftotext gives the page's text and word boxes, pdftoppm the page count and
 * pdfinfo the paper size. Most tests fill a RecordSheet from dupont() or its widened copy
 * longest(), pass it to WriteRecordSheetPdf or PaintRecordSheet, and search the extracted text.
 * Saving failures are checked by running the probe program under strace with one system call made
 * to fail. RhythmLabel, DefaultPdfFolder and DefaultPdfFileName are checked on their own. All
 * files go into one temporary folder that lives as long as the test object.
 */
#include "ParcovalError.h"
#include "app/sheets/PagedOutput.h"
#include "app/sheets/RecordSheet.h"
#include "support/FailingFolderFlush.h"
#include "support/TestRecords.h"

#include <QPrinter>
#include <QtTest>

namespace {

// A fully filled sheet whose values differ enough to be found one by one in the extracted text;
// the three promotion dates and the three rhythms are matched by index later.
RecordSheet dupont()
{
    RecordSheet sheet;
    sheet.name = QStringLiteral("Dupont Émilie");
    sheet.numen = QStringLiteral("12E3456789ABC");
    sheet.corps = QStringLiteral("Professeur des écoles");
    sheet.step = QStringLiteral("5e échelon");
    sheet.promotionDate = QStringLiteral("31/08/20");
    sheet.heading = QStringLiteral("Vous êtes promouvable au 6e échelon");
    sheet.promotionDates
        = { QStringLiteral("28/02/23"), QStringLiteral("31/08/23"), QStringLiteral("29/02/24") };
    sheet.rhythms = { QStringLiteral("au grand choix ;"), QStringLiteral("au choix ;"),
        QStringLiteral("à l'ancienneté.") };
    sheet.seniorityStart = QStringLiteral("01/09/05");
    sheet.referenceDate = QStringLiteral("11/12/26");
    sheet.years = QStringLiteral("21");
    sheet.months = QStringLiteral("3");
    sheet.days = QStringLiteral("10");
    sheet.decimalYears = QStringLiteral("21,275");
    sheet.inspectionDate = QStringLiteral("12/03/24");
    sheet.mark = QStringLiteral("15,5");
    sheet.appraisal = QStringLiteral("très bien");
    sheet.gestion1 = QStringLiteral("G7");
    sheet.gestion2 = QStringLiteral("H8");
    sheet.poste = QStringLiteral("EEPU");
    sheet.letter = QStringLiteral("K");
    sheet.min = QStringLiteral("M12");
    sheet.dossier = QStringLiteral("D345");
    sheet.printedOn = QStringLiteral("11/12/2026");
    return sheet;
}

// The longest texts the fields hold.
RecordSheet longest()
{
    // Keeps the full sample and widens only the texts expected to fit at their longest: 255
    // letters for the name, 20 for numen and appraisal, 10 for the three codes and 5 for min and
    // dossier, all in a wide letter.
    RecordSheet sheet = dupont();
    sheet.name = QString(255, u'W');
    sheet.numen = QString(20, u'W');
    sheet.appraisal = QString(20, u'W');
    sheet.heading = QStringLiteral("Vous êtes promouvable au 256e échelon");
    for (QString* text : { &sheet.gestion1, &sheet.gestion2, &sheet.poste })
        *text = QString(10, u'W');
    sheet.min = sheet.dossier = QString(5, u'W');
    return sheet;
}

// Returns the tool's standard output. On a timeout after 30 s or a non-zero exit it returns a
// French failure message with the tool's standard error instead, so a later contains() check fails
// and prints that message rather than the test stopping.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("échec de %1 : %2")
            .arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text with its blanks made single: what a reader of the page would copy.
QString textOf(const QString& pdf)
{
    // simplified() turns every run of whitespace, line breaks included, into one space, so
    // expected phrases can be written with single spaces whatever the layout.
    return run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }).simplified();
}

// One word from pdftotext -bbox: its text and its box in points, with y growing down the page, so
// a word's top is above its bottom.
struct Word {
    QString text;
    QRectF box;
};

// The PDF's words in reading order, with their places on the page.
std::vector<Word> wordsOf(const QString& pdf)
{
    // Matches each word element of the -bbox XHTML output. The text group stops at the next '<'
    // and entities are left as written, which is enough for the plain headings searched later.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    const QString html
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    // Words are kept in the order pdftotext writes them, and the spacing test relies on that order
    // as the reading order.
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({ match.captured(5), QRectF(topLeft, bottomRight) });
    }
    return words;
}

// Renders every page as a small 20 dpi PNG whose name starts with the prefix pictures, then counts
// the PNG files in that folder that start with the prefix; pdftoppm adds a page number to each
// name.
int pagesOf(const QString& pdf, const QString& pictures)
{
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), pdf, pictures });
    return int(QDir(QFileInfo(pictures).path())
                   .entryList({ QFileInfo(pictures).fileName() + "*.png" })
                   .size());
}

} // namespace

// Lets QTest data columns carry RecordSheet values.
Q_DECLARE_METATYPE(RecordSheet)

class TestRecordSheet : public QObject {
    Q_OBJECT
    QTemporaryDir m_directory;

private slots:
    // Stops the whole run early with an install hint if pdftotext cannot be found; pdftoppm and
    // pdfinfo are not looked up and are expected to come with it.
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
            "pdftotext et pdftoppm sont nécessaires (paquet Debian poppler-utils)");
    }

    void everyValueIsOnThePage_data()
    {
        QTest::addColumn<RecordSheet>("sheet");
        QTest::addColumn<QString>("identity");
        // Two rows: a saved sheet, whose name stands as the identity, and one with name and step
        // cleared, which must print the unsaved-identity text in its place.
        QTest::newRow("fiche enregistrée") << dupont() << "Dupont Émilie";
        RecordSheet unsaved = dupont();
        unsaved.name.clear();
        unsaved.step.clear();
        QTest::newRow("identité non enregistrée") << unsaved << "Identité non enregistrée";
    }
    void everyValueIsOnThePage()
    {
        QFETCH(RecordSheet, sheet);
        QFETCH(QString, identity);
        const QString pdf = m_directory.filePath(QStringLiteral("fiche.pdf"));
        WriteRecordSheetPdf(sheet, pdf);
        const QString text = textOf(pdf);
        // Each field must appear somewhere in the text. The seniority is one phrase, e.g. years
        // 21, months 3, days 10 and 21,275 give "21 a 3 m 10 j, soit 21,275 ans".
        QStringList expected { QStringLiteral("Fiche de promotion et d'ancienneté"), identity,
            sheet.numen, sheet.corps, sheet.promotionDate, sheet.heading, sheet.seniorityStart,
            sheet.referenceDate,
            QStringLiteral("%1 a %2 m %3 j, soit %4 ans")
                .arg(sheet.years, sheet.months, sheet.days, sheet.decimalYears),
            sheet.inspectionDate, sheet.mark, sheet.appraisal, sheet.gestion1, sheet.gestion2,
            sheet.poste, sheet.letter, sheet.min, sheet.dossier,
            QStringLiteral("Fiche imprimée le %1").arg(sheet.printedOn),
            QStringLiteral("Être promouvable ne signifie pas être promu.") };
        // An empty step would match anywhere, so it is expected only when set.
        if (!sheet.step.isEmpty())
            expected << sheet.step;
        // The label of the school's code, spelt as the window's reader says it.
        expected << QStringLiteral("Lettre (n° RNE école) ") + sheet.letter;
        // Each promotion is expected as its rhythm's label, a space, then its date, pairing
        // rhythms and promotionDates by index.
        for (std::size_t i = 0; i < 3; ++i)
            expected << RhythmLabel(sheet.rhythms[i]) + u' ' + sheet.promotionDates[i];
        for (const QString& value : expected)
            QVERIFY2(text.contains(value),
                qPrintable(QStringLiteral("« %1 » manque dans : %2").arg(value, text)));
    }

    void onePage_data()
    {
        QTest::addColumn<RecordSheet>("sheet");
        QTest::newRow("fiche ordinaire") << dupont();
        // The widest texts must still fit on one page.
        QTest::newRow("textes les plus longs") << longest();
    }
    void onePage()
    {
        QFETCH(RecordSheet, sheet);
        const QString pdf = m_directory.filePath(QStringLiteral("page.pdf"));
        WriteRecordSheetPdf(sheet, pdf);
        QCOMPARE(pagesOf(pdf, m_directory.filePath(QStringLiteral("page"))), 1);
        // pdfinfo writes "(A4)" after the page size in points when the page matches A4.
        QVERIFY(run(QStringLiteral("pdfinfo"), { pdf }).contains(QStringLiteral("(A4)")));
    }

    // A printer gets the very same page.
    void printerGetsTheSheet()
    {
        // HighResolution with PdfFormat makes the printer write a PDF file, so what
        // PaintRecordSheet paints on a real QPrinter can be read back like a saved file.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = m_directory.filePath(QStringLiteral("imprimée.pdf"));
        printer.setOutputFileName(pdf);
        PaintRecordSheet(dupont(), printer);
        QVERIFY(textOf(pdf).contains(QStringLiteral("Dupont Émilie")));
    }

    void unwritableFileIsReportedByName()
    {
        // The parent folder does not exist, so the write must fail with the system's reason and
        // leave no file behind.
        const QString pdf = m_directory.filePath(QStringLiteral("pas de dossier/fiche.pdf"));
        try {
            WriteRecordSheetPdf(dupont(), pdf);
            // Reached only if no ParcovalError was thrown.
            QFAIL("aucune erreur");
        } catch (const ParcovalError& error) {
            QCOMPARE(error.message(),
                QStringLiteral("La fiche n'a pas pu être enregistrée dans « %1 » : Fichier "
                               "introuvable.")
                    .arg(pdf));
        }
        QVERIFY(!QFile::exists(pdf));
    }

    // The PDF is on the disk once it is reported saved: a failed flush of the file, or of its
    // folder once it has its name, is reported with its reason, and a file not flushed never
    // takes the name. A file in place whose folder the disk did not confirm is told as made.
    void failedFlushIsReported_data()
    {
        // injected is a strace injection "syscall:error=ERRNO", empty for none; existing puts an
        // old file at the path first; told is the probe's expected output with %1 for the path;
        // saved says whether a file of that name must exist afterwards.
        QTest::addColumn<QString>("injected");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("saved");
        const QString failed
            = QStringLiteral("La fiche n'a pas pu être enregistrée dans « %1 » : ");
        QTest::newRow("sans défaillance") << QString() << false << "ok" << true;
        QTest::newRow("fichier non vidé sur le disque")
            << "fdatasync:error=EIO" << false << failed + "Erreur E/S 1117." << false;
        // A failed flush with an old file in place keeps that old file, so saved is true though
        // the message reports a failure.
        QTest::newRow("disque plein au vidage")
            << "fdatasync:error=ENOSPC" << true << failed + "Disque plein." << true;
        // A failed fsync is the folder's flush after the file has its name: the file stays and the
        // message says it was saved but not confirmed.
        QTest::newRow("dossier non vidé sur le disque")
            << "fsync:error=EIO" << false
            << UnconfirmedMessage(QStringLiteral("La fiche est enregistrée dans « %1 »")) << true;
        QTest::newRow("dossier non vidé, ancien fichier remplacé")
            << "fsync:error=EIO" << true
            << UnconfirmedMessage(QStringLiteral("La fiche est enregistrée dans « %1 »")) << true;
        // The naming step is made to fail through renameat2 when no file exists and through rename
        // over an existing one.
        QTest::newRow("nom refusé")
            << "renameat2:error=EACCES" << false << failed + "Accès au fichier refusé." << false;
        QTest::newRow("remplacement refusé")
            << "rename:error=EACCES" << true << failed + "Accès au fichier refusé." << true;
    }
    void failedFlushIsReported()
    {
        QFETCH(QString, injected);
        QFETCH(bool, existing);
        QFETCH(QString, told);
        QFETCH(bool, saved);
        const QString pdf = m_directory.filePath(QStringLiteral("vidée.pdf"));
        // Every row uses the same path, so whatever an earlier row left is removed first.
        QFile::remove(pdf);
        const QByteArray old("%PDF-1.4 ancienne");
        if (existing) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        // -f follows child processes, -qq silences strace's own notes and -o /dev/null drops the
        // trace, so standard output holds only the probe's text.
        QStringList arguments { "-f", "-qq", "-o", "/dev/null" };
        // trace= limits strace to the one call and inject= makes that call fail with the given
        // errno, e.g. "fdatasync:error=EIO".
        if (!injected.isEmpty())
            arguments << "-e"
                      << "trace=" + injected.section(u':', 0, 0) << "-e"
                      << "inject=" + injected;
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LeakSanitizer cannot run in a process that is already being traced, so leak checks are
        // turned off for the probe.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral("strace"), arguments + QStringList { "--", SHEET_PROBE, pdf });
        QVERIFY(probe.waitForFinished(30000));
        const QString output = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
        QCOMPARE(output, told.arg(pdf));
        // The probe exits 0 after "ok" and 3 after any other output, including the saved but
        // unconfirmed message.
        QCOMPARE(probe.exitCode(), told == u"ok" ? 0 : 3);
        QCOMPARE(QFile::exists(pdf), saved);
        // A failure leaves the old file whole.
        if (existing && told.startsWith(u"La fiche n'a pas"))
            QCOMPARE(FileBytes(pdf), old);
        // Nothing else is left in the folder, no temporary file either.
        QCOMPARE(QDir(m_directory.path())
                     .entryList({ QStringLiteral("vidée*"), QStringLiteral(".vidée*") },
                         QDir::Files | QDir::Hidden)
                     .size(),
            saved ? 1 : 0);
    }

    // An empty date field prints as a blank: the window's marks ("__/__/__") and the file's
    // spaces ("  /  /  ") are no date. Each date is read between its label and the next one.
    void emptyDatePrintsBlank_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("printed");
        // The marks of an empty field, blanks from the file and an empty string must all print as
        // nothing, while a real date and a half-typed one print as they are.
        QTest::newRow("champ de date vide") << "__/__/__"
                                            << "";
        QTest::newRow("date vide du fichier") << "  /  /  "
                                              << "";
        QTest::newRow("rien") << ""
                              << "";
        QTest::newRow("une date") << "12/03/24"
                                  << "12/03/24";
        QTest::newRow("une date commencée") << "12/__/__"
                                            << "12/__/__";
    }
    void emptyDatePrintsBlank()
    {
        QFETCH(QString, date);
        QFETCH(QString, printed);
        RecordSheet sheet = dupont();
        for (QString* field : { &sheet.promotionDate, &sheet.seniorityStart, &sheet.referenceDate,
                 &sheet.inspectionDate })
            *field = date;
        // All three promotion dates take the same value.
        sheet.promotionDates.fill(date);
        const QString pdf = m_directory.filePath(QStringLiteral("dates.pdf"));
        WriteRecordSheetPdf(sheet, pdf);
        const QString text = textOf(pdf);
        // Each phrase ties a date to the label after it, so marks or extra text printed in place
        // of a blank date would break the match.
        for (const QString& expected : { QStringLiteral("Atteint le %1 Vous êtes promouvable"),
                 QStringLiteral("Au grand choix %1 Au choix %1 À l'ancienneté %1 Ancienneté"),
                 QStringLiteral("Ancienneté à partir du %1 Ancienneté au %1 Ancienneté 21 a"),
                 QStringLiteral("Dernière inspection le %1 Note obtenue") }) {
            // With an empty value the two spaces around %1 collapse into one, e.g. "Atteint le %1
            // Vous" becomes "Atteint le Vous", so nothing may stand between the labels.
            const QString line = expected.arg(printed).simplified();
            QVERIFY2(text.contains(line),
                qPrintable(QStringLiteral("« %1 » manque dans : %2").arg(line, text)));
        }
    }

    // Every heading stands apart from the table above it by the same space, also when that
    // table ends in an empty box, as the appraisal and the letter often are. The space is
    // measured from the lowest word above the heading: each table's last row has its label.
    void sectionsAreEquallySpaced_data()
    {
        QTest::addColumn<RecordSheet>("sheet");
        QTest::newRow("fiche remplie") << dupont();
        // The second row empties the last box of each table, the third fills those boxes with
        // blanks only; neither may change the space before the following heading.
        RecordSheet emptyLast = dupont();
        emptyLast.promotionDate = QStringLiteral("__/__/__");
        emptyLast.promotionDates[2].clear();
        emptyLast.appraisal.clear();
        emptyLast.letter.clear();
        QTest::newRow("dernières cases vides") << emptyLast;
        RecordSheet blanks = dupont();
        blanks.promotionDate = QStringLiteral("  /  /  ");
        blanks.appraisal = QStringLiteral("   ");
        blanks.letter = QStringLiteral(" ");
        QTest::newRow("dernières cases de blancs") << blanks;
    }
    void sectionsAreEquallySpaced()
    {
        QFETCH(RecordSheet, sheet);
        const QString pdf = m_directory.filePath(QStringLiteral("sections.pdf"));
        WriteRecordSheetPdf(sheet, pdf);
        const std::vector<Word> words = wordsOf(pdf);
        // Keyed by the space, so lastKey minus firstKey is the spread between the largest and the
        // smallest. Equal spaces share one key, which leaves the spread unchanged.
        QMap<qreal, QString> spaces; // the space above each heading, in points
        auto from = words.begin();
        // Headings are searched in page order, each from just after the previous one, so a
        // repeated word such as Ancienneté is taken where it next appears.
        for (const QString heading :
            { "Vous", "Ancienneté", "Dernière", "Affectation", "Identification" }) {
            const auto found = std::find_if(
                from, words.end(), [&heading](const Word& word) { return word.text == heading; });
            QVERIFY2(found != words.end() && found != words.begin(), qPrintable(heading));
            // The lowest word anywhere before the heading in reading order, from the start of the
            // page, marks the bottom of the table above it.
            const auto lowest = std::max_element(words.begin(), found,
                [](const Word& a, const Word& b) { return a.box.bottom() < b.box.bottom(); });
            // E.g. a heading whose top is at 300 pt below a word ending at 282 pt gives a space of
            // 18 pt.
            spaces.insert(found->box.top() - lowest->box.bottom(), heading);
            from = found + 1;
        }
        // One point of play: the page's lines fall on whole dots.
        QVERIFY2(spaces.lastKey() - spaces.firstKey() < 1.5,
            qPrintable(QStringLiteral("%1 : %2 pt, %3 : %4 pt")
                           .arg(spaces.first())
                           .arg(spaces.firstKey())
                           .arg(spaces.last())
                           .arg(spaces.lastKey())));
    }

    // Each promotion reads as its rhythm, then its date, without the window's punctuation.
    void promotionTableReadsRhythmThenDate()
    {
        const QString pdf = m_directory.filePath(QStringLiteral("rythmes.pdf"));
        WriteRecordSheetPdf(dupont(), pdf);
        const QString text = textOf(pdf);
        QVERIFY2(text.contains(QStringLiteral(
                     "Au grand choix 28/02/23 Au choix 31/08/23 À l'ancienneté 29/02/24")),
            qPrintable(text));
        // The captions' semicolons must be gone everywhere on the page, not just in this phrase.
        QVERIFY(!text.contains(u';'));
    }

    void rhythmLabel_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        // The trailing " ;" or "." is dropped and the first letter capitalised, À included. A
        // caption without punctuation only gains its capital, and an empty caption stays empty.
        QTest::newRow("grand choix") << "au grand choix ;"
                                     << "Au grand choix";
        QTest::newRow("mi-choix") << "au mi-choix ;"
                                  << "Au mi-choix";
        QTest::newRow("ancienneté") << "à l'ancienneté."
                                    << "À l'ancienneté";
        QTest::newRow("sans ponctuation") << "au choix"
                                          << "Au choix";
        QTest::newRow("vide") << ""
                              << "";
    }
    void rhythmLabel()
    {
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QCOMPARE(RhythmLabel(caption), label);
    }

    // The folder both items offer: the current one inside the home folder, else the home
    // folder, as Qt's print dialog decides for a print to a file.
    void defaultFolder_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("folder");
        // The home path is a fixed string, so the rows do not depend on the machine. A trailing
        // slash is dropped, the root or a folder outside home falls back to home, and a sibling
        // whose name only starts with the home path is not inside it.
        QTest::newRow("le dossier personnel") << "/home/marie"
                                              << "/home/marie";
        QTest::newRow("un dossier dedans") << "/home/marie/école/"
                                           << "/home/marie/école";
        QTest::newRow("un dossier ailleurs") << "/tmp/essai"
                                             << "/home/marie";
        QTest::newRow("un voisin au nom proche") << "/home/marie2"
                                                 << "/home/marie";
        QTest::newRow("la racine") << "/"
                                   << "/home/marie";
    }
    void defaultFolder()
    {
        QFETCH(QString, current);
        QFETCH(QString, folder);
        QCOMPARE(DefaultPdfFolder(current, QStringLiteral("/home/marie")), folder);
    }

    void defaultFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        // The label, the name and the date are joined by spaces. A blank name drops out together
        // with its space, and each '/', ':' or '*' becomes a space, so "a/b:c*d" gives "a b c d".
        QTest::newRow("nom enregistré") << "Dupont Émilie"
                                        << "Fiche Dupont Émilie 2026-12-11.pdf";
        QTest::newRow("sans nom") << ""
                                  << "Fiche 2026-12-11.pdf";
        QTest::newRow("blancs seuls") << "   "
                                      << "Fiche 2026-12-11.pdf";
        QTest::newRow("caractères impossibles") << "a/b:c*d"
                                                << "Fiche a b c d 2026-12-11.pdf";
    }
    void defaultFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(
            DefaultPdfFileName(QStringLiteral("Fiche"), name, QStringLiteral("2026-12-11")), file);
    }
};

QTEST_MAIN(TestRecordSheet)
#include "tst_recordsheet.moc"
