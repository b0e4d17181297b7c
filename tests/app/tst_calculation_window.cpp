/*
 * Drives the main calculation window through WindowFixture: each test starts a fresh window with
 * today fixed at 10 December 2026, sets dates, the step and the corps, clicks Calculer (Button1)
 * or changes a field, and reads back the captions and the promotion and seniority fields.
 * Data-driven tests take the expected captions and dates from their rows. A ScriptedAnswers made
 * before an action answers the boxes that action raises and records their texts in seen, so it
 * must exist before the click it covers. Other tests pin which changes run a handler, how clicks,
 * Tab and Escape treat the masked fields, and how a locale change is read again.
 */
#include "WindowFixture.h"

namespace {
// The report a blank date brings up. It is shared by the tests where the calculation meets a blank
// date, whether that is the seniority start or the promotion date of a loaded record.
const QString kBlankDateError = QStringLiteral("'  /  /  ' n'est pas une date correcte.");
}

class TestCalculationWindow : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the corps (true for RadioButton1, the professeur des écoles; false for
    // RadioButton2, the instituteur), the step as a RadioGroup index one below the échelon held
    // (index 3 is the 4e échelon, whose promotion is to the 5e), and the captions and dates
    // expected after Calculer from a promotion date of 31/08/00.
    void promotionDates_data()
    {
        QTest::addColumn<bool>("professeur");
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("dates");
        // For a professeur des écoles the two choice captions are grand choix and choix; for an
        // instituteur they are choix and mi-choix, as the next row shows.
        QTest::newRow("PE, 4e échelon") << true << 3
                                        << QStringList { "Vous êtes promouvable au 5e échelon",
                                               "au grand choix ;", "au choix ;" }
                                        << QStringList { "31/08/02", "28/02/03", "28/02/03" };
        QTest::newRow("instituteur, 6e échelon")
            << false << 5
            << QStringList { "Vous êtes promouvable au 7e échelon", "au choix ;", "au mi-choix ;" }
            << QStringList { "30/11/01", "28/02/02", "28/02/03" };
        // At index 0 all three dates fall on the same day, 30/11/00, so the three promotion paths
        // do not part at the first step.
        QTest::newRow("PE, 1er échelon") << true << 0
                                         << QStringList { "Vous êtes promouvable au 2e échelon",
                                                "au grand choix ;", "au choix ;" }
                                         << QStringList { "30/11/00", "30/11/00", "30/11/00" };
        QTest::newRow("instituteur, 10e échelon")
            << false << 9
            << QStringList { "Vous êtes promouvable au 11e échelon", "au choix ;", "au mi-choix ;" }
            << QStringList { "31/08/03", "31/08/04", "28/02/05" };
    }
    // The order is promotion date, then step, then corps, then Calculer. The checks after the
    // click show that neither the corps click nor the calculation moved the step, and that the
    // step did not move the corps.
    void promotionDates()
    {
        QFETCH(bool, professeur);
        QFETCH(int, step);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, dates);
        WindowFixture window;
        window.start();
        // Set first, because the step and corps changes below can run a calculation of their own
        // (see firingRules), and it should start from this date.
        window.edit<MaskDateEdit>("MaskEdit1")->setDateText(QStringLiteral("31/08/00"));
        window.steps()->setItemIndex(step);
        // Clicked rather than set with setChecked, so the window's handler for a user's choice
        // runs as it would on screen.
        QTest::mouseClick(window.edit<QRadioButton>(professeur ? "RadioButton1" : "RadioButton2"),
            Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(window.edit<QPushButton>("Button1"), Qt::LeftButton);
        // The corps and the step do not exclude each other.
        QCOMPARE(window.edit<QRadioButton>("RadioButton1")->isChecked(), professeur);
        QCOMPARE(window.edit<QRadioButton>("RadioButton2")->isChecked(), !professeur);
        QCOMPARE(window.steps()->itemIndex(), step);
        QCOMPARE((QStringList { window.caption("Label2"), window.caption("Label3"),
                     window.caption("Label4") }),
            captions);
        QCOMPARE(window.promotionDates(), dates);
        // The seniority caption is the same in every row, whatever the corps and step.
        QCOMPARE(window.caption("Label5"), QStringLiteral("à l'ancienneté."));
    }

    // Each row gives the seniority start (MaskEdit4), the reference date (MaskEdit3), and the
    // expected years, months and days (Edit6 to Edit8) and decimal years (Label19). The decimal
    // value follows a 12-month year of 30-day months: 2 years 6 months 14 days gives 2 + 6/12 +
    // 14/360 = 2.539, and -14 days gives -14/360 = -0.039.
    void seniorityThroughTheWindow_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("2 a 6 m 14 j") << "01/09/01"
                                      << "15/03/04" << QStringList { "2", "6", "14", "2,539" };
        QTest::newRow("un an juste") << "31/01/01"
                                     << "01/02/02" << QStringList { "1", "0", "0", "1,000" };
        // A start after the reference gives a negative seniority, carried by one unit only: -5
        // months gives 0, -5, 0 and -5/12 = -0.417.
        QTest::newRow("moins cinq mois") << "01/06/01"
                                         << "01/01/01" << QStringList { "0", "-5", "0", "-0,417" };
        QTest::newRow("même jour") << "01/09/01"
                                   << "01/09/01" << QStringList { "0", "0", "0", "0,000" };
        QTest::newRow("-14 jours") << "15/06/01"
                                   << "01/06/01" << QStringList { "0", "0", "-14", "-0,039" };
        QTest::newRow("-11 mois") << "01/12/01"
                                  << "01/01/01" << QStringList { "0", "-11", "0", "-0,917" };
        // With a year window of 50 from 2026, 75 reads as 2075 and 76 as 1976. The start therefore
        // lies 99 years after the reference, which gives the widest value the fields must hold.
        QTest::newRow("-99 ans") << "01/01/75"
                                 << "01/01/76" << QStringList { "-99", "0", "0", "-99,000" };
    }
    // Calculer and a new reference date give the same seniority. The fields limit typing to
    // two characters, but a result the program writes goes in whole and fits in the 24
    // pixels a field has.
    void seniorityThroughTheWindow()
    {
        QFETCH(QString, start);
        QFETCH(QString, reference);
        QFETCH(QStringList, expected);
        WindowFixture window;
        window.start();
        // The start is set before the reference, because each change of the reference date
        // recomputes the seniority (see firingRules) and must find this start already in place.
        window.edit<MaskDateEdit>("MaskEdit4")->setDateText(start);
        window.edit<CalendarDateEdit>("MaskEdit3")->setDateText(reference);
        // This first check sees only what the reference date's handler wrote, before any click on
        // Calculer.
        QCOMPARE(window.seniority(), expected);
        // Moving the reference away and back makes the second setting a real change. Setting the
        // date already shown runs nothing, so without this step the comparison after Calculer
        // could pass on stale text.
        window.edit<CalendarDateEdit>("MaskEdit3")->setDateText(QStringLiteral("01/01/99"));
        window.edit<CalendarDateEdit>("MaskEdit3")->setDateText(reference);
        window.edit<QPushButton>("Button1")->click();
        QCOMPARE(window.seniority(), expected);
        // Each result field is checked at its fixed width of 24 pixels, including for the widest
        // value, "-99".
        for (const char* name : { "Edit6", "Edit7", "Edit8" }) {
            QLineEdit* edit = window.edit(name);
            QCOMPARE(edit->width(), 24);
            // The text is whole when its two ends are both in view at once: the cursor's
            // place before its first character and after its last are as far apart as the
            // text is wide, with no scrolling in between.
            edit->setCursorPosition(int(edit->text().size()));
            const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            edit->setCursorPosition(0);
            const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            // The room is counted inclusively: a cursor centred at x=2 before the text and at x=21
            // after it leaves 20 pixels.
            const int room = end - start + 1;
            // This is the width the text needs in the field's own font, compared with the room the
            // cursor positions show.
            const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
            QVERIFY2(needed <= room,
                qPrintable(QStringLiteral("%1 : « %2 » (%3) dépasse %4 pixels")
                               .arg(QString::fromLatin1(name), edit->text())
                               .arg(needed)
                               .arg(room)));
        }
    }

    // The first calculation writes with the user's own pattern; later ones day, month, two-digit
    // year.
    void firstCalculationUsesTheLocalePattern()
    {
        // The pattern goes into the date conventions before the window is created, so the form
        // takes it as the user's own at its start.
        WindowFixture window({}, QStringLiteral("dd/mm/yyyy"));
        window.start();
        // The reference date shows today with the four-digit year of the given pattern.
        QCOMPARE(
            window.edit<CalendarDateEdit>("MaskEdit3")->dateText(), QStringLiteral("10/12/2026"));
        window.edit<MaskDateEdit>("MaskEdit1")->setDateText(QStringLiteral("31/08/00"));
        window.steps()->setItemIndex(3);
        // Setting the step runs the step's calculation before any Calculer, and that first
        // calculation writes its years with four digits.
        QCOMPARE(
            window.promotionDates(), (QStringList { "31/08/2002", "28/02/2003", "28/02/2003" }));
        window.edit<QPushButton>("Button1")->click();
        // After Calculer the same dates come back with two-digit years.
        QCOMPARE(window.promotionDates(), (QStringList { "31/08/02", "28/02/03", "28/02/03" }));
        // The decimal value follows the same count: 25 + 11/12 + 9/360 = 25.942.
        QCOMPARE(window.seniority(), (QStringList { "25", "11", "9", "25,942" }));
    }

    // The seniority start is blanked and Calculer clicked. The blank start is reported once, the
    // promotion dates are still computed, and the seniority fields keep what they showed before.
    void blankSeniorityStartOnCalculer()
    {
        WindowFixture window;
        window.start();
        // Taken before any change, to show that the failed seniority calculation leaves these four
        // fields untouched.
        const QStringList before = window.seniority();
        window.edit<MaskDateEdit>("MaskEdit1")->setDateText(QStringLiteral("31/08/00"));
        window.edit<MaskDateEdit>("MaskEdit4")->setDateText(QString());
        // Made just before the click, so its single OK answers the one box the click raises; a
        // second box would find no answer and fail the test.
        ScriptedAnswers report({ ClickButton(QStringLiteral("OK")) });
        window.edit<QPushButton>("Button1")->click();
        QCOMPARE(report.seen, QStringList { kBlankDateError });
        // These are the dates of the "PE, 1er échelon" row from 31/08/00, so the blank seniority
        // start does not stop the promotion dates.
        QCOMPARE(window.promotionDates(), (QStringList { "30/11/00", "30/11/00", "30/11/00" }));
        QCOMPARE(window.seniority(), before);
    }

    // A step change with a blank seniority start raises no box. It empties the three promotion
    // dates and still writes the caption of the next échelon.
    void blankSeniorityStartDuringAStepChange()
    {
        WindowFixture window;
        window.start();
        // With the window's default inputs, Calculer first fills the three dates, so that their
        // emptying below can be seen.
        window.edit<QPushButton>("Button1")->click();
        QCOMPARE(window.promotionDates(), (QStringList { "01/04/01", "01/04/01", "01/04/01" }));
        window.edit<MaskDateEdit>("MaskEdit4")->setDateText(QString());
        // It has no answers, so any box the step change raised would fail the test; seen must stay
        // empty.
        ScriptedAnswers none;
        // Button 4 is the 5e échelon, which makes the caption name the 6e.
        QTest::mouseClick(window.steps()->button(4), Qt::LeftButton, {}, QPoint(5, 5));
        // Any box the handler posts is shown before seen is checked.
        DeliverPendingEvents();
        QCOMPARE(none.seen, QStringList());
        QCOMPARE(window.promotionDates(), (QStringList { "", "", "" }));
        QCOMPARE(window.caption("Label2"), QStringLiteral("Vous êtes promouvable au 6e échelon"));
    }

    // Which changes run a handler, and how often.
    void firingRules()
    {
        WindowFixture window;
        window.start();
        const QString sentinel = QStringLiteral("—");
        // The sentinel "—" is written where a handler would write, so that a handler which did not
        // run leaves it in place.
        window.edit<QLabel>("Label2")->setText(sentinel);
        window.edit("Edit6")->setText(sentinel);

        QSignalSpy stepChanges(window.steps(), &RadioGroup::itemIndexChanged);
        // Index 0 is already shown after start, so this call changes nothing and runs no handler;
        // the spy therefore counts only the change to index 3.
        window.steps()->setItemIndex(0);
        QCOMPARE(window.caption("Label2"), sentinel);
        window.steps()->setItemIndex(3);
        // Two calls, but only one of them changed the index, so one signal.
        QCOMPARE(stepChanges.count(), 1);
        QCOMPARE(window.caption("Label2"), QStringLiteral("Vous êtes promouvable au 5e échelon"));

        window.edit("Edit6")->setText(sentinel);
        // This is today's date, already shown by start, so the seniority is not recomputed and the
        // sentinel stays.
        window.edit<CalendarDateEdit>("MaskEdit3")->setDateText(QStringLiteral("10/12/26"));
        QCOMPARE(window.text("Edit6"), sentinel);
        window.edit<CalendarDateEdit>("MaskEdit3")->setDateText(QStringLiteral("10/12/27"));
        // Another day is a change, and the seniority is recomputed from the default start.
        QCOMPARE(window.text("Edit6"), QStringLiteral("26"));

        window.edit<QLabel>("Label2")->setText(sentinel);
        // Adding a name and showing it in the list runs no calculation: the step caption keeps the
        // sentinel.
        window.names()->addName(QStringLiteral("Albert"));
        window.names()->setNameText(QStringLiteral("Albert"));
        QCOMPARE(window.caption("Label2"), sentinel);

        // The corps: only the button that becomes checked runs the calculation.
        QTest::mouseClick(
            window.edit<QRadioButton>("RadioButton1"), Qt::LeftButton, {}, QPoint(5, 5));
        // RadioButton1 is already checked, so the click checks nothing new and the sentinel stays.
        QCOMPARE(window.caption("Label2"), sentinel);
        QTest::mouseClick(
            window.edit<QRadioButton>("RadioButton2"), Qt::LeftButton, {}, QPoint(5, 5));
        // Checking RadioButton2 unchecks RadioButton1, yet only one calculation runs: the one for
        // the newly checked button, with the instituteur's captions.
        QCOMPARE(window.caption("Label3"), QStringLiteral("au choix ;"));
        QCOMPARE(window.caption("Label4"), QStringLiteral("au mi-choix ;"));
        QCOMPARE(window.caption("Label2"), QStringLiteral("Vous êtes promouvable au 5e échelon"));
    }

    // The program's own changes, those of the load at the start: the record's step runs the
    // step's handler only when it is another step than the one shown, and today's date the
    // seniority only when the reference date shown was another. The record has no promotion
    // date, so that the calculation that ends the load stops at once (its error is reported)
    // and what is left on screen is what those two handlers did, or the sentinels when they
    // did not run: a step's calculation fails silently and empties the three dates, a
    // reference date recomputes the seniority.
    void programChangesFireOnlyOnAChange_data()
    {
        // Each row gives the step index and the reference date put on screen before the load, then
        // what the three promotion fields and Edit6 should hold once the load ends. The record's
        // step 4 shows as index 3.
        QTest::addColumn<int>("stepShown");
        QTest::addColumn<QString>("referenceShown");
        QTest::addColumn<QString>("promotionLeft");
        QTest::addColumn<QString>("seniorityLeft");
        const QString sentinel = QStringLiteral("—");
        const QString today = QStringLiteral("10/12/26");
        const QString anotherDay = QStringLiteral("10/12/27");
        QTest::newRow("même échelon, même date de référence : rien ne tourne")
            << 3 << today << sentinel << sentinel;
        QTest::newRow("autre échelon : les dates de promotion s'effacent")
            << 0 << today << QString() << sentinel;
        QTest::newRow("autre date de référence : l'ancienneté se recalcule")
            << 3 << anotherDay << sentinel << QStringLiteral("25");
        QTest::newRow("autre échelon et autre date : les deux tournent")
            << 0 << anotherDay << QString() << QStringLiteral("25");
    }
    void programChangesFireOnlyOnAChange()
    {
        QFETCH(int, stepShown);
        QFETCH(QString, referenceShown);
        QFETCH(QString, promotionLeft);
        QFETCH(QString, seniorityLeft);
        // Albert at step 4 with a blank promotion date; every other field keeps the Person
        // defaults.
        Person undated { QStringLiteral("Albert"), 4, QStringLiteral("  /  /  ") };
        WindowFixture window({ undated });
        // Set before start, because start shows the window and the load that follows writes the
        // record's step and today's date over these values.
        window.steps()->setItemIndex(stepShown);
        window.edit<CalendarDateEdit>("MaskEdit3")->setDateText(referenceShown);
        const QString sentinel = QStringLiteral("—");
        // Edit1 to Edit3 are the promotion dates and Edit6 the seniority years, the fields the two
        // handlers write.
        for (const char* name : { "Edit1", "Edit2", "Edit3", "Edit6" })
            window.edit(name)->setText(sentinel);

        // Made before start: the box comes from the load itself, and without an answer ready it
        // would fail the test.
        ScriptedAnswers report({ ClickButton(QStringLiteral("OK")) });
        window.start();
        // The report ends the load: once it is seen, the handlers have done all they do.
        QTRY_COMPARE(report.seen, QStringList { kBlankDateError });
        // The record's step 4 is shown as index 3, whatever index was on screen before the load.
        QCOMPARE(window.steps()->itemIndex(), 3);
        QCOMPARE(
            window.promotionDates(), (QStringList { promotionLeft, promotionLeft, promotionLeft }));
        QCOMPARE(window.text("Edit6"), seniorityLeft);
    }

    // A mouse click into a date, mark or appraisal field empties it. Emptying a date also empties
    // the results that depend on it: the promotion dates for MaskEdit1, and the seniority fields,
    // down to a decimal "0", for MaskEdit4.
    void clicksEmptyFields()
    {
        WindowFixture window;
        window.start();
        // Calculer first, so the fields hold results the clicks can be seen to clear.
        window.edit<QPushButton>("Button1")->click();
        window.click("MaskEdit1");
        QCOMPARE(window.date("MaskEdit1"), QStringLiteral("  /  /  "));
        QCOMPARE(window.promotionDates(), (QStringList { "", "", "" }));
        // Emptying the promotion date leaves the seniority alone.
        QCOMPARE(window.text("Edit6"), QStringLiteral("25"));
        // A second click on an empty field keeps it empty and raises no box.
        window.click("MaskEdit1");
        QCOMPARE(window.date("MaskEdit1"), QStringLiteral("  /  /  "));

        window.click("MaskEdit4");
        QCOMPARE(window.date("MaskEdit4"), QStringLiteral("  /  /  "));
        QCOMPARE(window.seniority(), (QStringList { "", "", "", "0" }));

        // MaskEdit2 is given a date first, so its emptying shows.
        window.edit<MaskDateEdit>("MaskEdit2")->setDateText(QStringLiteral("05/05/05"));
        window.click("MaskEdit2");
        QCOMPARE(window.date("MaskEdit2"), QStringLiteral("  /  /  "));
        window.edit("Edit4")->setText(QStringLiteral("12"));
        window.click("Edit4");
        QCOMPARE(window.text("Edit4"), QString());
        window.edit("Edit5")->setText(QStringLiteral("bien"));
        window.click("Edit5");
        QCOMPARE(window.text("Edit5"), QString());
    }

    // Tab into a field keeps its text.
    void tabDoesNotEmpty()
    {
        WindowFixture window;
        window.start();
        // Focus enters Edit9 by Tab, so the Tab below moves on to the next control in tab order.
        window.edit("Edit9")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.edit("Edit9"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.edit<QWidget>("MaskEdit1"));
        // Entered by Tab, the date field keeps its text and selects all of it, unlike a click.
        QCOMPARE(window.date("MaskEdit1"), QStringLiteral("01/01/01"));
        QCOMPARE(window.edit("MaskEdit1")->selectedText(), QStringLiteral("01/01/01"));
    }

    // After a click has emptied it the field may be left empty; typed into, it needs its year.
    void validationAfterAClick()
    {
        WindowFixture window;
        window.start();
        // With no answers, any box raised by leaving the emptied field would fail the test.
        ScriptedAnswers none;
        window.click("MaskEdit1");
        // Giving focus to another control is how leaving the field is done, which runs the field's
        // check on exit.
        window.edit("Edit9")->setFocus(Qt::MouseFocusReason);
        DeliverPendingEvents();
        QCOMPARE(none.seen, QStringList());

        window.click("MaskEdit1");
        // Typing "0102" fills the day and the month only and leaves the year blank.
        QTest::keyClicks(window.edit("MaskEdit1"), QStringLiteral("0102"));
        ScriptedAnswers report({ ClickButton(QStringLiteral("OK")) });
        window.edit("Edit9")->setFocus(Qt::MouseFocusReason);
        // QTRY, because the box is raised as focus leaves the field and may come after this
        // statement.
        QTRY_COMPARE(report.seen,
            QStringList {
                "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications." });
        // After the report, focus goes back to the date field, which keeps the incomplete text.
        QTRY_COMPARE(QApplication::focusWidget(), window.edit<QWidget>("MaskEdit1"));
        QCOMPARE(window.date("MaskEdit1"), QStringLiteral("01/02/  "));
    }

    // A click on a button while the year is incomplete reports that, and only that: the
    // click does not go through.
    void clickElsewhereWithAnIncompleteYear()
    {
        WindowFixture window;
        window.start();
        // The click empties the field before typing, so the dates taken next are those of an
        // emptied field.
        window.click("MaskEdit1");
        const QStringList before = window.promotionDates();
        QTest::keyClicks(window.edit("MaskEdit1"), QStringLiteral("0102"));
        // Two answers: one for this click and one for the Calculer that goes through after Escape,
        // further down.
        ScriptedAnswers report(
            { ClickButton(QStringLiteral("OK")), ClickButton(QStringLiteral("OK")) });
        // Sent to the window rather than to the button, so the date field's check on leaving runs
        // before the button could take the click, as with a real pointer.
        window.clickThroughTheWindow("Button1");
        DeliverPendingEvents();
        QCOMPARE(report.seen,
            QStringList {
                "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications." });
        // The promotion dates stay as the emptying click left them: Calculer did not run.
        QCOMPARE(window.promotionDates(), (QStringList { "", "", "" }));
        QCOMPARE(QApplication::focusWidget(), window.edit<QWidget>("MaskEdit1"));
        // A click on a label takes no focus and asks nothing.
        window.clickThroughTheWindow("Label9");
        DeliverPendingEvents();
        QCOMPARE(report.seen.size(), 1);
        QCOMPARE(QApplication::focusWidget(), window.edit<QWidget>("MaskEdit1"));
        // Escape takes the typing back; the field may then be left, and the click goes through.
        QTest::keyClick(window.edit("MaskEdit1"), Qt::Key_Escape);
        window.clickThroughTheWindow("Button1");
        DeliverPendingEvents();
        // Now Calculer runs and meets the blank promotion date: the second box is the blank-date
        // report.
        QCOMPARE(report.seen,
            (QStringList {
                "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications.",
                "'  /  /  ' n'est pas une date correcte." }));
        // The dates are as they were after the field was emptied, before any typing.
        QCOMPARE(window.promotionDates(), before);
    }

    void markTakesADecimalComma()
    {
        WindowFixture window;
        window.start();
        window.edit("Edit4")->setFocus();
        // The decimal point typed on the main keyboard arrives as a comma.
        QTest::keyClicks(window.edit("Edit4"), QStringLiteral("14.5"));
        QCOMPARE(window.text("Edit4"), QStringLiteral("14,5"));
        // The keypad's period comes through as a comma too, and a second mark is not refused.
        QTest::keyClick(window.edit("Edit4"), Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(window.text("Edit4"), QStringLiteral("14,5,"));
        QChar key = u'.';
        // Called directly with a null sender: the handler changes the key passed by reference, a
        // '.' into a ','.
        window.form().Edit4KeyPress(nullptr, key);
        QCOMPARE(key, QChar(u','));
        key = u'7';
        // Any other key is left as it came.
        window.form().Edit4KeyPress(nullptr, key);
        QCOMPARE(key, QChar(u'7'));
    }

    // A change of the user's settings reads the date and number conventions again, the
    // two-digit-year window excepted.
    void settingsChangeReadsTheLocaleAgain()
    {
        // After the fixture set '.', the started window uses ',' as its decimal mark.
        WindowFixture window;
        window.start();
        QCOMPARE(decimalMark(), QChar(u','));
        // The pattern, delimiter and year window are changed behind the window's back, then a
        // locale change event is sent.
        DateConventions changed = dateConventions();
        changed.DatePattern = QStringLiteral("yy-mm-dd");
        changed.DateDelimiter = u'-';
        changed.YearWindow = 30;
        SetDateConventions(changed);
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(&window.form(), &change);
        // On the event the window reads the conventions again: the mark and the date pattern and
        // delimiter are replaced by those read, while the year window keeps the 30 set here.
        QCOMPARE(decimalMark(), QChar(u'.'));
        QCOMPARE(dateConventions().DatePattern, QStringLiteral("dd/mm/yy"));
        QCOMPARE(dateConventions().DateDelimiter, QChar(u'/'));
        QCOMPARE(dateConventions().YearWindow, std::uint16_t(30));
        // A reread leaves the date fields' text as it was.
        QCOMPARE(window.edit("MaskEdit1")->text(), QStringLiteral("01/01/01"));
    }

    void decimalYearsLabelGrows()
    {
        // Label19 must be wide enough for "25,942" in its own font, and stays at x = 514, so that
        // growing it does not move it.
        WindowFixture window;
        window.start();
        QLabel* label = window.edit<QLabel>("Label19");
        QCOMPARE(label->text(), QStringLiteral("25,942"));
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        QCOMPARE(label->x(), 514);
    }
};

// Builds the application and runs every private slot in turn; the moc file is included here
// because the class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestCalculationWindow)
#include "tst_calculation_window.moc"
