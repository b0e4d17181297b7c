#include "CivilDate.h"
#include "career/CareerDates.h"
#include "career/CareerText.h"
#include "conventions/DateText.h"

#include <QtTest>

Q_DECLARE_METATYPE(CareerGrade)
Q_DECLARE_METATYPE(CareerStep)
Q_DECLARE_METATYPE(ElapsedTime)

namespace {

DateValue V(QDate d) { return date(d.year(), d.month(), d.day()); }

QDate Q(DateValue value)
{
    const DateParts parts = DecodeDateParts(value);
    return QDate(parts.year, parts.month, parts.day);
}

const QString kNbsp = QString(QChar(0x00A0));

} // namespace

class TestCareerText : public QObject {
    Q_OBJECT
private slots:
    void gradeNames_data()
    {
        QTest::addColumn<CareerGrade>("grade");
        QTest::addColumn<QString>("name");
        QTest::newRow("classe normale") << CareerGrade::ClasseNormale
                                        << QStringLiteral("Professeur des écoles — classe normale");
        QTest::newRow("hors classe")
            << CareerGrade::HorsClasse << QStringLiteral("Professeur des écoles — hors classe");
        QTest::newRow("classe exceptionnelle")
            << CareerGrade::ClasseExceptionnelle
            << QStringLiteral("Professeur des écoles — classe exceptionnelle");
        QTest::newRow("instituteur")
            << CareerGrade::Instituteur << QStringLiteral("Instituteur(trice)");
    }
    void gradeNames()
    {
        QFETCH(CareerGrade, grade);
        QFETCH(QString, name);
        QCOMPARE(GradeName(grade), name);
    }

    void stepLabels_data()
    {
        QTest::addColumn<CareerStep>("step");
        QTest::addColumn<QString>("label");
        QTest::newRow("premier échelon") << CareerStep { 1, 0 } << QStringLiteral("1er échelon");
        QTest::newRow("deuxième") << CareerStep { 2, 0 } << QStringLiteral("2e échelon");
        QTest::newRow("onzième") << CareerStep { 11, 0 } << QStringLiteral("11e échelon");
        QTest::newRow("premier chevron")
            << CareerStep { 5, 1 } << QStringLiteral("5e échelon, 1er chevron");
        QTest::newRow("troisième chevron")
            << CareerStep { 5, 3 } << QStringLiteral("5e échelon, 3e chevron");
    }
    void stepLabels()
    {
        QFETCH(CareerStep, step);
        QFETCH(QString, label);
        QCOMPARE(StepLabel(step), label);
    }

    void elapsedTimes_data()
    {
        QTest::addColumn<ElapsedTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("rien") << ElapsedTime {} << QStringLiteral("aucune");
        QTest::newRow("un an au singulier") << ElapsedTime { 1, 0, 0 } << QStringLiteral("1 an");
        QTest::newRow("ans et mois") << ElapsedTime { 2, 6, 0 } << QStringLiteral("2 ans 6 mois");
        QTest::newRow("mois et jours")
            << ElapsedTime { 0, 4, 10 } << QStringLiteral("4 mois 10 jours");
        QTest::newRow("un jour au singulier")
            << ElapsedTime { 1, 0, 1 } << QStringLiteral("1 an 1 jour");
        QTest::newRow("un mois") << ElapsedTime { 0, 1, 0 } << QStringLiteral("1 mois");
    }
    void elapsedTimes()
    {
        QFETCH(ElapsedTime, time);
        QFETCH(QString, text);
        QCOMPARE(FormatElapsed(time), text);
    }

    void durations_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<QString>("text");
        QTest::newRow("9 mois") << 9 << QStringLiteral("9 mois");
        QTest::newRow("1 an") << 12 << QStringLiteral("1 an");
        QTest::newRow("3 ans 3 mois") << 39 << QStringLiteral("3 ans 3 mois");
        QTest::newRow("4 ans") << 48 << QStringLiteral("4 ans");
    }
    void durations()
    {
        QFETCH(int, months);
        QFETCH(QString, text);
        QCOMPARE(FormatMonths(months), text);
    }

    void euros_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("text");
        QTest::newRow("centimes seuls") << qint64(5) << QStringLiteral("0,05 €");
        QTest::newRow("milliers") << qint64(123456789) << QStringLiteral("1 234 567,89 €");
        QTest::newRow("trois chiffres sans séparateur")
            << qint64(99900) << QStringLiteral("999,00 €");
    }
    void euros()
    {
        QFETCH(qint64, cents);
        QFETCH(QString, text);
        text.replace(QLatin1Char(' '), kNbsp);
        QCOMPARE(FormatEuros(cents), text);
    }

    void pointValue()
    {
        QCOMPARE(FormatPointValue(492278), QStringLiteral("4,92278") + kNbsp + QStringLiteral("€"));
        QCOMPARE(FormatPointValue(500005), QStringLiteral("5,00005") + kNbsp + QStringLiteral("€"));
    }

    void careerDates()
    {
        QCOMPARE(FormatFullDate(date(2023, 8, 6)), QStringLiteral("06/08/2023"));
        QCOMPARE(Q(FirstOfSeptember(2034)), QDate(2034, 9, 1));
    }

    void startWithTimeKept_data()
    {
        QTest::addColumn<QDate>("since");
        QTest::addColumn<ElapsedTime>("kept");
        QTest::addColumn<QDate>("start");
        QTest::newRow("rien de conservé")
            << QDate(2024, 1, 15) << ElapsedTime {} << QDate(2024, 1, 15);
        QTest::newRow("4 mois puis 10 jours")
            << QDate(2024, 1, 15) << ElapsedTime { 0, 4, 10 } << QDate(2023, 9, 5);
        QTest::newRow("un mois depuis un 31 : le jour ramené au 29 février")
            << QDate(2024, 3, 31) << ElapsedTime { 0, 1, 0 } << QDate(2024, 2, 29);
        QTest::newRow("les mois d'abord, les jours ensuite")
            << QDate(2024, 3, 31) << ElapsedTime { 0, 1, 1 } << QDate(2024, 2, 28);
        QTest::newRow("des années")
            << QDate(2030, 9, 1) << ElapsedTime { 3, 10, 0 } << QDate(2026, 11, 1);
    }
    void startWithTimeKept()
    {
        QFETCH(QDate, since);
        QFETCH(ElapsedTime, kept);
        QFETCH(QDate, start);
        QCOMPARE(Q(StartWithTimeKept(V(since), kept)), start);
    }

    // A time kept on the administration's count: years of 360 days, months of 30.
    void days360_data()
    {
        QTest::addColumn<ElapsedTime>("time");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<ElapsedTime>("toldBack");
        QTest::newRow("11 mois 26 jours")
            << ElapsedTime { 0, 11, 26 } << qint64(356) << ElapsedTime { 0, 11, 26 };
        QTest::newRow("un an") << ElapsedTime { 1, 0, 0 } << qint64(360) << ElapsedTime { 1, 0, 0 };
        QTest::newRow("2 ans 5 mois 30 jours : 2 ans 6 mois")
            << ElapsedTime { 2, 5, 30 } << qint64(900) << ElapsedTime { 2, 6, 0 };
        QTest::newRow("rien") << ElapsedTime {} << qint64(0) << ElapsedTime {};
    }
    void days360()
    {
        QFETCH(ElapsedTime, time);
        QFETCH(qint64, days);
        QFETCH(ElapsedTime, toldBack);
        QCOMPARE(qint64(Days360Of(time)), days);
        QCOMPARE(ElapsedOfDays360(days), toldBack);
    }

    // The duration is complete at the end of the eve of `completed`: effect on the 1st of the
    // month after that eve.
    void firstDayOfMonthAfterConditions_data()
    {
        QTest::addColumn<QDate>("completed");
        QTest::addColumn<QDate>("effect");
        QTest::newRow("complète au soir du 31 mai : le 1er juin")
            << QDate(2021, 6, 1) << QDate(2021, 6, 1);
        QTest::newRow("le 2 : le mois suivant") << QDate(2021, 6, 2) << QDate(2021, 7, 1);
        QTest::newRow("le 15") << QDate(2021, 6, 15) << QDate(2021, 7, 1);
        QTest::newRow("le 31 décembre : le 1er janvier")
            << QDate(2021, 12, 31) << QDate(2022, 1, 1);
        QTest::newRow("le 1er janvier tient") << QDate(2022, 1, 1) << QDate(2022, 1, 1);
    }
    void firstDayOfMonthAfterConditions()
    {
        QFETCH(QDate, completed);
        QFETCH(QDate, effect);
        QCOMPARE(Q(FirstDayOfMonthAfterConditions(V(completed))), effect);
    }
};

QTEST_GUILESS_MAIN(TestCareerText)
#include "tst_careertext.moc"
