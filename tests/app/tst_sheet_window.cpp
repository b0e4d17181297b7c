/*
 * Drives the main window through WindowFixture with one person and checks the sheet's actions end
 * to end: the RecordSheet taken from what the window shows, saving it as PDF from the shortcut or
 * the menu, the name and folder offered by both the save and the print dialogs, the added .pdf
 * suffix, cancelling, and the error for an unwritable path. ScriptedAnswers answers the dialogs in
 * the order given and records what each showed in seen and boxes. The saved PDF's text is read
 * back with pdftotext, and only off Windows.
 */
#include "WindowFixture.h"

#include "app/sheets/PagedOutput.h"

namespace {

// A person at step 6, so the sheet's step reads "6e échelon" and its heading names step 7.
const Person kAlbert { QStringLiteral("Albert"), 6, QStringLiteral("15/06/20"),
    QStringLiteral("01/09/98") };

// The exit status is not checked: a failed or absent pdftotext yields empty text, and the
// contains() checks that follow then fail.
QString pdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

class TestSheetWindow : public QObject {
    Q_OBJECT
private slots:
    // The sheet takes the window's texts as they show, and nothing else.
    void sheetHoldsTheWindowsTexts()
    {
        WindowFixture window({ kAlbert });
        window.start();
        // Values the window computes, such as the numen, the promotion dates and the seniority,
        // are compared with what the window shows rather than with fixed text.
        const RecordSheet sheet = window.form().CurrentRecordSheet();
        QCOMPARE(sheet.name, QStringLiteral("Albert"));
        QCOMPARE(sheet.numen, window.text("Edit9"));
        QCOMPARE(sheet.corps, QStringLiteral("Professeur des écoles"));
        QCOMPARE(sheet.step, QStringLiteral("6e échelon"));
        QCOMPARE(sheet.promotionDate, QStringLiteral("15/06/20"));
        QCOMPARE(sheet.heading, QStringLiteral("Vous êtes promouvable au 7e échelon"));
        QCOMPARE(QStringList(sheet.promotionDates.begin(), sheet.promotionDates.end()),
            window.promotionDates());
        QCOMPARE(QStringList(sheet.rhythms.begin(), sheet.rhythms.end()),
            (QStringList { "au grand choix ;", "au choix ;", "à l'ancienneté." }));
        QCOMPARE((QStringList { sheet.years, sheet.months, sheet.days, sheet.decimalYears }),
            window.seniority());
        QCOMPARE(sheet.seniorityStart, QStringLiteral("01/09/98"));
        QCOMPARE(sheet.referenceDate, QStringLiteral("10/12/26"));
        // The sheet keeps the window's marks for an unset date; printing them as a blank is the
        // PDF writer's job.
        QCOMPARE(sheet.inspectionDate, QStringLiteral("__/__/__"));
        QCOMPARE(sheet.mark, QStringLiteral("14,5"));
        QCOMPARE(sheet.appraisal, QStringLiteral("très bien"));
        QCOMPARE(sheet.poste, QStringLiteral("EEPU"));
        QCOMPARE(sheet.printedOn, QStringLiteral("10/12/2026"));
    }

    void savedAsPdfFromTheMenu()
    {
        WindowFixture window({ kAlbert });
        window.start();
        const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("fiche d'Albert.pdf"));
        ScriptedAnswers answers({ SaveAs(pdf) });
        // Ctrl+Shift+P opens the save dialog, and its first box holds the offered path: the
        // default file name in the default folder.
        QTest::keyClick(&window.form(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(answers.seen, QStringList { "Enregistrer la fiche en PDF" });
        QCOMPARE(answers.boxes[0].text,
            QDir(DefaultPdfFolder(QDir::currentPath(), QDir::homePath()))
                .absoluteFilePath(QStringLiteral("Fiche Albert 2026-12-10.pdf")));
        QVERIFY(QFileInfo(pdf).size() > 0);
#ifdef Q_OS_WIN
        // The save itself is still checked on Windows; only the text check below is skipped.
        QSKIP("Le texte des PDF est lu par pdftotext, un outil de Linux : vérifié sous Linux.");
#endif
        const QString text = pdfText(pdf);
        for (const QString& value : { window.text("Edit9"), window.text("Edit1"),
                 window.text("Edit3"), QStringLiteral("Albert"), window.caption("Label19") })
            QVERIFY2(text.contains(value), qPrintable(value));
    }

    // Printed to a file or saved as PDF, the sheet is offered under one name in one folder.
    void bothItemsOfferOneFile()
    {
        WindowFixture window({ kAlbert });
        window.start();
        // Both dialogs are closed unanswered, so only their offered texts are checked. The print
        // dialog offers the same name without the .pdf suffix.
        ScriptedAnswers answers({ CloseBox(), CloseBox() });
        window.form().findChild<QAction*>(QStringLiteral("EnregistrerlaficheenPDF1"))->trigger();
        window.form().findChild<QAction*>(QStringLiteral("Imprimerlafiche1"))->trigger();
        QCOMPARE(answers.boxes.size(), std::size_t(2));
        const QString offered = answers.boxes[0].text;
        QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("Fiche Albert 2026-12-10.pdf"));
        QCOMPARE(
            QFileInfo(offered).path(), DefaultPdfFolder(QDir::currentPath(), QDir::homePath()));
        QCOMPARE(answers.boxes[1].text, QStringLiteral("Fiche Albert 2026-12-10"));
    }

    // Without a ".pdf" the name gets one.
    void suffixIsAdded()
    {
        WindowFixture window({ kAlbert });
        window.start();
        ScriptedAnswers answers(
            { SaveAs(QDir::current().absoluteFilePath(QStringLiteral("fiche"))) });
        window.form().findChild<QAction*>(QStringLiteral("EnregistrerlaficheenPDF1"))->trigger();
        // This relative path works because the chosen name was built in the current folder.
        QVERIFY(QFile::exists(QStringLiteral("fiche.pdf")));
    }

    void cancelledDialogsChangeNothing()
    {
        WindowFixture window({ kAlbert });
        window.start();
        // The folder's file list must be the same before and after, so a cancelled save leaves no
        // partial file.
        const QStringList before = QDir::current().entryList(QDir::Files);
        ScriptedAnswers answers({ CloseBox(), CloseBox() });
        window.form().findChild<QAction*>(QStringLiteral("EnregistrerlaficheenPDF1"))->trigger();
        window.form().findChild<QAction*>(QStringLiteral("Imprimerlafiche1"))->trigger();
        QCOMPARE(
            answers.seen, (QStringList { "Enregistrer la fiche en PDF", "Imprimer la fiche" }));
        QCOMPARE(QDir::current().entryList(QDir::Files), before);
    }

    // A file that cannot be written is reported by its name, with the system's reason: a folder
    // that does not exist.
    void unwritablePdfIsReported()
    {
        WindowFixture window({ kAlbert });
        window.start();
        const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("absent/fiche.pdf"));
        // The second answer dismisses the error box with OK. seen.value(1) is that box's text, and
        // empty if the box never appeared.
        ScriptedAnswers answers({ SaveAs(pdf), ClickButton(QStringLiteral("OK")) });
        window.form().findChild<QAction*>(QStringLiteral("EnregistrerlaficheenPDF1"))->trigger();
        const QString failed
            = QStringLiteral("La fiche n'a pas pu être enregistrée dans « %1 » : ");
        // Linux says that the file is not found, Windows that its path is not.
        QVERIFY2(answers.seen.value(1) == failed.arg(pdf) + QStringLiteral("Fichier introuvable.")
                || answers.seen.value(1)
                    == failed.arg(pdf) + QStringLiteral("Nom de fichier incorrect."),
            qPrintable(answers.seen.value(1)));
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(TestSheetWindow)
#include "tst_sheet_window.moc"
