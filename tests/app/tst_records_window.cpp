/*
 * Drives the records window through WindowFixture, which starts from the given people written to
 * the data file in the order listed. Each test checks what the window shows, what the file holds
 * and which boxes appear. A ScriptedAnswers object answers the boxes raised while it lives, one
 * step per box in order, and keeps their texts in seen, so a test both answers and verifies the
 * dialogs. NamesInFile and DataFileBytes read the file back to compare it with the names list,
 * which the tests expect sorted without regard to case. FirstFrame records the names at the
 * window's first paint while swallowing its activation events.
 */
#include "WindowFixture.h"

#include "records/RecordOperations.h"
#include "support/FailingFolderFlush.h"

#include <QMessageBox>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Fixture people: a name, a step, the date MaskEdit1 shows and, for kAlbert, a fourth date. Zoé
// comes before Albert in most files, so a load that showed the file's first record would show Zoé
// instead of Albert.
const Person kZoe { QStringLiteral("Zoé"), 4, QStringLiteral("31/08/00") };
const Person kAlbert { QStringLiteral("Albert"), 6, QStringLiteral("15/06/20"),
    QStringLiteral("01/09/98") };
const Person kMaelle { QStringLiteral("Maëlle"), 10 };
// Texts of the notices and the delete question that the window raises. The tests compare
// ScriptedAnswers::seen against them letter for letter, so any change of wording in the window
// must be matched here.
const QString kNotSaved = QStringLiteral("Les données n'ont pas été enregistrées !");
const QString kNotDeleted = QStringLiteral("L'identité n'a pas été supprimée !");
const QString kBlankDateError = QStringLiteral("'  /  /  ' n'est pas une date correcte.");
const QString kDeleteQuestion
    = QStringLiteral("Êtes-vous sûr de vouloir supprimer cette identité ?");

// What the window showed at its first paint; every activation of it is held back, as by a
// desktop that never activates a new window.
class FirstFrame : public QObject {
public:
    // The filter is installed only on the given widget, so only events sent to that window are
    // watched. look runs inside the filter, at the moment the first paint arrives.
    FirstFrame(QWidget& window, std::function<QStringList()> look)
        : m_look(std::move(look))
    {
        window.installEventFilter(this);
    }
    bool painted() const { return m_seen.has_value(); }
    QStringList seen() const { return m_seen.value_or(QStringList {}); }

protected:
    // Only the first Paint captures; later paints leave m_seen as it is. Returning true for
    // WindowActivate drops that event before the window sees it, and every other event passes on,
    // Paint included.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen)
            m_seen = m_look();
        return event->type() == QEvent::WindowActivate;
    }

private:
    std::function<QStringList()> m_look;
    // Stays empty until the first paint. seen() turns that into an empty list, so only painted()
    // tells "not painted yet" from "painted with no names".
    std::optional<QStringList> m_seen;
};

} // namespace

// Each slot builds its own WindowFixture and its own ScriptedAnswers, so no window, table or
// scripted answer carries over from one test to the next.
class TestRecordsWindow : public QObject {
    Q_OBJECT
private slots:
    void startWithoutDataFile()
    {
        WindowFixture window;
        // none has no steps, so any box the start raised would land in seen; the final checks
        // prove that starting neither asks anything nor creates the file.
        ScriptedAnswers none;
        window.start();
        QCOMPARE(window.seniority(), (QStringList { "25", "11", "9", "25,942" }));
        QCOMPARE(window.promotionDates(), (QStringList { "", "", "" }));
        QCOMPARE(window.names()->count(), 0);
        QCOMPARE(window.date("MaskEdit1"), QStringLiteral("01/01/01"));
        QCOMPARE(window.caption("Label2"), QStringLiteral("Vous êtes promouvable au 2e échelon"));
        // Lets queued events run first, so a box posted after start would already be in seen when
        // it is compared.
        DeliverPendingEvents();
        QCOMPARE(none.seen, QStringList());
        QVERIFY(!QFile::exists(QString::fromLatin1(kDataFileName)));
    }

    // The list is sorted, and the window shows its first name's record, not the file's first.
    // The records are in the window from its first frame, and a window that no activation
    // ever reaches (a desktop that does not activate a new window) is filled all the same.
    void filledFromTheFirstFrameWithoutActivation()
    {
        WindowFixture window({ kZoe, kAlbert });
        // The filter drops every activation and WA_ShowWithoutActivating asks the platform not to
        // activate the window, so filling the list can rely on neither. first.seen() is the list
        // as it stood at the first paint.
        FirstFrame first(window.form(), [&window] { return window.names()->names(); });
        window.form().setAttribute(Qt::WA_ShowWithoutActivating);
        window.form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.form()));
        QTRY_VERIFY(first.painted());
        QCOMPARE(first.seen(), (QStringList { "Albert", "Zoé" }));
        QCOMPARE(window.names()->nameText(), QStringLiteral("Albert"));
    }

    void loadShowsTheAlphabeticallyFirst()
    {
        // Worked example: Albert is stored with step 6 and shows item index 5 with the 7e échelon
        // heading. The item index is the step less one, and the heading names the step plus one.
        WindowFixture window({ kZoe, kAlbert, kMaelle });
        window.start();
        QCOMPARE(window.names()->names(), (QStringList { "Albert", "Maëlle", "Zoé" }));
        QCOMPARE(window.names()->nameText(), QStringLiteral("Albert"));
        QCOMPARE(window.steps()->itemIndex(), 5);
        QCOMPARE(window.caption("Label2"), QStringLiteral("Vous êtes promouvable au 7e échelon"));
        QCOMPARE(window.date("MaskEdit1"), QStringLiteral("15/06/20"));
        QCOMPARE(window.text("Edit5"), QStringLiteral("très bien"));
        QCOMPARE(window.text("Edit9"), QStringLiteral("12E3456789ABC"));
        QCOMPARE(window.text("Edit12"), QStringLiteral("EEPU"));
        QCOMPARE(window.promotionDates(), (QStringList { "15/12/22", "15/06/23", "15/12/23" }));
        QCOMPARE(window.seniority(), (QStringList { "28", "3", "9", "28,275" }));
    }

    void selectingAName()
    {
        WindowFixture window({ kZoe, kAlbert, kMaelle });
        window.start();
        window.names()->setFocus();
        // Down moves from Albert to the next sorted name, and selecting alone loads Maëlle's
        // record: step 10 shows as item index 9 and the 11e échelon heading.
        QTest::keyClick(window.names(), Qt::Key_Down);
        QCOMPARE(window.names()->nameText(), QStringLiteral("Maëlle"));
        QCOMPARE(window.steps()->itemIndex(), 9);
        QCOMPARE(window.caption("Label2"), QStringLiteral("Vous êtes promouvable au 11e échelon"));
        QCOMPARE(window.promotionDates(), (QStringList { "31/08/03", "28/02/05", "28/02/06" }));
        QCOMPARE(
            window.edit<CalendarDateEdit>("MaskEdit3")->dateText(), QStringLiteral("10/12/26"));
    }

    // Typing runs the selection at each keystroke; the record shows once the text is its name.
    void typingASavedName()
    {
        WindowFixture window({ kZoe, kAlbert });
        window.start();
        // Clearing the text first makes the typed characters the whole text. After "Zo" no name
        // matches, so the window still holds Albert's record (index 5, 15/06/20).
        window.names()->setNameText(QString());
        window.names()->setFocus();
        QTest::keyClicks(window.names(), QStringLiteral("Zo"));
        QCOMPARE(window.steps()->itemIndex(), 5);
        QCOMPARE(window.date("MaskEdit1"), QStringLiteral("15/06/20"));
        // The é is sent as one key event carrying its text. Once the text reads Zoé, her record
        // replaces Albert's: step 4 at index 3, and date 31/08/00.
        QTest::sendKeyEvent(
            QTest::Click, window.names(), Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
        QCOMPARE(window.names()->nameText(), QStringLiteral("Zoé"));
        QCOMPARE(window.steps()->itemIndex(), 3);
        QCOMPARE(window.date("MaskEdit1"), QStringLiteral("31/08/00"));
        QCOMPARE(window.promotionDates(), (QStringList { "31/08/02", "28/02/03", "28/02/03" }));
    }

    // "martin" never shows, saves over or deletes "Martin".
    void namesDifferingByCaseStayApart()
    {
        // Only Martin is stored. Typing martin and Return must not select him, so the text stays
        // lowercase, and the save below appends a second record instead of overwriting his.
        WindowFixture window({ Person { QStringLiteral("Martin"), 3 } });
        window.start();
        window.names()->setNameText(QString());
        window.names()->setFocus();
        QTest::keyClicks(window.names(), QStringLiteral("martin"));
        QTest::keyClick(window.names(), Qt::Key_Return);
        QCOMPARE(window.names()->nameText(), QStringLiteral("martin"));
        window.edit("Edit5")->setText(QStringLiteral("autre"));
        {
            // Each ScriptedAnswers lives in its own block, so it stops answering before the next
            // action raises its boxes. answers.done() confirms that the single name prompt was
            // used.
            ScriptedAnswers answers({ EnterName(QStringLiteral("martin")) });
            window.edit<QPushButton>("Button2")->click();
            QVERIFY(answers.done());
        }
        // Both records now sit in the file and in the form's table. The delete that follows, with
        // martin still as the text, takes only the lowercase one.
        QCOMPARE(NamesInFile(), (QStringList { "Martin", "martin" }));
        QCOMPARE(window.form().records().count, 2);
        {
            ScriptedAnswers answers({ ClickButton(QStringLiteral("Yes")) });
            window.edit<QPushButton>("Button3")->click();
        }
        QCOMPARE(NamesInFile(), QStringList { "Martin" });
        QCOMPARE(window.names()->names(), QStringList { "Martin" });
    }

    void saveUpdatesInPlace()
    {
        WindowFixture window({ kZoe, kAlbert, kMaelle });
        window.start();
        // The compared spans leave out only bytes 153 to 305. With Albert stored second of three,
        // that is the only place where his updated record may differ, and the file keeps its size,
        // so the save rewrote him where he was.
        const QByteArray before = DataFileBytes();
        window.edit("Edit5")->setText(QStringLiteral("excellent"));
        // Item index 2 is stored as step 3, the index plus one, as the Step field check below
        // shows. Edit5's text lands in the Appraisal field.
        window.steps()->setItemIndex(2);
        ScriptedAnswers answers({ EnterName(QStringLiteral("Albert")) });
        window.edit<QPushButton>("Button2")->click();
        // The only box is the name prompt. Answering with Albert, an existing name, updates
        // instead of appending, so the file order Zoé, Albert, Maëlle is kept.
        QCOMPARE(answers.seen, QStringList { "Nom d'enregitrement" });
        QCOMPARE(NamesInFile(), (QStringList { "Zoé", "Albert", "Maëlle" }));
        const QByteArray after = DataFileBytes();
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.left(153), before.left(153));
        QCOMPARE(after.mid(306), before.mid(306));
        QCOMPARE(ReadField(window.form().records().slot(2), RecordField::Appraisal),
            QStringLiteral("excellent"));
        QCOMPARE(
            ReadField(window.form().records().slot(2), RecordField::Step), QStringLiteral("3"));
        QCOMPARE(window.names()->names(), (QStringList { "Albert", "Maëlle", "Zoé" }));
    }

    void saveAppends()
    {
        WindowFixture window({ kZoe, kAlbert });
        window.start();
        // Both texts are stored as the record allows, not as typed. Edit9 comes back uppercased,
        // and Edit5 is cut to 20 characters, "Appréciation bien tr". With Bruno appended the file
        // holds three records, 459 bytes.
        window.edit("Edit9")->setText(QStringLiteral("abc"));
        window.edit("Edit5")->setText(QStringLiteral("Appréciation bien trop longue"));
        ScriptedAnswers answers({ EnterName(QStringLiteral("Bruno")) });
        window.edit<QPushButton>("Button2")->click();
        QCOMPARE(NamesInFile(), (QStringList { "Zoé", "Albert", "Bruno" }));
        QCOMPARE(DataFileBytes().size(), 459);
        QCOMPARE(window.names()->names(), (QStringList { "Albert", "Bruno", "Zoé" }));
        // After a save the new name becomes the list's current text, in its sorted place between
        // Albert and Zoé.
        QCOMPARE(window.names()->nameText(), QStringLiteral("Bruno"));
        // The window shows the record as stored.
        QCOMPARE(window.text("Edit9"), QStringLiteral("ABC"));
        QCOMPARE(window.text("Edit5"), QStringLiteral("Appréciation bien tr"));
    }

    void caseAndTrailingBlankMakeNewRecords()
    {
        WindowFixture window({ kAlbert });
        window.start();
        // Matching is exact: neither a change of case nor a trailing blank finds Albert, so each
        // save appends a record after him.
        for (const char* name : { "albert", "Albert " }) {
            ScriptedAnswers answers({ EnterName(QString::fromLatin1(name)) });
            window.edit<QPushButton>("Button2")->click();
        }
        QCOMPARE(NamesInFile(), (QStringList { "Albert", "albert", "Albert " }));
    }

    // A long name is stored, listed and shown cut to 20 characters, and saving again updates it.
    void longNameIsCutEverywhere()
    {
        WindowFixture window;
        window.start();
        // The name has 30 characters; cut to 20 it reads "Marie-Christine Lefè". The second round
        // saves the same long name, which is cut to the stored name and so updates it: one record,
        // not two.
        const QString longName = QStringLiteral("Marie-Christine Lefèvre-Dubois");
        for (int round = 0; round < 2; ++round) {
            ScriptedAnswers answers({ EnterName(longName) });
            window.edit<QPushButton>("Button2")->click();
        }
        QCOMPARE(NamesInFile(), QStringList { "Marie-Christine Lefè" });
        QCOMPARE(window.names()->names(), QStringList { "Marie-Christine Lefè" });
        QCOMPARE(window.names()->nameText(), QStringLiteral("Marie-Christine Lefè"));
    }

    void saveRefused_data()
    {
        // Each answer refuses the name prompt: Cancel, OK with an empty name, or the close box.
        // All three end with the kNotSaved notice, which OK dismisses.
        QTest::addColumn<ScriptedAnswers::Step>("answer");
        QTest::newRow("Annuler") << ClickButton(QStringLiteral("Cancel"));
        QTest::newRow("nom vide") << EnterName(QString());
        QTest::newRow("case de fermeture") << CloseBox();
    }
    void saveRefused()
    {
        QFETCH(ScriptedAnswers::Step, answer);
        WindowFixture window;
        window.start();
        ScriptedAnswers answers({ answer, ClickButton(QStringLiteral("OK")) });
        window.edit<QPushButton>("Button2")->click();
        QCOMPARE(answers.seen, (QStringList { "Nom d'enregitrement", kNotSaved }));
        // On a fresh start a refused save creates no data file, and the list stays empty.
        QVERIFY(!QFile::exists(QString::fromLatin1(kDataFileName)));
        QCOMPARE(window.names()->count(), 0);
    }

    void blanksOnlyNameIsAccepted()
    {
        WindowFixture window;
        window.start();
        // A name of two blanks is stored as it is; only an empty name counts as a refusal.
        ScriptedAnswers answers({ EnterName(QStringLiteral("  ")) });
        window.edit<QPushButton>("Button2")->click();
        QCOMPARE(NamesInFile(), QStringList { "  " });
    }

    void deleteTheOnlyRecordRemovesTheFile()
    {
        WindowFixture window({ kAlbert });
        window.start();
        {
            ScriptedAnswers answers({ ClickButton(QStringLiteral("Yes")) });
            window.edit<QPushButton>("Button3")->click();
            QCOMPARE(answers.seen, QStringList { kDeleteQuestion });
        }
        QVERIFY(!QFile::exists(QString::fromLatin1(kDataFileName)));
        QCOMPARE(window.names()->count(), 0);
        QCOMPARE(window.names()->nameText(), QString());
        QCOMPARE(window.form().records().count, 0);
        // The controls still show the deleted record until another is chosen.
        QCOMPARE(window.date("MaskEdit1"), QStringLiteral("15/06/20"));
        // A save after the file's removal creates it again, holding only the one record.
        ScriptedAnswers save({ EnterName(QStringLiteral("Albert")) });
        window.edit<QPushButton>("Button2")->click();
        QCOMPARE(NamesInFile(), QStringList { "Albert" });
    }

    void deleteKeepsTheOthersInOrder()
    {
        // The delete acts on the current text, Albert, which the load put first. The remaining
        // records keep their file order, Zoé before Maëlle, while the list stays sorted.
        WindowFixture window({ kZoe, kAlbert, kMaelle });
        window.start();
        ScriptedAnswers answers({ ClickButton(QStringLiteral("Yes")) });
        window.edit<QPushButton>("Button3")->click();
        QCOMPARE(NamesInFile(), (QStringList { "Zoé", "Maëlle" }));
        QCOMPARE(window.names()->names(), (QStringList { "Maëlle", "Zoé" }));
    }

    // Only "&Oui" deletes: "&Non" (also Escape and Enter, the dialog's test shows) and the
    // close box keep the record.
    void deleteRefused_data()
    {
        QTest::addColumn<ScriptedAnswers::Step>("answer");
        QTest::newRow("&Non") << ClickButton(QStringLiteral("No"));
        QTest::newRow("case de fermeture") << CloseBox();
    }
    void deleteRefused()
    {
        QFETCH(ScriptedAnswers::Step, answer);
        WindowFixture window({ kZoe, kAlbert });
        window.start();
        const QByteArray before = DataFileBytes();
        // The refusal is followed by the kNotDeleted notice, which OK dismisses. boxes[0].focus
        // records the button that had the focus when the question opened: No.
        ScriptedAnswers answers({ answer, ClickButton(QStringLiteral("OK")) });
        window.edit<QPushButton>("Button3")->click();
        QCOMPARE(answers.seen, (QStringList { kDeleteQuestion, kNotDeleted }));
        QCOMPARE(answers.boxes[0].focus, DialogResult::No);
        QCOMPARE(DataFileBytes(), before);
        QCOMPARE(window.names()->names(), (QStringList { "Albert", "Zoé" }));
        QCOMPARE(window.names()->nameText(), QStringLiteral("Albert"));
        QCOMPARE(window.form().records().count, 2);
    }

    // A name no loaded record has: nothing changes, and the file is left alone. The delete
    // reads the file again first, so a file that failed to load is reported again.
    void deleteWithoutARecordChangesNothing()
    {
        WindowFixture window;
        // The 200 bytes of 'x' make the load fail with the read-past-end message. The same bytes
        // are compared after the delete to prove that the file was left untouched.
        QFile damaged(QString::fromLatin1(kDataFileName));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(200, 'x'));
        damaged.close();
        ScriptedAnswers loadError({ ClickButton(QStringLiteral("OK")) });
        window.form().show();
        QTRY_COMPARE(loadError.seen, QStringList { "Lecture au-delà de la fin de fichier." });
        // Twenty x's: a name no loaded record has, since the failed load loaded none.
        window.names()->setNameText(QStringLiteral("xxxxxxxxxxxxxxxxxxxx"));
        ScriptedAnswers answers(
            { ClickButton(QStringLiteral("Yes")), ClickButton(QStringLiteral("OK")) });
        window.edit<QPushButton>("Button3")->click();
        QCOMPARE(DataFileBytes(), QByteArray(200, 'x'));
        QCOMPARE(answers.seen,
            (QStringList { kDeleteQuestion, "Lecture au-delà de la fin de fichier." }));
    }

    // The entry goes from the list even when the list has no current selection.
    void deleteRemovesTheListEntryWithoutSelection()
    {
        WindowFixture window({ kZoe, kAlbert });
        window.start();
        // Index -1 clears the selection while the text still names Zoé, so the delete must find
        // her list entry by its text, not by the current index.
        window.names()->setCurrentIndex(-1);
        window.names()->setNameText(QStringLiteral("Zoé"));
        ScriptedAnswers answers({ ClickButton(QStringLiteral("Yes")) });
        window.edit<QPushButton>("Button3")->click();
        QCOMPARE(window.names()->names(), QStringList { "Albert" });
        QCOMPARE(NamesInFile(), QStringList { "Albert" });
    }

    // Another copy of the program saved while this window was open: a save or a delete here
    // keeps that record, and the list then shows what the file holds.
    void anotherCopysSaveSurvives_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("file");
        QTest::newRow("suppression") << "Button3" << QStringList { "Albert", "Nouveau" };
        QTest::newRow("enregistrement") << "Button2" << QStringList { "Zoé", "Albert", "Nouveau" };
    }
    void anotherCopysSaveSurvives()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, file);
        WindowFixture window({ kZoe, kAlbert });
        window.start();
        window.names()->setNameText(QStringLiteral("Zoé"));
        // otherCopy is a second, separate table standing for the other program. SaveRecord with it
        // adds Nouveau, with step 2, to the file, while this window's table still holds only Zoé
        // and Albert.
        RecordTable otherCopy;
        SaveRecord(otherCopy, QStringLiteral("Nouveau"), [](IdentityRecord& record) {
            WriteField(record, RecordField::Step, QStringLiteral("2"));
        });
        // A delete is confirmed with Yes. A save is given Zoé, an existing name, so it updates her
        // record in place. Either way Nouveau, unknown to this window's table, must still be in
        // the file afterwards.
        ScriptedAnswers answers({ button == u"Button3" ? ClickButton(QStringLiteral("Yes"))
                                                       : EnterName(QStringLiteral("Zoé")) });
        window.edit<QPushButton>(qPrintable(button))->click();
        QCOMPARE(NamesInFile(), file);
        QStringList listed = file;
        listed.sort(Qt::CaseInsensitive);
        QCOMPARE(window.names()->names(), listed);
    }

    // A change made, whose folder the disk did not confirm, is told as made, and the list shows
    // it as the file holds it.
    void unconfirmedChangeShowsInTheList_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("told");
        QTest::newRow("enregistrement")
            << "Button2" << QStringList { "Albert", "Bruno", "Zoé" }
            << UnconfirmedMessage(QStringLiteral("La fiche est enregistrée"));
        QTest::newRow("suppression")
            << "Button3" << QStringList { "Albert" }
            << UnconfirmedMessage(QStringLiteral("La fiche est supprimée"));
    }
    void unconfirmedChangeShowsInTheList()
    {
#ifndef Q_OS_UNIX
        QSKIP("Windows ne vide pas les dossiers : aucun changement n'y reste à confirmer.");
#endif
        QFETCH(QString, button);
        QFETCH(QStringList, listed);
        QFETCH(QString, told);
        WindowFixture window({ kZoe, kAlbert });
        window.start();
        window.names()->setNameText(QStringLiteral("Zoé"));
        ScriptedAnswers answers({ button == u"Button3" ? ClickButton(QStringLiteral("Yes"))
                                                       : EnterName(QStringLiteral("Bruno")),
            ClickButton(QStringLiteral("OK")) });
        {
            // The failing flush is in force only for the click, so the save or delete is written
            // but its folder is not confirmed. Leaving the block ends it before the checks run.
            const FailingFolderFlush failing;
            window.edit<QPushButton>(qPrintable(button))->click();
        }
        // value(1) yields an empty string when there is no second box, so a missing message fails
        // the comparison instead of indexing out of range. The first box is the confirmation or
        // the name prompt.
        QCOMPARE(answers.seen.value(1), told);
        QCOMPARE(window.names()->names(), listed);
        // The table count, the list and the file must agree: three names after Bruno is appended,
        // one after Zoé is deleted.
        QCOMPARE(window.form().records().count, listed.size());
        QStringList inFile = NamesInFile();
        inFile.sort(Qt::CaseInsensitive);
        QCOMPARE(inFile, listed);
    }

    // A delete whose rewrite fails says so and leaves the table, the list and the file as they
    // were.
    void deleteThatCannotRewriteReportsIt()
    {
        WindowFixture window({ kZoe, kAlbert });
        window.start();
        // The data file is replaced by a directory of the same name only after the load, so the
        // table still holds both records when the delete tries to rewrite the file.
        QVERIFY(QFile::remove(QString::fromLatin1(kDataFileName)));
        QVERIFY(QDir().mkdir(QString::fromLatin1(kDataFileName))); // a real failure, for root too
        ScriptedAnswers answers(
            { ClickButton(QStringLiteral("Yes")), ClickButton(QStringLiteral("OK")) });
        window.edit<QPushButton>("Button3")->click();
        // Two boxes: the question, then the access-denied message. No other notice follows.
        QCOMPARE(answers.seen.size(), 2);
        QCOMPARE(answers.seen[1], QStringLiteral("Accès au fichier refusé."));
        QCOMPARE(window.form().records().count, 2);
        QCOMPARE(window.names()->names(), (QStringList { "Albert", "Zoé" }));
        QCOMPARE(window.names()->nameText(), QStringLiteral("Albert"));
        // The directory is removed so that it does not remain under the data file's name.
        QVERIFY(QDir().rmdir(QString::fromLatin1(kDataFileName)));
    }

    // The file is written before the window refreshes: a bad date then reports its error,
    // and the record is on disk all the same.
    void saveWritesTheFileBeforeTheRefresh()
    {
        WindowFixture window({ kAlbert });
        window.start();
        // Blanking MaskEdit4 leaves a date that fails when the window refreshes after the save.
        // Its message equals kBlankDateError and comes after the record was written, as the file
        // check shows.
        window.edit<MaskDateEdit>("MaskEdit4")->setDateText(QString());
        ScriptedAnswers answers(
            { EnterName(QStringLiteral("Bruno")), ClickButton(QStringLiteral("OK")) });
        window.edit<QPushButton>("Button2")->click();
        QCOMPARE(answers.seen,
            (QStringList { "Nom d'enregitrement", "'  /  /  ' n'est pas une date correcte." }));
        QCOMPARE(NamesInFile(), (QStringList { "Albert", "Bruno" }));
    }

    void saveRefusesA101stRecord()
    {
        std::vector<Person> hundred;
        // Names are numbered with three zero-padded digits, "Personne 001" to "Personne 100", so
        // sorting keeps them in numeric order and all hundred stay distinct.
        for (int i = 1; i <= 100; ++i)
            hundred.push_back(
                Person { QStringLiteral("Personne %1").arg(i, 3, 10, QLatin1Char('0')) });
        WindowFixture window(hundred);
        window.start();
        const QByteArray before = DataFileBytes();
        // A 101st name raises the limit message after the prompt, and the file keeps its bytes and
        // the list its hundred entries.
        ScriptedAnswers answers(
            { EnterName(QStringLiteral("Cent-unième")), ClickButton(QStringLiteral("OK")) });
        window.edit<QPushButton>("Button2")->click();
        QCOMPARE(answers.seen,
            (QStringList {
                "Nom d'enregitrement", "Impossible d'enregistrer plus de 100 identités." }));
        QCOMPARE(DataFileBytes(), before);
        QCOMPARE(window.names()->count(), 100);
    }

    // A box takes the activation from the window and gives it back, which is no new start:
    // the list gains no duplicates.
    void dialogsDoNotReload()
    {
        WindowFixture window({ kZoe, kAlbert });
        window.start();
        // Stands in for a dialog: a plain widget is shown and made active, taking activation from
        // the window, then the answer No refuses the delete. The OK step then dismisses the
        // kNotDeleted notice.
        const auto likeABox = [](const ScriptedAnswers::Box&) {
            QWidget box;
            box.show();
            box.activateWindow();
            if (!QTest::qWaitForWindowActive(&box))
                QTest::qFail("la boîte n'a pas pris l'activation", __FILE__, __LINE__);
            return ScriptedAnswers::Answer { DialogResult::No, {} };
        };
        ScriptedAnswers answers({ likeABox, ClickButton(QStringLiteral("OK")) });
        window.edit<QPushButton>("Button3")->click();
        // Activation returns to the window and queued events are delivered, so any reload tied to
        // activation would already have run when the list is compared.
        window.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.form()));
        DeliverPendingEvents();
        QCOMPARE(window.names()->names(), (QStringList { "Albert", "Zoé" }));
    }

    // An existing name that cannot be opened, or a file that cannot be read to its end, is
    // reported at once; the window starts as without a data file, with the names read before
    // the failure, and today as the reference date. It never blocks.
    void unreadableDataFileIsReported_data()
    {
        // "dossier" puts a directory under the data file's name, "fifo" a named pipe, and "coupé"
        // a file of two records cut short.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("un dossier") << "dossier"
                                    << "Accès au fichier refusé." << QStringList {};
#ifdef Q_OS_UNIX
        QTest::newRow("un FIFO") << "fifo"
                                 << "Accès au fichier refusé." << QStringList {};
#endif
        QTest::newRow("coupé au milieu de la deuxième fiche")
            << "coupé"
            << "Lecture au-delà de la fin de fichier." << QStringList { "Zoé" };
    }
    void unreadableDataFileIsReported()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QStringList, names);
        // For "coupé", kSize + 70 bytes keep the whole first record, Zoé's, and only 70 bytes of
        // Albert's. The load therefore reads one name and then fails past the end.
        WindowFixture window(
            kind == u"coupé" ? std::vector { kZoe, kAlbert } : std::vector<Person> {});
        // mkfifo with mode 0600 makes a pipe only its owner can use. Opening such a pipe for
        // reading would wait for a writer, which is why the row proves the window never blocks.
        if (kind == u"dossier")
            QVERIFY(QDir().mkdir(QString::fromLatin1(kDataFileName)));
#ifdef Q_OS_UNIX
        else if (kind == u"fifo")
            QCOMPARE(::mkfifo(kDataFileName, 0600), 0);
#endif
        else
            QVERIFY(QFile::resize(QString::fromLatin1(kDataFileName), IdentityRecord::kSize + 70));
        ScriptedAnswers answers({ ClickButton(QStringLiteral("OK")) });
        window.form().show();
        QTRY_COMPARE(answers.seen, QStringList { message });
        // MaskEdit3 may change only after the box closes, hence the QTRY wait. It ends at
        // 10/12/26, the value selectingAName also sees, and the seniority equals that of a start
        // without a data file.
        QTRY_COMPARE(
            window.edit<CalendarDateEdit>("MaskEdit3")->dateText(), QStringLiteral("10/12/26"));
        QCOMPARE(window.names()->names(), names);
        QCOMPARE(window.seniority(), (QStringList { "25", "11", "9", "25,942" }));
    }

    // What a damaged step becomes: the group clamps it, or the load stops with its message.
    void stepTexts_data()
    {
        // Worked rows: "0" and "-5" fall below the first item, giving index -1 and the 1e heading.
        // "11" and "$FF" end on the last item, 9, with the 11e heading. An empty text is no
        // integer, so its message appears and the group stays at index 0 with the 2e heading.
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("itemIndex");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        QTest::newRow("vide") << "" << 0 << "Vous êtes promouvable au 2e échelon"
                              << QStringList { "'' n'est pas une valeur entière correcte." };
        QTest::newRow("0") << "0" << -1 << "Vous êtes promouvable au 1e échelon" << none;
        QTest::newRow("11") << "11" << 9 << "Vous êtes promouvable au 11e échelon" << none;
        QTest::newRow("-5") << "-5" << -1 << "Vous êtes promouvable au 1e échelon" << none;
        QTest::newRow("$FF") << "$FF" << 9 << "Vous êtes promouvable au 11e échelon" << none;
    }
    void stepTexts()
    {
        QFETCH(QString, step);
        QFETCH(int, itemIndex);
        QFETCH(QString, heading);
        QFETCH(QStringList, messages);
        WindowFixture window;
        // WriteField puts the raw text into the Step field of an otherwise ordinary record,
        // bypassing Person's integer step, and WriteDataFile stores that single record.
        IdentityRecord record = Person { QStringLiteral("Albert") }.record();
        WriteField(record, RecordField::Step, step);
        WriteDataFile(std::vector { record });
        ScriptedAnswers answers({ ClickButton(QStringLiteral("OK")) });
        window.form().show();
        QTRY_COMPARE(window.names()->names(), QStringList { "Albert" });
        // The list fills before any message, so both checks wait. messages is empty for the rows
        // whose step text is accepted.
        QTRY_COMPARE(answers.seen, messages);
        QCOMPARE(window.steps()->itemIndex(), itemIndex);
        QCOMPARE(window.caption("Label2"), heading);
    }

    // The load ends with a calculation of its own: it runs when the step stays where the group
    // starts, and its errors are reported, unlike those of the step's own calculation.
    void loadEndsWithACalculation_data()
    {
        // In the first row step 1 leaves the group at its starting index, so only the load's own
        // calculation fills the three dates. In the second, 31/02/20 is no real date: its error is
        // shown and the dates stay blank.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("promotionDate");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("1er échelon : le groupe ne change pas")
            << 1 << "31/08/00" << QStringList { "30/11/00", "30/11/00", "30/11/00" }
            << QStringList {};
        QTest::newRow("date impossible : l'erreur est dite")
            << 6 << "31/02/20" << QStringList { "", "", "" }
            << QStringList { "'31/02/20' n'est pas une date correcte." };
    }
    void loadEndsWithACalculation()
    {
        QFETCH(int, step);
        QFETCH(QString, promotionDate);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, messages);
        WindowFixture window({ Person { QStringLiteral("Albert"), step, promotionDate } });
        // One OK click is scripted for each expected message.
        std::vector<ScriptedAnswers::Step> steps;
        for (int i = 0; i < messages.size(); ++i)
            steps.push_back(ClickButton(QStringLiteral("OK")));
        ScriptedAnswers answers(steps);
        window.start();
        DeliverPendingEvents();
        QCOMPARE(answers.seen, messages);
        QCOMPARE(window.promotionDates(), dates);
        QCOMPARE(window.seniority(), (QStringList { "25", "3", "9", "25,275" }));
    }

    // The load fills the texts, then the reference date: a blank seniority start stops it
    // there, with what it did before on show.
    void blankSeniorityStartStopsTheLoadAtTheReferenceDate()
    {
        // The fourth date is blank, and the load stops with kBlankDateError. By then the heading
        // already reads 7e and MaskEdit1 shows Albert's date, while the item index is still 0 and
        // the promotion dates are empty.
        Person blank { QStringLiteral("Albert"), 6, QStringLiteral("15/06/20"),
            QStringLiteral("  /  /  ") };
        WindowFixture window({ blank });
        ScriptedAnswers answers({ ClickButton(QStringLiteral("OK")) });
        window.form().show();
        QTRY_COMPARE(answers.seen, QStringList { kBlankDateError });
        QCOMPARE(window.caption("Label2"), QStringLiteral("Vous êtes promouvable au 7e échelon"));
        QCOMPARE(window.date("MaskEdit1"), QStringLiteral("15/06/20"));
        QCOMPARE(
            window.edit<CalendarDateEdit>("MaskEdit3")->dateText(), QStringLiteral("10/12/26"));
        QCOMPARE(window.steps()->itemIndex(), 0);
        QCOMPARE(window.promotionDates(), (QStringList { "", "", "" }));
        QCOMPARE(window.names()->names(), QStringList { "Albert" });
    }

    void stepThatIsNotANumberStopsTheLoad()
    {
        WindowFixture window;
        IdentityRecord record = Person { QStringLiteral("Albert") }.record();
        // "x" is not an integer, so the load stops with the integer error. MaskEdit1 keeps
        // 01/01/01, what a window without a data file shows, while the list already holds Albert.
        WriteField(record, RecordField::Step, QStringLiteral("x"));
        WriteDataFile(std::vector { record });
        ScriptedAnswers answers({ ClickButton(QStringLiteral("OK")) });
        window.form().show();
        QTRY_COMPARE(answers.seen, QStringList { "'x' n'est pas une valeur entière correcte." });
        QCOMPARE(window.date("MaskEdit1"), QStringLiteral("01/01/01"));
        QCOMPARE(window.names()->names(), QStringList { "Albert" });
    }
};

// Creates the application object the window needs and runs every private slot as a test.
QTEST_MAIN(TestRecordsWindow)
#include "tst_records_window.moc"
