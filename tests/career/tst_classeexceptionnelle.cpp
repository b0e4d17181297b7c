#include "CareerCases.h"

#include <QtTest>

namespace {

// The outlook's sentence, from the tableau to the time kept.
QString Outlook(int year, const char* from, const char* placed, const char* kept)
{
    return QStringLiteral("Promouvable à la classe exceptionnelle au tableau de l'année %1 : "
                          "promotion au 01/09/%1 au plus tôt, du %2 de la hors classe au %3 de "
                          "la classe exceptionnelle %4.")
        .arg(QString::number(year), QString::fromUtf8(from), QString::fromUtf8(placed),
            QString::fromUtf8(kept));
}

} // namespace

class TestClasseExceptionnelle : public QObject {
    Q_OBJECT
private slots:
    // Promotable once the 5th échelon of the hors classe is reached on the 31 August of the
    // tableau's year, promoted on 1 September after today; placed at the échelon whose indice is
    // equal or next above (768 → 780, 811 → 835, 826 → 835), the time in the échelon held kept
    // from the 5th and the 7th (the indice gained is smaller than the next échelon's, and the 7th
    // keeps its time), within the duration of the échelon reached.
    void outlook_data()
    {
        QTest::addColumn<CareerStep>("step");
        QTest::addColumn<QDate>("since");
        QTest::addColumn<ElapsedTime>("kept");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("expected");
        const QDate today(2026, 12, 13);
        // The union's worked example: from the 5th held less than 2 years 6 months, to the 3rd
        // with the time kept; from 2 years 6 months on, the 3rd is complete: the 4th.
        QTest::newRow("5e depuis 2 ans : 3e, 2 ans conservés")
            << CareerStep { 5, 0 } << QDate(2025, 9, 1) << ElapsedTime {} << today
            << Outlook(2027, "5e échelon", "3e échelon", "avec une ancienneté conservée de 2 ans");
        QTest::newRow("5e depuis 2 ans 5 mois : 3e, 2 ans 5 mois conservés")
            << CareerStep { 5, 0 } << QDate(2025, 4, 1) << ElapsedTime {} << today
            << Outlook(2027, "5e échelon", "3e échelon",
                   "avec une ancienneté conservée de 2 ans 5 mois");
        QTest::newRow("5e depuis 2 ans 6 mois : 4e sans ancienneté")
            << CareerStep { 5, 0 } << QDate(2025, 3, 1) << ElapsedTime {} << today
            << Outlook(2027, "5e échelon", "4e échelon", "sans ancienneté conservée");
        QTest::newRow("5e avec 6 mois d'ancienneté conservée : 2 ans 6 mois, 4e")
            << CareerStep { 5, 0 } << QDate(2025, 9, 1) << ElapsedTime { 0, 6, 0 } << today
            << Outlook(2027, "5e échelon", "4e échelon", "sans ancienneté conservée");
        // The 5th reached on 1 September is not held "au 31 août": the next year's tableau.
        QTest::newRow("5e atteint le 01/09/2026 : tableau 2027")
            << CareerStep { 4, 0 } << QDate(2024, 3, 1) << ElapsedTime {} << QDate(2026, 6, 1)
            << Outlook(2027, "5e échelon", "3e échelon", "avec une ancienneté conservée de 1 an");
        QTest::newRow("5e atteint le 01/08/2026 : tableau 2026")
            << CareerStep { 4, 0 } << QDate(2024, 2, 1) << ElapsedTime {} << QDate(2026, 6, 1)
            << Outlook(2026, "5e échelon", "3e échelon", "avec une ancienneté conservée de 1 mois");
        QTest::newRow("1er échelon : le 5e en 2033, tableau 2034")
            << CareerStep { 1, 0 } << QDate(2024, 9, 1) << ElapsedTime {} << today
            << Outlook(2034, "5e échelon", "3e échelon", "avec une ancienneté conservée de 1 an");
        // Long promotable: the first tableau whose 1 September is after today.
        QTest::newRow("6e, le 31/08/2026 : tableau 2026")
            << CareerStep { 6, 0 } << QDate(2025, 10, 1) << ElapsedTime {} << QDate(2026, 8, 31)
            << Outlook(2026, "6e échelon", "4e échelon", "sans ancienneté conservée");
        QTest::newRow("6e, le 01/09/2026 : tableau 2027")
            << CareerStep { 6, 0 } << QDate(2025, 10, 1) << ElapsedTime {} << QDate(2026, 9, 1)
            << Outlook(2027, "6e échelon", "4e échelon", "sans ancienneté conservée");
        QTest::newRow("6e, le 7e atteint avant la promotion : son ancienneté conservée")
            << CareerStep { 6, 0 } << QDate(2024, 3, 1) << ElapsedTime {} << today
            << Outlook(2027, "7e échelon", "4e échelon", "avec une ancienneté conservée de 6 mois");
        QTest::newRow("7e depuis 2 ans 11 mois : 4e, 2 ans 11 mois conservés")
            << CareerStep { 7, 0 } << QDate(2024, 10, 1) << ElapsedTime {} << today
            << Outlook(2027, "7e échelon", "4e échelon",
                   "avec une ancienneté conservée de 2 ans 11 mois");
        QTest::newRow("7e depuis 4 ans : le 4e complet, 5e échelon 1er chevron")
            << CareerStep { 7, 0 } << QDate(2023, 9, 1) << ElapsedTime {} << today
            << Outlook(2027, "7e échelon", "5e échelon, 1er chevron", "sans ancienneté conservée");
    }
    void outlook()
    {
        QFETCH(CareerStep, step);
        QFETCH(QDate, since);
        QFETCH(ElapsedTime, kept);
        QFETCH(QDate, today);
        QFETCH(QString, expected);
        QCOMPARE(
            Compute(G::HorsClasse, step, since, kept, false, today).classeExceptionnelle, expected);
    }

    void onlyTheHorsClasseLooksToTheClasseExceptionnelle_data()
    {
        QTest::addColumn<CareerGrade>("grade");
        QTest::addColumn<CareerStep>("step");
        QTest::newRow("classe normale") << G::ClasseNormale << CareerStep { 11, 0 };
        QTest::newRow("classe exceptionnelle") << G::ClasseExceptionnelle << CareerStep { 1, 0 };
        QTest::newRow("instituteur") << G::Instituteur << CareerStep { 11, 0 };
    }
    void onlyTheHorsClasseLooksToTheClasseExceptionnelle()
    {
        QFETCH(CareerGrade, grade);
        QFETCH(CareerStep, step);
        const CareerTimeline timeline
            = Compute(grade, step, QDate(2024, 9, 1), {}, false, QDate(2026, 12, 13));
        QVERIFY(timeline.classeExceptionnelle.isEmpty());
        QVERIFY(!timeline.rules.contains(QStringLiteral("art. 25-1")));
    }

    void rulesTextNamesTheSource()
    {
        const CareerTimeline timeline
            = Compute(G::HorsClasse, { 5, 0 }, QDate(2025, 9, 1), {}, false, QDate(2026, 12, 13));
        QVERIFY2(timeline.rules.endsWith(QStringLiteral(
                     "\nClasse exceptionnelle : promouvable au tableau d’une année une fois le 5e "
                     "échelon de la hors classe atteint au 31 août de cette année, promotion au "
                     "1er septembre, classement à l’échelon d’indice égal ou, à défaut, "
                     "immédiatement supérieur, selon le décret n° 90-680 du 1er août 1990, art. "
                     "25-1, dans sa rédaction issue du décret n° 2023-720 du 4 août 2023, et art. "
                     "25-2.")),
            qPrintable(timeline.rules));
    }
};

QTEST_GUILESS_MAIN(TestClasseExceptionnelle)
#include "tst_classeexceptionnelle.moc"
