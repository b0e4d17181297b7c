#include "CivilDate.h"
#include "ExpectedGrid.h"
#include "career/Career.h"
#include "career/CareerErrors.h"
#include "career/CareerGridFile.h"

#include <QtTest>

Q_DECLARE_METATYPE(CareerGrade)
Q_DECLARE_METATYPE(CareerStep)
Q_DECLARE_METATYPE(ElapsedTime)

namespace {

using G = CareerGrade;

DateValue V(QDate d) { return date(d.year(), d.month(), d.day()); }

QDate Q(DateValue value)
{
    const DateParts parts = DecodeDateParts(value);
    return QDate(parts.year, parts.month, parts.day);
}

CareerTimeline Compute(
    G grade, CareerStep step, QDate since, ElapsedTime kept = {}, bool bonificationObtained = false)
{
    CareerInput input;
    input.grade = grade;
    input.step = step;
    input.since = V(since);
    input.kept = kept;
    input.bonificationObtained = bonificationObtained;
    input.rulesDate = date(2025, 1, 1);
    return ComputeCareer(ShippedCareerGrids(), input);
}

QList<QDate> NormalDates(const CareerTimeline& timeline)
{
    QList<QDate> dates;
    for (const CareerRow& row : timeline.rows)
        dates << Q(row.normalDate);
    return dates;
}

QList<QDate> BonifiedDates(const CareerTimeline& timeline)
{
    QList<QDate> dates;
    for (const CareerRow& row : timeline.rows)
        dates << Q(row.bonifiedDate);
    return dates;
}

} // namespace

class TestCareerRules : public QObject {
    Q_OBJECT
private slots:
    // Each step of each grade, held from 1 September 2020 with nothing kept: its label, its
    // indice and pay, and the dates of the next step at both rhythms.
    void everyStepOfEveryGrade_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < ExpectedSteps().size(); ++i)
            QTest::newRow(qPrintable(ExpectedRowName(ExpectedSteps()[i]))) << int(i);
    }
    void everyStepOfEveryGrade()
    {
        QFETCH(int, row);
        const ExpectedStep& expected = ExpectedSteps()[std::size_t(row)];
        const QDate since(2020, 9, 1);
        const CareerTimeline timeline = Compute(expected.grade, expected.step, since);
        const CareerRow& held = timeline.rows.front();
        QCOMPARE(held.label, QString::fromUtf8(expected.label));
        QCOMPARE(held.step, expected.step);
        QCOMPARE(Q(held.normalDate), since);
        QCOMPARE(Q(held.bonifiedDate), since);
        QCOMPARE(held.bonificationMonths, expected.bonificationMonths);
        QCOMPARE(held.indice.value_or(0), expected.indice);
        if (expected.indice == 0)
            QVERIFY(!held.grossMonthlyCents);
        else
            QCOMPARE(
                *held.grossMonthlyCents, (std::int64_t(expected.indice) * 492278 + 500) / 1000);
        if (expected.durationMonths == 0) {
            QCOMPARE(timeline.rows.size(), std::size_t(1));
            return;
        }
        QVERIFY(timeline.rows.size() > 1);
        QCOMPARE(Q(timeline.rows[1].normalDate), since.addMonths(expected.durationMonths));
        QCOMPARE(Q(timeline.rows[1].bonifiedDate),
            since.addMonths(expected.durationMonths - expected.bonificationMonths));
    }

    // The whole grade from its first step on 1 September 2000.
    void wholeGrade_data()
    {
        QTest::addColumn<G>("grade");
        QTest::addColumn<CareerStep>("top");
        QTest::addColumn<QDate>("normal");
        QTest::addColumn<QDate>("bonified");
        QTest::newRow("classe normale : 26 ans, 24 avec les deux bonifications")
            << G::ClasseNormale << CareerStep { 11, 0 } << QDate(2026, 9, 1) << QDate(2024, 9, 1);
        QTest::newRow("hors classe : 15 ans")
            << G::HorsClasse << CareerStep { 7, 0 } << QDate(2015, 9, 1) << QDate(2015, 9, 1);
        QTest::newRow("classe exceptionnelle : 11 ans 6 mois jusqu'au 3e chevron")
            << G::ClasseExceptionnelle << CareerStep { 5, 3 } << QDate(2012, 3, 1)
            << QDate(2012, 3, 1);
        QTest::newRow("instituteur : 21 ans 3 mois")
            << G::Instituteur << CareerStep { 11, 0 } << QDate(2021, 12, 1) << QDate(2021, 12, 1);
    }
    void wholeGrade()
    {
        QFETCH(G, grade);
        QFETCH(CareerStep, top);
        QFETCH(QDate, normal);
        QFETCH(QDate, bonified);
        const CareerTimeline timeline = Compute(grade, { 1, 0 }, QDate(2000, 9, 1));
        QCOMPARE(timeline.rows.back().step, top);
        QCOMPARE(Q(timeline.rows.back().normalDate), normal);
        QCOMPARE(Q(timeline.rows.back().bonifiedDate), bonified);
    }

    // 6th échelon since 1 September 2022, nothing kept.
    void sixthSince2022_data()
    {
        QTest::addColumn<bool>("obtained");
        QTest::addColumn<QList<QDate>>("normal");
        QTest::addColumn<QList<QDate>>("bonified");
        QTest::addColumn<int>("tableauNormal");
        QTest::addColumn<int>("tableauBonified");
        const QList<QDate> bothBonifications { QDate(2022, 9, 1), QDate(2024, 9, 1),
            QDate(2027, 9, 1), QDate(2030, 3, 1), QDate(2034, 3, 1), QDate(2038, 3, 1) };
        QTest::newRow("sans bonification obtenue")
            << false
            << QList<QDate> { QDate(2022, 9, 1), QDate(2025, 9, 1), QDate(2028, 9, 1),
                   QDate(2032, 3, 1), QDate(2036, 3, 1), QDate(2040, 3, 1) }
            << bothBonifications << 2034 << 2032;
        QTest::newRow("bonification obtenue au 6e : un an plus tôt dans les deux colonnes")
            << true
            << QList<QDate> { QDate(2022, 9, 1), QDate(2024, 9, 1), QDate(2027, 9, 1),
                   QDate(2031, 3, 1), QDate(2035, 3, 1), QDate(2039, 3, 1) }
            << bothBonifications << 2033 << 2032;
    }
    void sixthSince2022()
    {
        QFETCH(bool, obtained);
        QFETCH(QList<QDate>, normal);
        QFETCH(QList<QDate>, bonified);
        QFETCH(int, tableauNormal);
        QFETCH(int, tableauBonified);
        const CareerTimeline timeline
            = Compute(G::ClasseNormale, { 6, 0 }, QDate(2022, 9, 1), {}, obtained);
        QCOMPARE(NormalDates(timeline), normal);
        QCOMPARE(BonifiedDates(timeline), bonified);
        QCOMPARE(timeline.rows[0].bonificationMonths, 12);
        QCOMPARE(timeline.rows[2].bonificationMonths, 12);
        QCOMPARE(timeline.rows[1].bonificationMonths, 0);
        for (const auto& [outlook, year] : { std::pair { timeline.horsClasseNormal, tableauNormal },
                 std::pair { timeline.horsClasseBonified, tableauBonified } }) {
            QVERIFY(outlook);
            QCOMPARE(outlook->tableauYear, year);
            QCOMPARE(Q(outlook->promotionDate), QDate(year, 9, 1));
            QCOMPARE(outlook->from, (CareerStep { 9, 0 }));
            QCOMPARE(outlook->placed, (CareerStep { 2, 0 }));
            QCOMPARE(outlook->kept, (ElapsedTime { 0, 6, 0 }));
        }
    }

    void outlookSentence()
    {
        const CareerTimeline timeline = Compute(G::ClasseNormale, { 6, 0 }, QDate(2022, 9, 1));
        QCOMPARE(timeline.horsClasseNormal->text,
            QStringLiteral("Promouvable à la hors classe au tableau de l'année 2034 : promotion "
                           "au 01/09/2034 au plus tôt, du 9e échelon de la classe normale au 2e "
                           "échelon de la hors classe avec une ancienneté conservée de 6 mois."));
        const CareerTimeline top
            = Compute(G::ClasseNormale, { 11, 0 }, QDate(2030, 9, 1), { 3, 0, 0 });
        QCOMPARE(top.horsClasseNormal->text,
            QStringLiteral("Promouvable à la hors classe au tableau de l'année 2030 : promotion "
                           "au 01/09/2030 au plus tôt, du 11e échelon de la classe normale au 5e "
                           "échelon de la hors classe sans ancienneté conservée."));
    }

    // Time kept is taken off as months, then as days; later steps keep nothing.
    void timeKept_data()
    {
        QTest::addColumn<CareerStep>("step");
        QTest::addColumn<QDate>("since");
        QTest::addColumn<ElapsedTime>("kept");
        QTest::addColumn<bool>("obtained");
        QTest::addColumn<QDate>("next");
        QTest::addColumn<QDate>("afterNext");
        QTest::newRow("5e depuis le 15/01/2024 avec 4 mois 10 jours : 6e le 05/03/2026")
            << CareerStep { 5, 0 } << QDate(2024, 1, 15) << ElapsedTime { 0, 4, 10 } << false
            << QDate(2026, 3, 5) << QDate(2029, 3, 5);
        QTest::newRow("un jour de moins que la durée du 5e")
            << CareerStep { 5, 0 } << QDate(2024, 3, 1) << ElapsedTime { 2, 5, 28 } << false
            << QDate(2024, 3, 3) << QDate(2027, 3, 3);
        QTest::newRow("6e bonifié avec 1 an 11 mois conservés")
            << CareerStep { 6, 0 } << QDate(2024, 9, 1) << ElapsedTime { 1, 11, 0 } << true
            << QDate(2024, 10, 1) << QDate(2027, 10, 1);
        QTest::newRow("fin de mois : 31/08 + 2 ans 6 mois = 28/02, puis compté du 28/02")
            << CareerStep { 5, 0 } << QDate(2022, 8, 31) << ElapsedTime {} << false
            << QDate(2025, 2, 28) << QDate(2028, 2, 28);
        QTest::newRow("fin de mois : 31/08 + 2 ans 6 mois = 29/02 une année bissextile")
            << CareerStep { 5, 0 } << QDate(2021, 8, 31) << ElapsedTime {} << false
            << QDate(2024, 2, 29) << QDate(2027, 2, 28);
    }
    void timeKept()
    {
        QFETCH(CareerStep, step);
        QFETCH(QDate, since);
        QFETCH(ElapsedTime, kept);
        QFETCH(bool, obtained);
        QFETCH(QDate, next);
        QFETCH(QDate, afterNext);
        const CareerTimeline timeline = Compute(G::ClasseNormale, step, since, kept, obtained);
        QCOMPARE(Q(timeline.rows[0].normalDate), since);
        QCOMPARE(Q(timeline.rows[1].normalDate), next);
        QCOMPARE(Q(timeline.rows[2].normalDate), afterNext);
    }

    // At the top no date follows, so any time kept is accepted: it counts toward the hors classe.
    void timeKeptAtTheTop()
    {
        const CareerTimeline timeline
            = Compute(G::ClasseNormale, { 11, 0 }, QDate(2024, 9, 1), { 12, 0, 0 });
        QCOMPARE(timeline.rows.size(), std::size_t(1));
        QCOMPARE(timeline.horsClasseNormal->placed, (CareerStep { 5, 0 }));
    }

    // The bonified column counts on the bonification of the step held while it can still come.
    void bonificationOfTheStepHeld_data()
    {
        QTest::addColumn<CareerStep>("step");
        QTest::addColumn<ElapsedTime>("kept");
        QTest::addColumn<bool>("obtained");
        QTest::addColumn<QDate>("normal");
        QTest::addColumn<QDate>("bonified");
        QTest::addColumn<int>("shortening");
        QTest::newRow("6e sans rien conservé : encore possible")
            << CareerStep { 6, 0 } << ElapsedTime {} << false << QDate(2027, 9, 1)
            << QDate(2026, 9, 1) << 12;
        QTest::newRow("6e obtenue : dans les deux colonnes")
            << CareerStep { 6, 0 } << ElapsedTime { 1, 0, 0 } << true << QDate(2025, 9, 1)
            << QDate(2025, 9, 1) << 12;
        QTest::newRow("6e avec 2 ans 3 mois conservés : trop tard")
            << CareerStep { 6, 0 } << ElapsedTime { 2, 3, 0 } << false << QDate(2025, 6, 1)
            << QDate(2025, 6, 1) << 0;
        QTest::newRow("8e avec 2 ans 5 mois conservés : encore possible")
            << CareerStep { 8, 0 } << ElapsedTime { 2, 5, 0 } << false << QDate(2025, 10, 1)
            << QDate(2024, 10, 1) << 12;
        QTest::newRow("8e avec 2 ans 6 mois conservés : elle tomberait le jour même, trop tard")
            << CareerStep { 8, 0 } << ElapsedTime { 2, 6, 0 } << false << QDate(2025, 9, 1)
            << QDate(2025, 9, 1) << 0;
    }
    void bonificationOfTheStepHeld()
    {
        QFETCH(CareerStep, step);
        QFETCH(ElapsedTime, kept);
        QFETCH(bool, obtained);
        QFETCH(QDate, normal);
        QFETCH(QDate, bonified);
        QFETCH(int, shortening);
        const CareerTimeline timeline
            = Compute(G::ClasseNormale, step, QDate(2024, 9, 1), kept, obtained);
        QCOMPARE(Q(timeline.rows[1].normalDate), normal);
        QCOMPARE(Q(timeline.rows[1].bonifiedDate), bonified);
        QCOMPARE(timeline.rows[0].bonificationMonths, shortening);
    }

    // Instituteurs are promoted on the first day of the month after the duration is complete;
    // a duration complete on the eve of a 1st takes effect that 1st.
    void instituteursOnTheFirstOfTheMonth_data()
    {
        QTest::addColumn<CareerStep>("step");
        QTest::addColumn<QDate>("since");
        QTest::addColumn<ElapsedTime>("kept");
        QTest::addColumn<QDate>("next");
        QTest::addColumn<QDate>("afterNext");
        QTest::newRow("depuis un 1er : neuf mois pile, le 1er tient")
            << CareerStep { 1, 0 } << QDate(2020, 9, 1) << ElapsedTime {} << QDate(2021, 6, 1)
            << QDate(2022, 3, 1);
        QTest::newRow("depuis le 15 : au 1er du mois suivant, puis de 1er en 1er")
            << CareerStep { 1, 0 } << QDate(2020, 9, 15) << ElapsedTime {} << QDate(2021, 7, 1)
            << QDate(2022, 4, 1);
        QTest::newRow("depuis le 2 : au 1er du mois suivant")
            << CareerStep { 1, 0 } << QDate(2020, 9, 2) << ElapsedTime {} << QDate(2021, 7, 1)
            << QDate(2022, 4, 1);
        QTest::newRow("depuis le 31/01 : 18 mois mènent au 31/07, effet le 1er août")
            << CareerStep { 4, 0 } << QDate(2021, 1, 31) << ElapsedTime {} << QDate(2022, 8, 1)
            << QDate(2024, 2, 1);
        QTest::newRow("un jour conservé : conditions réunies le 29/09, effet le 1er octobre")
            << CareerStep { 3, 0 } << QDate(2020, 10, 1) << ElapsedTime { 0, 0, 1 }
            << QDate(2021, 10, 1) << QDate(2023, 4, 1);
        QTest::newRow("un mois conservé : un mois plus tôt")
            << CareerStep { 3, 0 } << QDate(2020, 10, 1) << ElapsedTime { 0, 1, 0 }
            << QDate(2021, 9, 1) << QDate(2023, 3, 1);
        QTest::newRow("10e depuis le 16/01/2020 : 11e le 1er février 2024") << CareerStep { 10,
            0 } << QDate(2020, 1, 16) << ElapsedTime {} << QDate(2024, 2, 1) << QDate();
    }
    void instituteursOnTheFirstOfTheMonth()
    {
        QFETCH(CareerStep, step);
        QFETCH(QDate, since);
        QFETCH(ElapsedTime, kept);
        QFETCH(QDate, next);
        QFETCH(QDate, afterNext);
        const CareerTimeline timeline = Compute(G::Instituteur, step, since, kept);
        QCOMPARE(Q(timeline.rows[1].normalDate), next);
        QCOMPARE(Q(timeline.rows[1].bonifiedDate), next);
        if (afterNext.isValid())
            QCOMPARE(Q(timeline.rows[2].normalDate), afterNext);
        else
            QCOMPARE(timeline.rows.size(), std::size_t(2));
        QVERIFY(!timeline.rows[0].indice);
        QVERIFY(!timeline.horsClasseNormal);
    }

    void refusals_data()
    {
        QTest::addColumn<G>("grade");
        QTest::addColumn<CareerStep>("step");
        QTest::addColumn<ElapsedTime>("kept");
        QTest::addColumn<bool>("obtained");
        QTest::addColumn<QString>("message");
        QTest::newRow("ancienneté égale à la durée du 5e échelon")
            << G::ClasseNormale << CareerStep { 5, 0 } << ElapsedTime { 2, 6, 0 } << false
            << QStringLiteral("L'ancienneté conservée (2 ans 6 mois) doit être plus courte que "
                              "la durée du 5e échelon (2 ans 6 mois).");
        QTest::newRow("ancienneté plus longue d'un jour que le 1er échelon")
            << G::ClasseNormale << CareerStep { 1, 0 } << ElapsedTime { 1, 0, 1 } << false
            << QStringLiteral("L'ancienneté conservée (1 an 1 jour) doit être plus courte que la "
                              "durée du 1er échelon (1 an).");
        QTest::newRow("ancienneté égale au 6e échelon bonifié")
            << G::ClasseNormale << CareerStep { 6, 0 } << ElapsedTime { 2, 0, 0 } << true
            << QStringLiteral("L'ancienneté conservée (2 ans) doit être plus courte que la durée "
                              "du 6e échelon (2 ans).");
        QTest::newRow("ancienneté égale à un chevron")
            << G::ClasseExceptionnelle << CareerStep { 5, 1 } << ElapsedTime { 1, 0, 0 } << false
            << QStringLiteral("L'ancienneté conservée (1 an) doit être plus courte que la durée "
                              "du 5e échelon, 1er chevron (1 an).");
        QTest::newRow("ancienneté de 9 mois au 1er échelon d'instituteur")
            << G::Instituteur << CareerStep { 1, 0 } << ElapsedTime { 0, 9, 0 } << false
            << QStringLiteral("L'ancienneté conservée (9 mois) doit être plus courte que la durée "
                              "du 1er échelon (9 mois).");
        QTest::newRow("ancienneté négative")
            << G::ClasseNormale << CareerStep { 3, 0 } << ElapsedTime { 0, 0, -1 } << false
            << QStringLiteral("L'ancienneté conservée ne peut pas être négative.");
        QTest::newRow("12e échelon de la classe normale")
            << G::ClasseNormale << CareerStep { 12, 0 } << ElapsedTime {} << false
            << QStringLiteral("Le grade « Professeur des écoles — classe normale » n'a pas de 12e "
                              "échelon.");
        QTest::newRow("5e échelon de la classe exceptionnelle sans chevron")
            << G::ClasseExceptionnelle << CareerStep { 5, 0 } << ElapsedTime {} << false
            << QStringLiteral("Le grade « Professeur des écoles — classe exceptionnelle » n'a pas "
                              "de 5e échelon.");
        QTest::newRow("chevron à la hors classe")
            << G::HorsClasse << CareerStep { 5, 1 } << ElapsedTime {} << false
            << QStringLiteral("Le grade « Professeur des écoles — hors classe » n'a pas de 5e "
                              "échelon, 1er chevron.");
        QTest::newRow("bonification au 7e échelon")
            << G::ClasseNormale << CareerStep { 7, 0 } << ElapsedTime {} << true
            << QStringLiteral("Le 7e échelon du grade « Professeur des écoles — classe normale » "
                              "ne peut pas être bonifié : la bonification ne concerne que les "
                              "échelons que la grille prévoit.");
        QTest::newRow("bonification d'un instituteur")
            << G::Instituteur << CareerStep { 6, 0 } << ElapsedTime {} << true
            << QStringLiteral("Le 6e échelon du grade « Instituteur(trice) » ne peut pas être "
                              "bonifié : la bonification ne concerne que les échelons que la "
                              "grille prévoit.");
    }
    void refusals()
    {
        QFETCH(G, grade);
        QFETCH(CareerStep, step);
        QFETCH(ElapsedTime, kept);
        QFETCH(bool, obtained);
        QFETCH(QString, message);
        try {
            Compute(grade, step, QDate(2024, 9, 1), kept, obtained);
            QFAIL("la situation a été acceptée");
        } catch (const CareerInputError& error) {
            QCOMPARE(error.message(), message);
        }
    }

    // Where the first promotion to the hors classe places a teacher, from the 9th, 10th and
    // 11th échelons, below and at the thresholds.
    void horsClassePlacement_data()
    {
        QTest::addColumn<CareerStep>("step");
        QTest::addColumn<QDate>("since");
        QTest::addColumn<ElapsedTime>("kept");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("placed");
        QTest::addColumn<ElapsedTime>("keptThere");
        QTest::newRow("8e : deux ans au 9e le 01/03/2030, au 2e avec 6 mois") << CareerStep { 8,
            0 } << QDate(2024, 9, 1) << ElapsedTime {} << 2030 << 9 << 2 << ElapsedTime { 0, 6, 0 };
        QTest::newRow("9e depuis le 01/03/2032 : au 2e avec 6 mois")
            << CareerStep { 9, 0 } << QDate(2032, 3, 1) << ElapsedTime {} << 2034 << 9 << 2
            << ElapsedTime { 0, 6, 0 };
        QTest::newRow("9e depuis le 01/09/2032 : deux ans au soir du 31 août 2034")
            << CareerStep { 9, 0 } << QDate(2032, 9, 1) << ElapsedTime {} << 2034 << 9 << 2
            << ElapsedTime {};
        QTest::newRow("9e depuis le 02/09/2032 : un jour trop tard, tableau suivant")
            << CareerStep { 9, 0 } << QDate(2032, 9, 2) << ElapsedTime {} << 2035 << 9 << 2
            << ElapsedTime { 0, 11, 30 };
        QTest::newRow("9e avec 3 ans conservés : déjà promouvable, au 2e avec 1 an")
            << CareerStep { 9, 0 } << QDate(2030, 9, 1) << ElapsedTime { 3, 0, 0 } << 2030 << 9 << 2
            << ElapsedTime { 1, 0, 0 };
        QTest::newRow("10e avec 1 an 6 mois au 1er septembre : au 3e en les gardant")
            << CareerStep { 10, 0 } << QDate(2030, 3, 1) << ElapsedTime { 1, 0, 0 } << 2030 << 10
            << 3 << ElapsedTime { 1, 6, 0 };
        QTest::newRow("10e avec un jour de moins que 2 ans 6 mois : au 3e")
            << CareerStep { 10, 0 } << QDate(2030, 9, 1) << ElapsedTime { 2, 5, 30 } << 2030 << 10
            << 3 << ElapsedTime { 2, 5, 30 };
        QTest::newRow("10e avec 2 ans 6 mois : au 4e sans ancienneté")
            << CareerStep { 10, 0 } << QDate(2030, 9, 1) << ElapsedTime { 2, 6, 0 } << 2030 << 10
            << 4 << ElapsedTime {};
        QTest::newRow("10e qui passe au 11e avant le 1er septembre : au 4e avec 9 mois")
            << CareerStep { 10, 0 } << QDate(2030, 10, 1) << ElapsedTime { 3, 10, 0 } << 2031 << 11
            << 4 << ElapsedTime { 0, 9, 0 };
        QTest::newRow("11e avec 1 an : au 4e en le gardant")
            << CareerStep { 11, 0 } << QDate(2030, 9, 1) << ElapsedTime { 1, 0, 0 } << 2030 << 11
            << 4 << ElapsedTime { 1, 0, 0 };
        QTest::newRow("11e avec 2 ans 6 mois : au 5e sans ancienneté")
            << CareerStep { 11, 0 } << QDate(2030, 9, 1) << ElapsedTime { 2, 6, 0 } << 2030 << 11
            << 5 << ElapsedTime {};
        QTest::newRow("11e avec 3 ans : au 5e sans ancienneté")
            << CareerStep { 11, 0 } << QDate(2030, 9, 1) << ElapsedTime { 3, 0, 0 } << 2030 << 11
            << 5 << ElapsedTime {};
    }
    void horsClassePlacement()
    {
        QFETCH(CareerStep, step);
        QFETCH(QDate, since);
        QFETCH(ElapsedTime, kept);
        QFETCH(int, year);
        QFETCH(int, from);
        QFETCH(int, placed);
        QFETCH(ElapsedTime, keptThere);
        const CareerTimeline timeline = Compute(G::ClasseNormale, step, since, kept);
        QVERIFY(timeline.horsClasseNormal);
        const HorsClasseOutlook& outlook = *timeline.horsClasseNormal;
        QCOMPARE(outlook.tableauYear, year);
        QCOMPARE(Q(outlook.promotionDate), QDate(year, 9, 1));
        QCOMPARE(outlook.from, (CareerStep { from, 0 }));
        QCOMPARE(outlook.placed, (CareerStep { placed, 0 }));
        QCOMPARE(outlook.kept, keptThere);
        // From the 9th on no bonification lies ahead: both columns agree.
        if (step.echelon >= 9)
            QCOMPARE(timeline.horsClasseBonified->text, outlook.text);
    }

    void onlyTheClasseNormaleLooksToTheHorsClasse_data()
    {
        QTest::addColumn<G>("grade");
        QTest::newRow("hors classe") << G::HorsClasse;
        QTest::newRow("classe exceptionnelle") << G::ClasseExceptionnelle;
        QTest::newRow("instituteur") << G::Instituteur;
    }
    void onlyTheClasseNormaleLooksToTheHorsClasse()
    {
        QFETCH(G, grade);
        const CareerTimeline timeline = Compute(grade, { 1, 0 }, QDate(2024, 9, 1));
        QVERIFY(!timeline.horsClasseNormal);
        QVERIFY(!timeline.horsClasseBonified);
    }

    void rulesAppliedAreNamed_data()
    {
        QTest::addColumn<G>("grade");
        QTest::addColumn<QStringList>("fragments");
        QTest::addColumn<QString>("absent");
        QTest::newRow("classe normale : grille, indices et point datés")
            << G::ClasseNormale
            << QStringList { QStringLiteral("grille en vigueur depuis le 06/08/2023"),
                   QStringLiteral("décret n° 2023-720"),
                   QStringLiteral("Indices majorés du grade « Professeur des écoles — classe "
                                  "normale » en vigueur depuis le 01/01/2024"),
                   QStringLiteral("4,92278\u00a0€ brut par mois depuis le 01/07/2023") }
            << QStringLiteral("aucun n'est connu");
        QTest::newRow("instituteur : aucun indice connu, pas de rémunération")
            << G::Instituteur
            << QStringList { QStringLiteral("grille en vigueur depuis le 06/08/2023"),
                   QStringLiteral("Indices majorés : aucun n'est connu pour le grade « "
                                  "Instituteur(trice) », la rémunération n'est pas indiquée.") }
            << QStringLiteral("Valeur du point");
    }
    void rulesAppliedAreNamed()
    {
        QFETCH(G, grade);
        QFETCH(QStringList, fragments);
        QFETCH(QString, absent);
        const CareerTimeline timeline = Compute(grade, { 1, 0 }, QDate(2024, 9, 1));
        QCOMPARE(timeline.grid, &ShippedCareerGrids().All().front());
        for (const QString& fragment : fragments)
            QVERIFY2(timeline.rules.contains(fragment), qPrintable(timeline.rules));
        QVERIFY(!timeline.rules.contains(absent));
    }
};

QTEST_GUILESS_MAIN(TestCareerRules)
#include "tst_careerrules.moc"
