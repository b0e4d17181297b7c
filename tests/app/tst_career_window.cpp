// The career window, opened from the main window's menu on the name it shows.
#include "WindowFixture.h"

#include "app/career/CareerWindow.h"
#include "app/sheets/PagedOutput.h"
#include "controls/CalendarDateEdit.h"
#include "support/FailingFolderFlush.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Two records for the data file; the tests use their names, and Berthe shows that the career
// window does not take a record's step.
const Person kAlbert { QStringLiteral("Albert"), 6 };
const Person kBerthe { QStringLiteral("Berthe"), 3 };

// The disclaimer expected both on screen and in the PDF, with the no-break space French puts
// before a colon.
const QString kIndicative = QStringLiteral(
    "Dates indicatives\u00a0: seule la date d'effet de votre arrêté de promotion fait foi.");

// The inputs of the window, as a user gives them.
struct Situation {
    // The defaults are the first timeline row: classe normale, 6e échelon since 01/09/2022, no
    // time kept and no bonification.
    QString grade = QStringLiteral("Professeur des écoles — classe normale");
    QString step = QStringLiteral("6e échelon");
    QDate since { 2022, 9, 1 };
    int years = 0;
    int months = 0;
    int days = 0;
    bool bonification = false;
};

} // namespace

// Registers Situation with the meta-type system, which a QTest column of that type needs.
Q_DECLARE_METATYPE(Situation)

namespace {

// Looks a control up by objectName anywhere under the career window. A missing one marks the test
// failed with its name, and findChild's null is returned to the caller.
template <typename Widget> Widget* part(CareerWindow* window, const char* name)
{
    auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        QTest::qFail(
            qPrintable(QStringLiteral("pas de contrôle %1").arg(QString::fromLatin1(name))),
            __FILE__, __LINE__);
    return widget;
}

// Sets the inputs in the order a user would. The step is looked up after the grade is set, in the
// list as that grade leaves it. A text not found gives index -1, which leaves no current item, so
// the QCOMPARE right after names the mismatch.
void give(CareerWindow* window, const Situation& situation)
{
    auto* grade = part<QComboBox>(window, "gradeCombo");
    grade->setCurrentIndex(grade->findText(situation.grade));
    QCOMPARE(grade->currentText(), situation.grade);
    auto* step = part<QComboBox>(window, "stepCombo");
    step->setCurrentIndex(step->findText(situation.step));
    QCOMPARE(step->currentText(), situation.step);
    part<CalendarDateEdit>(window, "sinceEdit")
        ->setDateText(situation.since.toString(QStringLiteral("dd/MM/yyyy")));
    part<QSpinBox>(window, "keptYears")->setValue(situation.years);
    part<QSpinBox>(window, "keptMonths")->setValue(situation.months);
    part<QSpinBox>(window, "keptDays")->setValue(situation.days);
    // Set last, because choosing a step can take the tick away (see
    // bonificationOnlyWhereTheGridAllowsIt); set earlier, the tick could be lost.
    part<QCheckBox>(window, "bonificationCheck")->setChecked(situation.bonification);
}

// The table as it reads, one line a row, headed by its échelon, the columns shown only:
// "7e échelon | atteint | 01/09/2025 | 01/09/2024 | 524 | …".
QStringList tableTexts(CareerWindow* window)
{
    // Each row of the table reads as "échelon | cells". The échelon comes from the vertical
    // header, and hidden columns are skipped. So an instituteur's row shows one date where the
    // classe normale shows two: the normal rhythm and the one with bonifications.
    auto* table = part<QTableWidget>(window, "timelineTable");
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells { table->verticalHeaderItem(row)->text() };
        for (int column = 0; column < table->columnCount(); ++column) {
            if (!table->isColumnHidden(column))
                cells << table->item(row, column)->text();
        }
        // An empty cell still takes its place, which gives the "|  |" of rows not yet reached.
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

QString labelText(CareerWindow* window, const char* name)
{
    return part<QLabel>(window, name)->text();
}

bool showsTheTable(CareerWindow* window)
{
    // isVisible is true only when the table and all its parents are shown, so a hidden table
    // inside a shown window counts as not shown.
    return part<QTableWidget>(window, "timelineTable")->isVisible();
}

QString accessibleName(QWidget* widget)
{
    // Null when no interface exists for the widget; the name is then empty and the comparisons
    // fail.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
    return spoken ? spoken->text(QAccessible::Name) : QString();
}

QString run(const QString& program, const QStringList& arguments)
{
    // Waits up to 30 seconds and returns only the standard output, read as UTF-8. Standard error
    // and the exit status are not looked at, so a tool that cannot run yields an empty text that
    // the callers' checks then fail on.
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestCareerWindow : public QObject {
    Q_OBJECT

    // Opens the career window from the main window, as the user does, with its shortcut.
    // The offscreen platform has no window manager to hand the activation over: it is given
    // here, as a window manager would.
    CareerWindow* open(WindowFixture& window)
    {
        // The main window is activated and awaited first, because the shortcut is sent to it and
        // must find it active.
        window.form().activateWindow();
        if (!QTest::qWaitForWindowActive(&window.form()))
            QTest::qFail("la fenêtre principale n'est pas active", __FILE__, __LINE__);
        // The key goes to the form itself; the shortcut test shows that it works whichever control
        // has the focus.
        QTest::keyClick(&window.form(), Qt::Key_K, Qt::ControlModifier);
        // The career window is created as a child of the form, which is how findChild finds it
        // here.
        auto* career = window.form().findChild<CareerWindow*>();
        if (!career)
            QTest::qFail("la fenêtre de carrière ne s'ouvre pas", __FILE__, __LINE__);
        // Each later step is guarded, so a window that did not open leads to a failure and a null
        // return rather than a call on null; callers then QVERIFY the result.
        if (career)
            career->activateWindow();
        if (career && !QTest::qWaitFor([career] { return QApplication::activeWindow() == career; }))
            QTest::qFail("la fenêtre de carrière n'est pas active", __FILE__, __LINE__);
        return career;
    }

private slots:
    // Checked once before any test, so that a missing poppler tool stops the run with a clear
    // message instead of failing the PDF test later.
    void initTestCase()
    {
#ifndef Q_OS_WIN
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
            "pdftotext et pdfinfo sont nécessaires (paquet Debian poppler-utils)");
#endif
    }

    // The menu's other shortcuts are not taken.
    void shortcutIsTheItemsOwn()
    {
        // The window is not shown: the actions exist from construction. The loop checks every
        // action of the form against the career item's shortcut.
        WindowFixture window({ kAlbert });
        auto* action = window.form().findChild<QAction*>(QStringLiteral("Carriere1"));
        QVERIFY(action);
        for (QAction* other : window.form().findChildren<QAction*>())
            QVERIFY(other == action || other->shortcut() != action->shortcut());
    }

    // Wherever the focus is in the main window, the shortcut opens the window on the name the
    // list shows; a text field must not take the keys for its own editing.
    void shortcutOpensTheWindowForTheShownName_data()
    {
        // Each row names the control given the focus before Ctrl+K.
        QTest::addColumn<QString>("focus");
        QTest::newRow("bouton Calculer") << "Button1";
        QTest::newRow("liste des noms") << "ComboBox1";
        QTest::newRow("champ de date") << "MaskEdit1";
        QTest::newRow("champ de texte (NUMEN)") << "Edit9";
    }
    void shortcutOpensTheWindowForTheShownName()
    {
        QFETCH(QString, focus);
        WindowFixture window({ kAlbert, kBerthe });
        window.start();
        // QTRY waits until the name text follows the list's selection.
        window.names()->setCurrentIndex(window.names()->findText(QStringLiteral("Berthe")));
        QTRY_COMPARE(window.names()->nameText(), QStringLiteral("Berthe"));
        auto* control = window.edit<QWidget>(qPrintable(focus));
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        // Taken before the shortcut, to show that Ctrl+K typed nothing into the focused text
        // field.
        const QString before = window.text("Edit9");
        CareerWindow* career = open(window);
        QVERIFY(career);
        QVERIFY(career->isVisible());
        QCOMPARE(career->windowTitle(), QStringLiteral("Déroulement de carrière"));
        // Window-modal: the main window does not take input while the career window is open.
        QCOMPARE(career->windowModality(), Qt::WindowModal);
        QCOMPARE(labelText(career, "nameLabel"), QStringLiteral("Nom\u00a0: Berthe"));
        QCOMPARE(window.text("Edit9"), before);
        QCOMPARE(window.names()->nameText(), QStringLiteral("Berthe"));
    }

    // From the step held to the top of the grade: the dates at the normal rhythm, with the
    // bonifications, the indice and the pay; the outlook of the hors classe for the classe
    // normale. Today is 10/12/2026, so the grid of 06/08/2023 applies.
    void timeline_data()
    {
        // Each row gives a Situation, the visible table rows, the hors classe outlook and the
        // next-step line. In the first row the durations read off the normal-rhythm column are 3
        // years to the 7e and the 8e, then 3.5, 4 and 4 years. The bonification column is one year
        // earlier from the 9e on, which is the 8e's bonification.
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("horsClasse");
        QTest::addColumn<QString>("nextStep");
        QTest::newRow("classe normale, 6e échelon depuis le 01/09/2022")
            << Situation {}
            << QStringList { "6e échelon | atteint | 01/09/2022 | 01/09/2022 | 497 | 2~446,62~€ | "
                             "2~835,03~€",
                   // The bonification of the 6th would have brought the 7th on 01/09/2024:
                   // past on 10/12/2026 without it, it can no longer come.
                   "7e échelon | atteint | 01/09/2025 | 01/09/2025 | 524 | 2~579,54~€ | 2~884,62~€",
                   "8e échelon |  | 01/09/2028 | 01/09/2028 | 562 | 2~766,60~€ | 2~980,01~€",
                   "9e échelon |  | 01/03/2032 | 01/03/2031 | 595 | 2~929,06~€ | 3~142,47~€",
                   "10e échelon |  | 01/03/2036 | 01/03/2035 | 634 | 3~121,05~€ | 3~301,13~€",
                   "11e échelon |  | 01/03/2040 | 01/03/2039 | 678 | 3~337,65~€ | 3~517,73~€" }
            << "Au rythme normal\u00a0: promouvable à la hors classe au tableau de l'année "
               "2034 : "
               "promotion au 01/09/2034 au plus tôt, du 9e échelon de la classe normale au 2e "
               "échelon de la hors classe avec une ancienneté conservée de 6 mois.\n"
               "Avec les bonifications\u00a0: promouvable à la hors classe au tableau de l'année "
               "2033 : promotion au 01/09/2033 au plus tôt, du 9e échelon de la classe "
               "normale "
               "au 2e échelon de la hors classe avec une ancienneté conservée de 6 mois."
            << "Prochain échelon : 8e échelon le 01/09/2028.";
        // With the bonification of the 6e ticked, the 7e comes after 2 years, on 01/09/2024. Every
        // later date is one year earlier than in the first row, and the hors classe tableau moves
        // from 2034 to 2033.
        Situation obtained;
        obtained.bonification = true;
        QTest::newRow("classe normale, bonification obtenue au 6e échelon")
            << obtained
            << QStringList { "6e échelon | atteint | 01/09/2022 | 01/09/2022 | 497 | 2~446,62~€ | "
                             "2~835,03~€",
                   "7e échelon | atteint | 01/09/2024 | 01/09/2024 | 524 | 2~579,54~€ | 2~884,62~€",
                   "8e échelon |  | 01/09/2027 | 01/09/2027 | 562 | 2~766,60~€ | 2~980,01~€",
                   "9e échelon |  | 01/03/2031 | 01/03/2030 | 595 | 2~929,06~€ | 3~142,47~€",
                   "10e échelon |  | 01/03/2035 | 01/03/2034 | 634 | 3~121,05~€ | 3~301,13~€",
                   "11e échelon |  | 01/03/2039 | 01/03/2038 | 678 | 3~337,65~€ | 3~517,73~€" }
            << "Au rythme normal\u00a0: promouvable à la hors classe au tableau de l'année "
               "2033 : "
               "promotion au 01/09/2033 au plus tôt, du 9e échelon de la classe normale au 2e "
               "échelon de la hors classe avec une ancienneté conservée de 6 mois.\n"
               "Avec les bonifications\u00a0: promouvable à la hors classe au tableau de l'année "
               "2032 : promotion au 01/09/2032 au plus tôt, du 9e échelon de la classe "
               "normale "
               "au 2e échelon de la hors classe avec une ancienneté conservée de 6 mois."
            << "Prochain échelon : 8e échelon le 01/09/2027.";
        // The 9e échelon since 01/09/2024 with 1 year 3 months kept: the 10e comes 4 years minus 1
        // year 3 months, that is 2 years 9 months, after that date, on 01/06/2027. The 11e follows
        // 4 years later.
        Situation kept;
        kept.step = QStringLiteral("9e échelon");
        kept.since = QDate(2024, 9, 1);
        kept.years = 1;
        kept.months = 3;
        QTest::newRow("classe normale, 9e échelon avec 1 an 3 mois conservés")
            << kept
            << QStringList { "9e échelon | atteint | 01/09/2024 | 01/09/2024 | 595 | 2~929,06~€ | "
                             "3~142,47~€",
                   "10e échelon |  | 01/06/2027 | 01/06/2027 | 634 | 3~121,05~€ | 3~301,13~€",
                   "11e échelon |  | 01/06/2031 | 01/06/2031 | 678 | 3~337,65~€ | 3~517,73~€" }
            // Promotable since 01/06/2025, too late for the tableau 2025: the next one is 2027's.
            << "Déjà promouvable à la hors classe, au prochain tableau, celui de l'année 2027 : "
               "promotion au 01/09/2027 au plus tôt, du 10e échelon de la classe normale au 3e "
               "échelon de la hors classe avec une ancienneté conservée de 3 mois."
            << "Prochain échelon : 10e échelon le 01/06/2027.";
        // An instituteur's table has one date column, and here its last row is the top step,
        // already reached. The step is dated on the first day of the following month (01/04/2024),
        // not on the 15th. There is no hors classe outlook and no next step, so both labels must
        // be hidden.
        Situation instituteur;
        instituteur.grade = QStringLiteral("Instituteur(trice)");
        instituteur.step = QStringLiteral("10e échelon");
        instituteur.since = QDate(2020, 3, 15);
        QTest::newRow("instituteur, au premier jour du mois suivant, indices de 2024")
            << instituteur
            << QStringList { "10e échelon | atteint | 15/03/2020 | 499 | 2~456,47~€ | 2~636,55~€",
                   "11e échelon | atteint | 01/04/2024 | 538 | 2~648,46~€ | 2~828,54~€" }
            << QString() << QString();
        // Chevrons of the classe exceptionnelle are steps of their own in the step list and the
        // table.
        Situation chevron;
        chevron.grade = QStringLiteral("Professeur des écoles — classe exceptionnelle");
        chevron.step = QStringLiteral("5e échelon, 2e chevron");
        chevron.since = QDate(2025, 1, 1);
        QTest::newRow("classe exceptionnelle, 5e échelon 2e chevron")
            << chevron
            << QStringList { "5e échelon, 2e chevron | atteint | 01/01/2025 | 930 | 4~578,19~€ | "
                             "4~758,27~€",
                   "5e échelon, 3e chevron | atteint | 01/01/2026 | 977 | 4~809,56~€ | 4~989,64~€" }
            << QString() << QString();
    }
    void timeline()
    {
        QFETCH(Situation, situation);
        QFETCH(QStringList, rows);
        QFETCH(QString, horsClasse);
        QFETCH(QString, nextStep);
        // "~" stands for the no-break space that holds the thousands and the euro sign.
        rows.replaceInStrings(QStringLiteral("~"), QString(QChar(0x00A0)));
        // Albert is loaded so that the career window has a name; the record's step plays no part
        // in the table.
        WindowFixture window({ kAlbert });
        window.start();
        CareerWindow* career = open(window);
        QVERIFY(career);
        give(career, situation);
        QVERIFY(showsTheTable(career));
        QCOMPARE(tableTexts(career), rows);
        QCOMPARE(labelText(career, "horsClasseLabel"), horsClasse);
        QCOMPARE(part<QLabel>(career, "horsClasseLabel")->isVisible(), !horsClasse.isEmpty());
        // Above the table, at the top of the grade nothing.
        QCOMPARE(labelText(career, "nextStepLabel").simplified(), nextStep);
        QCOMPARE(part<QLabel>(career, "nextStepLabel")->isVisible(), !nextStep.isEmpty());
        QVERIFY(part<QLabel>(career, "nextStepLabel")->y()
            < part<QTableWidget>(career, "timelineTable")->mapTo(career, QPoint()).y());
        // The disclaimer is shown whatever the situation.
        QCOMPARE(labelText(career, "disclaimerLabel"), kIndicative);
        const QString rules = labelText(career, "rulesLabel");
        // Today, 10/12/2026, falls under the grid of 06/08/2023, and the rules label must start by
        // naming it.
        QVERIFY2(rules.startsWith(QStringLiteral("Durées des échelons : grille en vigueur depuis "
                                                 "le 06/08/2023")),
            qPrintable(rules));
    }

    // The check box is offered only where the grid allows a bonification: the 6th and 8th
    // échelons of the classe normale. Leaving such a step takes the tick away.
    void bonificationOnlyWhereTheGridAllowsIt_data()
    {
        // Each row gives a grade, a step, and whether the bonification box is offered (enabled)
        // there.
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("offered");
        const QString normale = QStringLiteral("Professeur des écoles — classe normale");
        QTest::newRow("classe normale, 5e échelon") << normale << "5e échelon" << false;
        QTest::newRow("classe normale, 6e échelon") << normale << "6e échelon" << true;
        QTest::newRow("classe normale, 7e échelon") << normale << "7e échelon" << false;
        QTest::newRow("classe normale, 8e échelon") << normale << "8e échelon" << true;
        QTest::newRow("classe normale, 11e échelon") << normale << "11e échelon" << false;
        QTest::newRow("hors classe, 6e échelon") << "Professeur des écoles — hors classe"
                                                 << "6e échelon" << false;
        QTest::newRow("instituteur, 6e échelon") << "Instituteur(trice)"
                                                 << "6e échelon" << false;
    }
    void bonificationOnlyWhereTheGridAllowsIt()
    {
        QFETCH(QString, grade);
        QFETCH(QString, step);
        QFETCH(bool, offered);
        WindowFixture window({ kAlbert });
        window.start();
        CareerWindow* career = open(window);
        QVERIFY(career);
        // Starts from the 8e échelon with the box ticked, so each row moves away from an offered,
        // ticked state to the row's own.
        give(career,
            Situation { QStringLiteral("Professeur des écoles — classe normale"),
                QStringLiteral("8e échelon"), QDate(2022, 9, 1), 0, 0, 0, true });
        auto* check = part<QCheckBox>(career, "bonificationCheck");
        QVERIFY(check->isEnabled() && check->isChecked());
        give(career, Situation { grade, step, QDate(2022, 9, 1), 0, 0, 0, false });
        QCOMPARE(check->isEnabled(), offered);
        // Where offered, the box can be ticked again after the step change.
        if (offered) {
            check->setChecked(true);
            QVERIFY(check->isChecked());
        }
        // Whatever was ticked, the window computes: no refusal for a step without bonification.
        QVERIFY(showsTheTable(career));
    }

    // What the rules refuse is said beside the time kept, which is marked, without a box; the
    // table goes, nothing can be printed, and a sound input brings it all back. A screen
    // reader hears the message itself, when it comes and when it changes.
    void refusedInputShowsItsMessage()
    {
        // A refused input shows its message in a label beside the time kept, marks the spin box
        // and hides the table. The test then checks how the message changes and goes once the
        // input is accepted.
        WindowFixture window({ kAlbert });
        window.start();
        CareerWindow* career = open(window);
        QVERIFY(career);
        give(career,
            Situation { QStringLiteral("Professeur des écoles — classe normale"),
                QStringLiteral("1er échelon"), QDate(2026, 9, 1), 1, 0, 0, false });
        // 1 year kept for the 1er échelon, whose duration is 1 year: the time kept must be
        // strictly shorter, so this is refused.
        const QString refusal = QStringLiteral("L'ancienneté conservée (1 an) doit être plus "
                                               "courte que la durée du 1er échelon (1 an).");
        auto* label = part<QLabel>(career, "refusalLabel");
        QVERIFY(!showsTheTable(career));
        QCOMPARE(part<QTableWidget>(career, "timelineTable")->rowCount(), 0);
        QCOMPARE(label->text(), refusal);
        QVERIFY(label->isVisible());
        QCOMPARE(accessibleName(label), refusal);
        // Beside the time kept: under its fields, above the check box.
        auto* kept = part<QSpinBox>(career, "keptYears");
        QVERIFY(label->mapTo(career, QPoint()).y() > kept->mapTo(career, QPoint()).y());
        QVERIFY(label->mapTo(career, QPoint()).y()
            < part<QCheckBox>(career, "bonificationCheck")->mapTo(career, QPoint()).y());
        // Its row as tall as its lines at the width it has, with no blank band around it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* situation = part<QGroupBox>(career, "situationGroup");
        // Without a wrapping text, a layout has no height for a width: its hint is the height.
        const auto neededHeight = [situation] {
            const int forWidth = situation->heightForWidth(situation->width());
            return forWidth < 0 ? situation->sizeHint().height() : forWidth;
        };
        // Taken while the message is shown; it is compared below with the height once the message
        // is gone.
        const int withMessage = neededHeight();
        // The message's row is the label's height for its current width plus one vertical spacing.
        const int messageRow = label->heightForWidth(label->width())
            + career->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
        QCOMPARE(kept->accessibleDescription(), refusal);
        // The spin box's Base colour differs from the window's, which is the mark on the field.
        QVERIFY(kept->palette().color(QPalette::Base) != career->palette().color(QPalette::Base));
        QVERIFY(!part<QLabel>(career, "horsClasseLabel")->isVisible());
        QVERIFY(!part<QLabel>(career, "nextStepLabel")->isVisible());
        QCOMPARE(labelText(career, "disclaimerLabel"), kIndicative);
        QVERIFY(!part<QPushButton>(career, "printButton")->isEnabled());
        QVERIFY(!part<QPushButton>(career, "pdfButton")->isEnabled());
        // 1 year 11 months is still refused, and the label's text and accessible name follow the
        // change.
        part<QSpinBox>(career, "keptMonths")->setValue(11);
        QVERIFY(!showsTheTable(career));
        QCOMPARE(accessibleName(label), label->text());
        QVERIFY(label->text().startsWith(QStringLiteral("L'ancienneté conservée (1 an 11 mois)")));
        // 11 months alone is shorter than the 1er's year and is accepted. The 2e then comes 1
        // month after 01/09/2026, on 01/10/2026.
        part<QSpinBox>(career, "keptYears")->setValue(0);
        QVERIFY(showsTheTable(career));
        QVERIFY(!label->isVisible());
        // Hiding the message must give back exactly its row, with no blank band left.
        QCOMPARE(withMessage - neededHeight(), messageRow);
        QCOMPARE(kept->accessibleDescription(), QString());
        QCOMPARE(kept->palette().color(QPalette::Base), career->palette().color(QPalette::Base));
        QVERIFY(part<QPushButton>(career, "printButton")->isEnabled());
        QVERIFY(part<QPushButton>(career, "pdfButton")->isEnabled());
        QVERIFY(tableTexts(career).value(1).startsWith(
            QStringLiteral("2e échelon | atteint | 01/10/2026 |")));
    }

    // A date is taken as typed: one that does not exist or lies outside the field's years is
    // refused beside the field, which is marked and keeps what was typed; the table stays that
    // of the last date, and nothing can be printed until a date is typed again.
    void typedDatesAreRefused_data()
    {
        // Each row is a date typed as eight digits, day, month, four-digit year, and the message
        // expected beside the field. 1949 and 2100 lie one year outside the accepted 1950 to 2099.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString impossible
            = QStringLiteral("Cette date n'existe pas\u00a0: vérifiez le jour et le mois.");
        const QString years = QStringLiteral("L'année doit être comprise entre 1950 et 2099.");
        QTest::newRow("31 février") << "31022024" << impossible;
        QTest::newRow("29 février d'une année commune") << "29022023" << impossible;
        QTest::newRow("31 avril") << "31042025" << impossible;
        QTest::newRow("mois 13") << "01132024" << impossible;
        QTest::newRow("1850") << "01011850" << years;
        QTest::newRow("1949, la veille des années acceptées") << "31121949" << years;
        QTest::newRow("2100") << "01012100" << years;
    }
    void typedDatesAreRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        WindowFixture window({ kAlbert });
        window.start();
        CareerWindow* career = open(window);
        QVERIFY(career);
        give(career, Situation {});
        const QStringList rows = tableTexts(career);
        auto* since = part<CalendarDateEdit>(career, "sinceEdit");
        // "31022024" becomes "31/02/2024", the text the field shows.
        const QString shown = typed.left(2) + u'/' + typed.mid(2, 2) + u'/' + typed.mid(4);
        since->setDateText(shown);
        QCOMPARE(since->dateText(), shown);
        auto* label = part<QLabel>(career, "sinceErrorLabel");
        QCOMPARE(label->text(), message);
        QVERIFY(label->isVisible());
        QCOMPARE(accessibleName(label), message);
        QCOMPARE(since->accessibleDescription(), message);
        QVERIFY(since->palette().color(QPalette::Base) != career->palette().color(QPalette::Base));
        // The table stays that of the last accepted date, 01/09/2022.
        QCOMPARE(tableTexts(career), rows);
        QVERIFY(!part<QPushButton>(career, "printButton")->isEnabled());
        QVERIFY(!part<QPushButton>(career, "pdfButton")->isEnabled());
        // Leaving the field keeps the text as typed.
        part<QWidget>(career, "keptYears")->setFocus();
        QCOMPARE(since->dateText(), shown);
        QCOMPARE(label->text(), message);
        {
            // Scoped, so that its answer serves only this save click. The save is refused with the
            // field's own message behind the field's name, and nothing is written.
            ScriptedAnswers answers({ ClickButton("OK") });
            part<QPushButton>(career, "saveButton")->click();
            QCOMPARE(answers.seen,
                QStringList { QStringLiteral("«\u00a0Depuis le\u00a0»\u00a0: %1 Rien n'a été "
                                             "enregistré.")
                                  .arg(message) });
        }
        QVERIFY(!QFile::exists(QStringLiteral("DatProf-carriere.json")));
        // Typed key by key, it stays as typed too.
        since->setFocus();
        // Home puts the cursor at the start, so the keys overwrite the field from the day on.
        QTest::keyClick(since, Qt::Key_Home);
        QTest::keyClicks(since, typed);
        QCOMPARE(since->dateText(), shown);
        QCOMPARE(label->text(), message);

        since->setFocus();
        QTest::keyClick(since, Qt::Key_Home);
        // A valid date brings the table back: the 6e since 01/09/2023 gives the 7e 3 years later,
        // on 01/09/2026.
        QTest::keyClicks(since, QStringLiteral("01092023"));
        QVERIFY(!label->isVisible());
        QCOMPARE(since->accessibleDescription(), QString());
        QVERIFY(part<QPushButton>(career, "printButton")->isEnabled());
        QVERIFY(tableTexts(career).value(1).contains(QStringLiteral("01/09/2026")));
    }

    // Alt+Down and F4 drop the calendar of "Depuis le" down, and change no date.
    void calendarKeys_data()
    {
        // Stored as ints and cast back to Qt::Key and the modifiers when pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+Bas") << int(Qt::Key_Down) << int(Qt::AltModifier);
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    }
    void calendarKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        WindowFixture window({ kAlbert });
        window.start();
        CareerWindow* career = open(window);
        QVERIFY(career);
        give(career, Situation {});
        auto* since = part<CalendarDateEdit>(career, "sinceEdit");
        since->setFocus();
        QTest::keyClick(since, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // QTRY, because the calendar pops up through the event loop.
        QTRY_VERIFY(since->calendar()->isVisible());
        // The calendar opens on the date in the field, and opening it changes no text.
        QCOMPARE(since->calendar()->selectedDate(), QDate(2022, 9, 1));
        QCOMPARE(since->dateText(), QStringLiteral("01/09/2022"));
        // Escape on the calendar closes it without taking a date.
        QTest::keyClick(since->calendar(), Qt::Key_Escape);
        QTRY_VERIFY(!since->calendar()->isVisible());
        QCOMPARE(since->dateText(), QStringLiteral("01/09/2022"));
    }

    // Inputs changed since they were last saved are not lost without a word: Escape, Fermer and
    // the close box ask; Enregistrer saves and closes, Ne pas enregistrer closes, Annuler stays.
    void closingWithUnsavedInputsAsks_data()
    {
        // Each row gives how closing is asked for (Escape, the Fermer button, or close() as the
        // close box would), the button the box is answered with, and whether the window then
        // closed and the inputs were saved.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Échap, Enregistrer") << "Échap"
                                            << "Yes" << true << true;
        QTest::newRow("Fermer, Ne pas enregistrer") << "Fermer"
                                                    << "No" << true << false;
        QTest::newRow("case de fermeture, Annuler") << "case"
                                                    << "Cancel" << false << false;
        QTest::newRow("Échap, Annuler") << "Échap"
                                        << "Cancel" << false << false;
        QTest::newRow("Fermer, Enregistrer") << "Fermer"
                                             << "Yes" << true << true;
        QTest::newRow("case de fermeture, Ne pas enregistrer") << "case"
                                                               << "No" << true << false;
    }
    void closingWithUnsavedInputsAsks()
    {
        QFETCH(QString, how);
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        WindowFixture window({ kAlbert });
        window.start();
        CareerWindow* career = open(window);
        QVERIFY(career);
        give(career, Situation {});
        // Becomes null once the window is deleted, which is how closing is seen: a closed career
        // window does not stay alive hidden.
        QPointer<CareerWindow> alive(career);
        ScriptedAnswers answers({ ClickButton(answer) });
        if (how == QStringLiteral("Échap"))
            QTest::keyClick(career, Qt::Key_Escape);
        else if (how == QStringLiteral("Fermer"))
            part<QPushButton>(career, "closeButton")->click();
        else
            career->close();
        QCOMPARE(answers.seen,
            QStringList { "Les données de cette fenêtre ont changé depuis leur dernier "
                          "enregistrement pour «\u00a0Albert\u00a0». Voulez-vous les "
                          "enregistrer\u00a0?" });
        // The box offers Yes, No and Cancel, with the window's own captions on Yes and No.
        QCOMPARE(
            answers.boxes[0].buttons, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
        QCOMPARE(answers.boxes[0].captions.at(DialogButton::Yes), QStringLiteral("&Enregistrer"));
        QCOMPARE(
            answers.boxes[0].captions.at(DialogButton::No), QStringLiteral("Ne &pas enregistrer"));
        QTRY_COMPARE(alive.isNull(), closed);
        // The file holds the date in ISO form only when Enregistrer was chosen.
        QCOMPARE(FileBytes(QStringLiteral("DatProf-carriere.json")).contains("2022-09-01"), saved);
        // After Annuler the window stays. Once saved, Escape closes it with no box.
        if (!closed) {
            // Saved, it closes without a word.
            part<QPushButton>(career, "saveButton")->click();
            QTest::keyClick(career, Qt::Key_Escape);
            QTRY_VERIFY(alive.isNull());
        }
    }

    // Inputs saved, whose folder the disk did not confirm, are told as saved, and closing asks
    // nothing more.
    void unconfirmedSaveCountsAsSaved()
    {
#ifndef Q_OS_UNIX
        // Skipped where the folder's flush has nothing to confirm.
        QSKIP("Windows ne vide pas les dossiers : aucun changement n'y reste à confirmer.");
#endif
        WindowFixture window({ kAlbert });
        window.start();
        CareerWindow* career = open(window);
        QVERIFY(career);
        give(career, Situation {});
        QPointer<CareerWindow> alive(career);
        {
            // While it lives, the folder of the save goes unconfirmed, as the test describes; it
            // is scoped to the save click.
            const FailingFolderFlush failing;
            ScriptedAnswers answers({ ClickButton(QStringLiteral("OK")) });
            part<QPushButton>(career, "saveButton")->click();
            // The message is built by UnconfirmedMessage from the sentence of a plain save.
            QCOMPARE(answers.seen,
                QStringList { UnconfirmedMessage(
                    QStringLiteral("Les données de carrière sont enregistrées")) });
        }
        // The file holds the inputs all the same, and the status line says they were saved.
        QVERIFY(FileBytes(QStringLiteral("DatProf-carriere.json")).contains("2022-09-01"));
        QCOMPARE(labelText(career, "statusLabel"),
            QStringLiteral("Données enregistrées pour «\u00a0Albert\u00a0» dans "
                           "«\u00a0DatProf-carriere.json\u00a0»."));
        // No answers: a box on Escape would fail the test, since the inputs count as saved.
        const ScriptedAnswers none;
        QTest::keyClick(career, Qt::Key_Escape);
        QTRY_VERIFY(alive.isNull());
        QCOMPARE(none.seen, QStringList());
    }

    // Nothing changed, or all of it saved: closing asks nothing.
    void closingWithNothingChangedAsksNothing()
    {
        // Nothing is given, so no input changed and Escape closes with no box; the fixture's own
        // ScriptedAnswers fails on any box.
        WindowFixture window({ kAlbert });
        window.start();
        CareerWindow* career = open(window);
        QVERIFY(career);
        QPointer<CareerWindow> alive(career);
        QTest::keyClick(career, Qt::Key_Escape);
        QTRY_VERIFY(alive.isNull());
    }

    // The table is as tall as its rows, with no empty band under them, and the texts under it
    // are whole without scrolling; the window shrinks again when the rows do.
    void tableAsTallAsItsRows_data()
    {
        // Each row holds grade and step pairs applied in turn, each leaving fewer table rows than
        // the one before: three rows then one, and two rows then two.
        QTest::addColumn<QStringList>("steps");
        const QString normale = QStringLiteral("Professeur des écoles — classe normale");
        QTest::newRow("classe normale, du 9e au 11e, puis le 11e seul")
            << QStringList { normale, "9e échelon", normale, "11e échelon" };
        QTest::newRow("hors classe, du 5e au 6e, puis instituteur au 10e")
            << QStringList { "Professeur des écoles — hors classe", "5e échelon",
                   "Instituteur(trice)", "10e échelon" };
    }
    void tableAsTallAsItsRows()
    {
        QFETCH(QStringList, steps);
        WindowFixture window({ kAlbert });
        window.start();
        CareerWindow* career = open(window);
        QVERIFY(career);
        auto* table = part<QTableWidget>(career, "timelineTable");
        // The height the table needs: its header, every row, and its frame above and below.
        const auto rowsHeight = [table] {
            int height = table->horizontalHeader()->height() + 2 * table->frameWidth();
            for (int row = 0; row < table->rowCount(); ++row)
                height += table->rowHeight(row);
            return height;
        };
        auto* details = part<QScrollArea>(career, "detailsArea");
        int before = 0;
        // The list is read two entries at a time, grade then step.
        for (qsizetype i = 0; i < steps.size(); i += 2) {
            // Since 01/09/2026, with the other Situation fields at their defaults.
            give(career, Situation { steps[i], steps[i + 1], QDate(2026, 9, 1) });
            // QTRY, because the resize comes through layout events after the inputs change.
            QTRY_COMPARE(table->height(), rowsHeight());
            // Neither the table nor the details area may need a scroll bar.
            QCOMPARE(table->verticalScrollBar()->maximum(), 0);
            QTRY_COMPARE(details->verticalScrollBar()->maximum(), 0);
            // From the second pair on, the window must be strictly shorter than after the pair
            // before.
            if (i > 0)
                QVERIFY2(career->height() < before,
                    qPrintable(QStringLiteral("%1 puis %2").arg(before).arg(career->height())));
            before = career->height();
        }
    }

    // The inputs saved for a name come back for that name, and for no other; the data file
    // itself never changes.
    void savedInputsComeBackForTheirName()
    {
        WindowFixture window({ kAlbert, kBerthe });
        window.start();
        // Taken before anything is saved; compared at the end to show the career window never
        // writes the data file.
        const QByteArray dataFile = DataFileBytes();
        window.names()->setCurrentIndex(window.names()->findText(QStringLiteral("Albert")));
        QTRY_COMPARE(window.names()->nameText(), QStringLiteral("Albert"));
        CareerWindow* career = open(window);
        QVERIFY(career);
        const CareerWindow* first = career;
        // Months and days kept and the bonification ticked, so that every kind of input must come
        // back.
        const Situation saved { QStringLiteral("Professeur des écoles — classe normale"),
            QStringLiteral("8e échelon"), QDate(2023, 3, 15), 0, 4, 10, true };
        give(career, saved);
        const QStringList rows = tableTexts(career);
        part<QPushButton>(career, "saveButton")->click();
        QCOMPARE(labelText(career, "statusLabel"),
            QStringLiteral("Données enregistrées pour «\u00a0Albert\u00a0» dans "
                           "«\u00a0DatProf-carriere.json\u00a0»."));
        // Saved, so Escape closes without a box; QTRY waits until the window is gone.
        QTest::keyClick(career, Qt::Key_Escape);
        QTRY_VERIFY(!window.form().findChild<CareerWindow*>());

        // Reopened on the same name: every input and the table are as saved, and the status line
        // says so.
        career = open(window);
        QVERIFY(career);
        QCOMPARE(part<QComboBox>(career, "stepCombo")->currentText(), saved.step);
        QCOMPARE(part<CalendarDateEdit>(career, "sinceEdit")->dateText(),
            saved.since.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(part<QSpinBox>(career, "keptMonths")->value(), 4);
        QCOMPARE(part<QSpinBox>(career, "keptDays")->value(), 10);
        QVERIFY(part<QCheckBox>(career, "bonificationCheck")->isChecked());
        QCOMPARE(tableTexts(career), rows);
        QCOMPARE(labelText(career, "statusLabel"),
            QStringLiteral("Les données enregistrées pour «\u00a0Albert\u00a0» sont reprises."));
        QTest::keyClick(career, Qt::Key_Escape);
        QTRY_VERIFY(!window.form().findChild<CareerWindow*>());
        Q_UNUSED(first);

        // Berthe has nothing saved. Her window shows the defaults, the 1er échelon since today,
        // and not the step 3 of her record.
        window.names()->setCurrentIndex(window.names()->findText(QStringLiteral("Berthe")));
        QTRY_COMPARE(window.names()->nameText(), QStringLiteral("Berthe"));
        career = open(window);
        QVERIFY(career);
        QCOMPARE(
            part<QComboBox>(career, "stepCombo")->currentText(), QStringLiteral("1er échelon"));
        QCOMPARE(
            part<CalendarDateEdit>(career, "sinceEdit")->dateText(), QStringLiteral("10/12/2026"));
        QCOMPARE(part<QSpinBox>(career, "keptMonths")->value(), 0);
        QVERIFY(!part<QCheckBox>(career, "bonificationCheck")->isChecked());
        QCOMPARE(labelText(career, "statusLabel"), QString());

        QCOMPARE(DataFileBytes(), dataFile);
    }

    // The inputs are kept under the name as its record keeps it (cut to 20 characters, without
    // what nobody sees, blanks kept), so that they come back for that record after a restart.
    void inputsAreKeptUnderTheRecordsName_data()
    {
        // Each row gives the name typed in the list and the key it must be saved under.
        // "BOULANGER-DESCHAMPS Anne" is cut to its first 20 characters, which end with the space;
        // the zero-width space is dropped; the trailing blank is kept.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("kept");
        QTest::newRow("nom de 24 caractères") << "BOULANGER-DESCHAMPS Anne"
                                              << "BOULANGER-DESCHAMPS ";
        QTest::newRow("blanc final") << "Albert "
                                     << "Albert ";
        QTest::newRow("espace sans chasse") << "Al\u200Bbert"
                                            << "Albert";
    }
    void inputsAreKeptUnderTheRecordsName()
    {
        QFETCH(QString, shown);
        QFETCH(QString, kept);
        WindowFixture window({ kAlbert });
        window.start();
        // Typed into the list directly: no record bears the name, and the key depends only on the
        // text.
        window.names()->setNameText(shown);
        CareerWindow* career = open(window);
        QVERIFY(career);
        give(career, Situation {});
        part<QPushButton>(career, "saveButton")->click();
        // Exactly one key, so the name is kept once and in its cut form.
        QCOMPARE(ReadCareerFile().keys(), QStringList { kept });
    }

    // Inputs saved under other grids come back as far as today's grids allow; the status line
    // names what was left at its default, and nothing is saved until the user says so.
    void savedInputsTheGridsNoLongerKnow()
    {
        WindowFixture window({ kAlbert });
        window.start();
        // A saved échelon 12, which the classe normale grid does not have (its table goes up to
        // the 11e). The step falls back to the 1er, the date and the months are kept, and the
        // status names the échelon.
        SavedCareerInputs old;
        old.grade = QStringLiteral("classe_normale");
        old.echelon = 12;
        old.since = QStringLiteral("2023-03-15");
        old.keptMonths = 4;
        // Written before the window opens, because the window reads the career file as it opens.
        const QByteArray file = CareerFileText({ { QStringLiteral("Albert"), old } });
        {
            QFile career(QString::fromLatin1(kCareerFileName));
            QVERIFY(career.open(QIODevice::WriteOnly));
            career.write(file);
        }
        CareerWindow* career = open(window);
        QVERIFY(career);
        QCOMPARE(
            part<QComboBox>(career, "stepCombo")->currentText(), QStringLiteral("1er échelon"));
        QCOMPARE(
            part<CalendarDateEdit>(career, "sinceEdit")->dateText(), QStringLiteral("15/03/2023"));
        QCOMPARE(part<QSpinBox>(career, "keptMonths")->value(), 4);
        QCOMPARE(labelText(career, "statusLabel"),
            QStringLiteral("Une partie des données enregistrées pour «\u00a0Albert\u00a0» ne "
                           "correspond pas aux grilles actuelles (échelon)\u00a0: vérifiez la "
                           "situation affichée."));
        // Escape closes with no box, so the fallen-back step does not count as an unsaved change,
        // and the file stays byte for byte as written.
        QTest::keyClick(career, Qt::Key_Escape);
        QTRY_VERIFY(!window.form().findChild<CareerWindow*>());
        QCOMPARE(FileBytes(QString::fromLatin1(kCareerFileName)), file);
    }

    // With no name in the main window there is nobody to keep the inputs for.
    void withoutANameNothingIsSaved()
    {
        WindowFixture window;
        window.start();
        CareerWindow* career = open(window);
        QVERIFY(career);
        QCOMPARE(labelText(career, "nameLabel"),
            QStringLiteral(
                "Aucun nom n'est choisi dans la fenêtre principale\u00a0: ces données ne "
                "pourront pas être enregistrées."));
        // The save is refused with a box and writes no file.
        ScriptedAnswers answers({ ClickButton("OK") });
        part<QPushButton>(career, "saveButton")->click();
        QCOMPARE(answers.seen,
            QStringList {
                "Aucun nom n'est choisi dans la fenêtre principale\u00a0: choisissez-y un "
                "nom, ou enregistrez-y vos données, puis ouvrez de nouveau cette "
                "fenêtre. Rien n'a été enregistré." });
        QVERIFY(!QFile::exists(QStringLiteral("DatProf-carriere.json")));
    }

    // A career file that cannot be read is reported when the window opens, which then shows
    // the defaults; a save is refused and the file left as it is.
    void unreadableCareerFileIsReportedAndKept()
    {
        WindowFixture window({ kAlbert });
        window.start();
        // The text stops after "personnes": and a space, 28 bytes in all; the message's byte 28 is
        // where it ends.
        const QByteArray broken("{\"version\": 1, \"personnes\": ");
        {
            QFile file(QStringLiteral("DatProf-carriere.json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(broken);
        }
        const QString message = QStringLiteral(
            "Le fichier «\u00a0DatProf-carriere.json\u00a0» ne peut pas être lu comme un fichier "
            "de "
            "carrière (texte JSON incorrect vers l'octet 28). Il ne sera pas modifié\u00a0: pour "
            "enregistrer, déplacez-le ou renommez-le d'abord.");
        // Two answers: one for the report as the window opens, one for the refused save.
        ScriptedAnswers answers({ ClickButton("OK"), ClickButton("OK") });
        CareerWindow* career = open(window);
        QVERIFY(career);
        QCOMPARE(answers.seen, QStringList { message });
        QCOMPARE(
            part<QComboBox>(career, "stepCombo")->currentText(), QStringLiteral("1er échelon"));
        part<QPushButton>(career, "saveButton")->click();
        QCOMPARE(answers.seen, (QStringList { message, message }));
        // The broken file is left byte for byte as it was.
        QCOMPARE(FileBytes(QStringLiteral("DatProf-carriere.json")), broken);
    }

    // The PDF holds the name, the inputs, the dates and the sentence on the dates, on one A4
    // page.
    void savedAsPdf()
    {
        WindowFixture window({ kAlbert });
        window.start();
        CareerWindow* career = open(window);
        QVERIFY(career);
        give(career, Situation {});
        // The pay's and the barème's figures too: a zone for the net, an appraisal for the barème.
        part<QComboBox>(career, "zoneCombo")->setCurrentIndex(1);
        part<QLineEdit>(career, "childrenEdit")->setText(QStringLiteral("2"));
        part<QComboBox>(career, "appraisalCombo")->setCurrentIndex(1);
        part<QLineEdit>(career, "lastPromotedEdit")->setText(QStringLiteral("170"));
        const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("carrière.pdf"));
        // Answers the save dialog with this path. boxes[0].text is the path the dialog first
        // offered: the default folder and "Carrière Albert 2026-12-10.pdf", from the name and
        // today's date.
        ScriptedAnswers answers({ SaveAs(pdf) });
        part<QPushButton>(career, "pdfButton")->click();
        QCOMPARE(answers.seen, QStringList { "Enregistrer le déroulement de carrière en PDF" });
        QCOMPARE(answers.boxes[0].text,
            QDir(DefaultPdfFolder(QDir::currentPath(), QDir::homePath()))
                .absoluteFilePath(QStringLiteral("Carrière Albert 2026-12-10.pdf")));
        // Checked on every platform before the skip, so a PDF is written there too.
        QVERIFY(QFileInfo(pdf).size() > 0);
#ifdef Q_OS_WIN
        QSKIP("Le texte des PDF est lu par pdftotext, un outil de Linux : vérifié sous Linux.");
#endif
        // pdftotext writes the text to standard output ("-"); simplified() lets a phrase match
        // across its line breaks.
        const QString text
            = run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }).simplified();
        for (const QString& expected : { QStringLiteral("Déroulement de carrière"),
                 QStringLiteral("Albert"), QStringLiteral("Professeur des écoles — classe normale"),
                 QStringLiteral("01/09/2022"), QStringLiteral("01/09/2025"),
                 QStringLiteral("01/03/2040"), QStringLiteral("01/03/2039"),
                 QStringLiteral("tableau de l'année 2034"), QStringLiteral("10/12/2026"),
                 QStringLiteral("grille en vigueur depuis le 06/08/2023"), kIndicative })
            QVERIFY2(text.contains(expected.simplified()),
                qPrintable(expected + QStringLiteral(" dans ") + text));
        // Every figure of the window's tables is on paper, and its sentences.
        for (const char* name : { "timelineTable", "payTable", "baremeTable" }) {
            auto* table = part<QTableWidget>(career, name);
            QVERIFY(table->rowCount() > 0);
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (!table->isColumnHidden(column)) {
                        // Cells are simplified too, so a no-break space in a figure matches the
                        // plain space pdftotext may give.
                        const QString cell = table->item(row, column)->text().simplified();
                        QVERIFY2(text.contains(cell),
                            qPrintable(QStringLiteral("%1 : « %2 » manque").arg(name, cell)));
                    }
        }
        for (const char* label : { "netLabel", "baremeLabel", "nextStepLabel" })
            QVERIFY2(text.contains(labelText(career, label).simplified()), label);
        // The indices and the pay end where their headings end, right-aligned as on screen.
        const QString words = run(
            QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
        const auto rightEdges = [&words](const QString& word) {
            QList<double> edges;
            static const QRegularExpression box(
                QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
            for (const auto& match : box.globalMatch(words)) {
                if (match.captured(2) == word)
                    edges << match.captured(1).toDouble();
            }
            return edges;
        };
        for (const auto& [heading, value] :
            { std::pair { "majoré", "497" }, std::pair { "mensuel", "2\u00a0446,62\u00a0€" } }) {
            const QList<double> headings = rightEdges(QString::fromUtf8(heading));
            // The pay is split on its no-break spaces and its last piece, "€", is compared, since
            // that is where the right-aligned value ends.
            QList<double> values = rightEdges(QString::fromUtf8(value).split(QChar(0x00A0)).last());
            QVERIFY2(!headings.isEmpty() && !values.isEmpty(), heading);
            // The first heading and the first value must end within 2 points of each other.
            QVERIFY2(std::abs(headings[0] - values[0]) < 2,
                qPrintable(QStringLiteral("%1 finit à %2, %3 à %4")
                               .arg(QString::fromUtf8(heading))
                               .arg(headings[0])
                               .arg(QString::fromUtf8(value))
                               .arg(values[0])));
        }
        // pdfinfo's Pages line must read 3 and its page size name A4.
        const QString info = run(QStringLiteral("pdfinfo"), { pdf });
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("(A4)")));
    }

    // The printer dialog is the record sheet's; given up, nothing is printed nor kept.
    void cancelledDialogsDoNothing()
    {
        WindowFixture window({ kAlbert });
        window.start();
        CareerWindow* career = open(window);
        QVERIFY(career);
        // Every file of the directory, hidden ones too, taken before the dialogs; the list must be
        // the same after both are closed.
        const QStringList before = QDir::current().entryList(QDir::Files | QDir::Hidden);
        // CloseBox gives up each dialog as its close box would: first the print dialog, then the
        // save dialog.
        ScriptedAnswers answers({ CloseBox(), CloseBox() });
        part<QPushButton>(career, "printButton")->click();
        part<QPushButton>(career, "pdfButton")->click();
        QCOMPARE(answers.seen,
            (QStringList { "Imprimer le déroulement de carrière",
                "Enregistrer le déroulement de carrière en PDF" }));
        // A print to a file is offered the PDF's name.
        QCOMPARE(answers.boxes[0].text, QStringLiteral("Carrière Albert 2026-12-10"));
        // The PDF dialog offers a path whose file name is the print's name with ".pdf".
        QCOMPARE(QFileInfo(answers.boxes[1].text).fileName(),
            answers.boxes[0].text + QStringLiteral(".pdf"));
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), before);
    }

    // Every control can be reached with the keyboard, in the order of the window, and is named
    // for screen readers; the labels' mnemonics lead to their controls; Escape closes.
    void keyboardAlone()
    {
        WindowFixture window({ kAlbert });
        window.start();
        CareerWindow* career = open(window);
        QVERIFY(career);
        // The tab order expected, each control counted once however many Tab presses it takes.
        const QStringList order { "gradeCombo", "stepCombo", "sinceEdit", "keptYears", "keptMonths",
            "keptDays", "bonificationCheck", "detailsTabs", "timelineTable", "saveButton",
            "printButton", "pdfButton", "closeButton" };
        // The 6th échelon, so that the check box takes the focus too.
        give(career, Situation {});
        part<QWidget>(career, "gradeCombo")->setFocus();
        QStringList visited;
        // Tab steps through the date's day, month and year before it leaves the field.
        for (int presses = 0; presses < 30 && visited.size() < order.size(); ++presses) {
            QWidget* focus = QApplication::focusWidget();
            // The focus may sit on an unnamed or "qt_" inner child of a control, such as a spin
            // box's line edit; the walk up finds the named control it belongs to.
            while (
                focus && (focus->objectName().isEmpty() || focus->objectName().startsWith(u"qt_")))
                focus = focus->parentWidget();
            const QString name = focus ? focus->objectName() : QString();
            // Consecutive presses inside one control are counted once.
            if (visited.isEmpty() || visited.last() != name)
                visited << name;
            // The table must have a current cell when it has the focus, so that arrow keys have a
            // cell to move from.
            if (name == QStringLiteral("timelineTable"))
                QVERIFY(part<QTableWidget>(career, "timelineTable")->currentIndex().isValid());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, order);
        // Every named control that takes Tab focus must have an accessible name.
        for (QWidget* control : career->findChildren<QWidget*>()) {
            if (control->focusPolicy() & Qt::TabFocus && !control->objectName().startsWith(u"qt_")
                && !control->objectName().isEmpty())
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
        // Each label's letter leads to its control, each button has its own letter, and no
        // letter is used twice.
        const QList<std::pair<const char*, const char*>> buddies { { "gradeLabel", "gradeCombo" },
            { "stepLabel", "stepCombo" }, { "sinceLabel", "sinceEdit" },
            { "keptLabel", "keptYears" }, { "tableLabel", "timelineTable" } };
        // The labels' mnemonics, the buttons' shortcuts and the check box's are gathered; each
        // must be non-empty and appear once only.
        QList<QKeySequence> letters;
        for (const auto& [label, control] : buddies) {
            QCOMPARE(part<QLabel>(career, label)->buddy(), part<QWidget>(career, control));
            letters << QKeySequence::mnemonic(part<QLabel>(career, label)->text());
        }
        for (const char* button : { "saveButton", "printButton", "pdfButton", "closeButton" })
            letters << part<QPushButton>(career, button)->shortcut();
        letters << part<QCheckBox>(career, "bonificationCheck")->shortcut();
        for (const QKeySequence& letter : letters) {
            QVERIFY(!letter.isEmpty());
            QCOMPARE(letters.count(letter), 1);
        }
        // The calendar that drops down is French.
        QCOMPARE(part<CalendarDateEdit>(career, "sinceEdit")->calendar()->locale().language(),
            QLocale::French);
        // The inputs changed: Escape asks first.
        QPointer<CareerWindow> alive(career);
        // give() changed the inputs, so Escape asks; No closes without saving, and exactly one box
        // is seen.
        ScriptedAnswers answers({ ClickButton("No") });
        QTest::keyClick(career, Qt::Key_Escape);
        QTRY_VERIFY(alive.isNull());
        QCOMPARE(answers.boxes.size(), 1u);
    }
};

// Builds the application and runs every private slot in turn; the moc file is included because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestCareerWindow)
#include "tst_career_window.moc"
