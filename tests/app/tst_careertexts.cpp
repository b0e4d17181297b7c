// The career's texts that the window shows and its page prints, made once from the career
// computed: the cells, which columns show, and the hors-classe lines. No widget.
#include "app/career/CareerTexts.h"
#include "career/CareerCases.h"

#include <QtTest>

class TestCareerTexts : public QObject {
    Q_OBJECT
private slots:
    // Each column of a row, as the window and the page both show it.
    void cells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("atteint") << int(kReachedColumn) << "atteint";
        QTest::newRow("au rythme normal") << int(kNormalColumn) << "01/09/2022";
        QTest::newRow("avec les bonifications") << int(kBonifiedColumn) << "01/09/2022";
        QTest::newRow("indice") << int(kIndiceColumn) << "497";
        QTest::newRow("traitement") << int(kPayColumn) << "2\u00a0446,62\u00a0€";
    }
    void cells()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        const CareerTimeline timeline = Compute(G::ClasseNormale, { 6, 0 }, QDate(2022, 9, 1));
        QCOMPARE(CellText(timeline.rows.front(), CareerColumn(column)), text);
        // A later row, not reached on the rules date.
        QCOMPARE(CellText(timeline.rows.back(), kReachedColumn), QString());
    }

    // The bonified column shows only where the grade has bonifications; numbers are on the right.
    void columnsShown_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<bool>("bonified");
        QTest::newRow("classe normale") << int(G::ClasseNormale) << true;
        QTest::newRow("hors classe") << int(G::HorsClasse) << false;
        QTest::newRow("instituteur") << int(G::Instituteur) << false;
    }
    void columnsShown()
    {
        QFETCH(int, grade);
        QFETCH(bool, bonified);
        const CareerTimeline timeline = Compute(G(grade), { 1, 0 }, QDate(2024, 9, 1));
        QCOMPARE(ColumnShown(kBonifiedColumn, timeline), bonified);
        QVERIFY(ColumnShown(kNormalColumn, timeline));
        QVERIFY(RightAligned(kPayColumn) && RightAligned(kIndiceColumn));
        QVERIFY(!RightAligned(kNormalColumn));
    }

    // One sentence when both rhythms lead to the same tableau; each rhythm on its line
    // otherwise; nothing outside the classe normale.
    void horsClasseLines()
    {
        const QStringList same
            = HorsClasseLines(Compute(G::ClasseNormale, { 10, 0 }, QDate(2024, 9, 1)));
        QCOMPARE(same.size(), 1);
        QVERIFY2(same.front().startsWith(QStringLiteral("Déjà promouvable à la hors classe")),
            qPrintable(same.front()));
        const QStringList both
            = HorsClasseLines(Compute(G::ClasseNormale, { 6, 0 }, QDate(2022, 9, 1)));
        QCOMPARE(both.size(), 2);
        QVERIFY2(both[0].startsWith(QStringLiteral("Au rythme normal\u00a0: promouvable")),
            qPrintable(both[0]));
        QVERIFY2(both[1].startsWith(QStringLiteral("Avec les bonifications\u00a0: promouvable")),
            qPrintable(both[1]));
        QVERIFY(HorsClasseLines(Compute(G::HorsClasse, { 1, 0 }, QDate(2024, 9, 1))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCareerTexts)
#include "tst_careertexts.moc"
