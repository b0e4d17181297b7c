// The career window's inputs between the career file and the rules: what of a saved situation
// the grids in force still use, what they cannot, and the way back. No widget.
#include "app/career/CareerInputs.h"
#include "career/CareerCases.h"

#include <QtTest>

namespace {

const QDate kToday(2026, 12, 10);

const CareerGrid& inForce() { return ShippedCareerGrids().InForceOn(V(kToday)); }

SavedCareerInputs saved(
    const char* grade, CareerStep step, const char* since, ElapsedTime kept, bool bonification)
{
    SavedCareerInputs inputs;
    inputs.grade = QString::fromLatin1(grade);
    inputs.echelon = step.echelon;
    inputs.chevron = step.chevron;
    inputs.since = QString::fromLatin1(since);
    inputs.keptYears = kept.years;
    inputs.keptMonths = kept.months;
    inputs.keptDays = kept.days;
    inputs.bonification = bonification;
    return inputs;
}

} // namespace

Q_DECLARE_METATYPE(SavedCareerInputs)

class TestCareerInputs : public QObject {
    Q_OBJECT
private slots:
    // Each input the grids can use is taken; each one they cannot is left at the window's
    // default and named, in the window's order.
    void takeSavedInputs_data()
    {
        QTest::addColumn<SavedCareerInputs>("inputs");
        QTest::addColumn<CareerGrade>("grade");
        QTest::addColumn<CareerStep>("step");
        QTest::addColumn<QDate>("since");
        QTest::addColumn<ElapsedTime>("kept");
        QTest::addColumn<bool>("bonification");
        QTest::addColumn<QStringList>("unused");
        const QDate march(2023, 3, 15);
        QTest::newRow("tout est repris")
            << saved("classe_normale", { 8, 0 }, "2023-03-15", { 0, 4, 10 }, true)
            << G::ClasseNormale << CareerStep { 8, 0 } << march << ElapsedTime { 0, 4, 10 } << true
            << QStringList();
        QTest::newRow("hors classe")
            << saved("hors_classe", { 3, 0 }, "2023-03-15", { 1, 0, 0 }, false) << G::HorsClasse
            << CareerStep { 3, 0 } << march << ElapsedTime { 1, 0, 0 } << false << QStringList();
        QTest::newRow("chevron de la classe exceptionnelle")
            << saved("classe_exceptionnelle", { 5, 2 }, "2023-03-15", {}, false)
            << G::ClasseExceptionnelle << CareerStep { 5, 2 } << march << ElapsedTime {} << false
            << QStringList();
        QTest::newRow("instituteur")
            << saved("instituteur", { 11, 0 }, "2023-03-15", {}, false) << G::Instituteur
            << CareerStep { 11, 0 } << march << ElapsedTime {} << false << QStringList();
        QTest::newRow("bornes acceptées")
            << saved("classe_normale", { 2, 0 }, "1950-01-01", { 10, 11, 30 }, false)
            << G::ClasseNormale << CareerStep { 2, 0 } << QDate(1950, 1, 1)
            << ElapsedTime { 10, 11, 30 } << false << QStringList();
        QTest::newRow("dernière année acceptée")
            << saved("classe_normale", { 2, 0 }, "2099-12-31", {}, false) << G::ClasseNormale
            << CareerStep { 2, 0 } << QDate(2099, 12, 31) << ElapsedTime {} << false
            << QStringList();

        QTest::newRow("grade inconnu: son échelon non plus")
            << saved("classe_speciale", { 8, 0 }, "2023-03-15", {}, false) << G::ClasseNormale
            << CareerStep { 1, 0 } << march << ElapsedTime {} << false
            << QStringList { "grade", "échelon" };
        QTest::newRow("échelon que le grade n'a pas")
            << saved("hors_classe", { 8, 0 }, "2023-03-15", {}, false) << G::HorsClasse
            << CareerStep { 1, 0 } << march << ElapsedTime {} << false << QStringList { "échelon" };
        QTest::newRow("chevron hors de son échelon")
            << saved("classe_exceptionnelle", { 4, 2 }, "2023-03-15", {}, false)
            << G::ClasseExceptionnelle << CareerStep { 1, 0 } << march << ElapsedTime {} << false
            << QStringList { "échelon" };
        QTest::newRow("échelon inconnu: sa bonification non plus")
            << saved("classe_normale", { 12, 0 }, "2023-03-15", {}, true) << G::ClasseNormale
            << CareerStep { 1, 0 } << march << ElapsedTime {} << false
            << QStringList { "échelon", "bonification" };
        QTest::newRow("bonification que l'échelon n'a pas")
            << saved("classe_normale", { 7, 0 }, "2023-03-15", {}, true) << G::ClasseNormale
            << CareerStep { 7, 0 } << march << ElapsedTime {} << false
            << QStringList { "bonification" };
        for (const char* since : { "2024-02-31", "", "15/03/2023", "1949-12-31", "2100-01-01" })
            QTest::addRow("date « %s »", since)
                << saved("classe_normale", { 8, 0 }, since, {}, false) << G::ClasseNormale
                << CareerStep { 8, 0 } << kToday << ElapsedTime {} << false
                << QStringList { "«\u00a0Depuis le\u00a0»" };
        for (const ElapsedTime kept : { ElapsedTime { 11, 0, 0 }, ElapsedTime { 0, 12, 0 },
                 ElapsedTime { 0, 0, 31 }, ElapsedTime { 0, 0, -1 }, ElapsedTime { -1, 0, 0 } })
            QTest::addRow("ancienneté %d/%d/%d", kept.years, kept.months, kept.days)
                << saved("classe_normale", { 8, 0 }, "2023-03-15", kept, false) << G::ClasseNormale
                << CareerStep { 8, 0 } << march << ElapsedTime {} << false
                << QStringList { "ancienneté conservée" };
        QTest::newRow("rien n'est repris")
            << saved("", { 0, 0 }, "2023-13-01", { 0, 0, 40 }, true) << G::ClasseNormale
            << CareerStep { 1, 0 } << kToday << ElapsedTime {} << false
            << QStringList { "grade", "échelon", "«\u00a0Depuis le\u00a0»", "ancienneté conservée",
                   "bonification" };
    }
    void takeSavedInputs()
    {
        QFETCH(SavedCareerInputs, inputs);
        QFETCH(CareerGrade, grade);
        QFETCH(CareerStep, step);
        QFETCH(QDate, since);
        QFETCH(ElapsedTime, kept);
        QFETCH(bool, bonification);
        QFETCH(QStringList, unused);
        const TakenCareerInputs taken = TakeSavedInputs(inputs, inForce(), V(kToday));
        QCOMPARE(taken.unused, unused);
        QCOMPARE(taken.input.grade, grade);
        QCOMPARE(taken.input.step, step);
        QCOMPARE(Q(taken.input.since), since);
        QCOMPARE(taken.input.kept, kept);
        QCOMPARE(taken.input.bonificationObtained, bonification);
        QCOMPARE(Q(taken.input.rulesDate), kToday);
    }

    // What the window saves comes back as it was; a date outside the years accepted is not
    // saved.
    void savedComesBack_data()
    {
        QTest::addColumn<SavedCareerInputs>("inputs");
        QTest::newRow("classe normale, bonifiée")
            << saved("classe_normale", { 6, 0 }, "2021-09-01", { 1, 2, 3 }, true);
        QTest::newRow("classe exceptionnelle, chevron")
            << saved("classe_exceptionnelle", { 5, 3 }, "2019-01-01", {}, false);
        QTest::newRow("instituteur")
            << saved("instituteur", { 9, 0 }, "1999-12-31", { 0, 0, 29 }, false);
    }
    void savedComesBack()
    {
        QFETCH(SavedCareerInputs, inputs);
        const TakenCareerInputs taken = TakeSavedInputs(inputs, inForce(), V(kToday));
        QVERIFY(taken.unused.isEmpty());
        QCOMPARE(SavedInputsOf(taken.input), inputs);
    }
    void dateOutsideTheYearsIsNotSaved_data()
    {
        QTest::addColumn<QDate>("since");
        QTest::addColumn<QString>("kept");
        QTest::newRow("1949") << QDate(1949, 12, 31) << QString();
        QTest::newRow("1950") << QDate(1950, 1, 1) << QStringLiteral("1950-01-01");
        QTest::newRow("2099") << QDate(2099, 12, 31) << QStringLiteral("2099-12-31");
        QTest::newRow("2100") << QDate(2100, 1, 1) << QString();
    }
    void dateOutsideTheYearsIsNotSaved()
    {
        QFETCH(QDate, since);
        QFETCH(QString, kept);
        CareerInput input;
        input.since = V(since);
        QCOMPARE(SavedInputsOf(input).since, kept);
        QCOMPARE(SinceYearAccepted(input.since), !kept.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCareerInputs)
#include "tst_careerinputs.moc"
