// The colleagues' table opened from the main window: every record of the data file, sorted and
// filtered, opening the career window on a row, and leaving the program as a spreadsheet, a PDF
// or on paper, whole, without ever writing the data file or the career file.
#include "WindowFixture.h"

#include "app/career/CareerWindow.h"
#include "app/colleagues/ColleagueOutput.h"
#include "app/colleagues/ColleagueTableModel.h"
#include "app/colleagues/ColleaguesWindow.h"
#include "records/CareerFile.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableView>

namespace {

// A hundred colleagues, the table's capacity, with échelons and dates of every kind.
std::vector<Person> hundred()
{
    static const QStringList surnames { "MARTIN", "BERNARD", "DUBOIS", "THOMAS", "ROBERT",
        "RICHARD", "PETIT", "DURAND", "LEROY", "MOREAU" };
    static const QStringList firstNames { "Émilie", "Jean", "Anaïs", "Paul", "Hélène", "Luc", "Zoé",
        "Marc", "Inès", "Noël" };
    std::vector<Person> people;
    for (int i = 0; i < RecordTable::kCapacity; ++i) {
        Person person { QStringLiteral("%1 %2").arg(surnames[i % 10], firstNames[i / 10]),
            1 + i % 11 };
        person.promotionDate = QStringLiteral("01/%1/%2")
                                   .arg(1 + (i * 5) % 12, 2, 10, QLatin1Char('0'))
                                   .arg(16 + i % 10);
        people.push_back(person);
    }
    return people;
}

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The sheet as the check of the exported files expects it: each cell's kind and value.
QByteArray expectedJson(const ColleagueSheet& sheet)
{
    static const char* const kinds[] = { "empty", "text", "date", "integer", "euros" };
    QJsonArray rows;
    for (const std::vector<Cell>& cells : sheet.rows) {
        QJsonArray row;
        for (const Cell& cell : cells) {
            QJsonObject value { { "kind", kinds[int(cell.kind)] } };
            if (cell.kind == CellKind::Text)
                value["value"] = cell.text;
            else if (cell.kind == CellKind::Date)
                value["value"] = CivilDateOf(cell.date).toString(Qt::ISODate);
            else if (cell.kind != CellKind::Empty)
                value["value"] = double(cell.number);
            row.append(value);
        }
        rows.append(row);
    }
    QJsonArray headings;
    for (const QString& heading : sheet.headings)
        headings.append(heading);
    return QJsonDocument(
        QJsonObject { { "title", sheet.title }, { "headings", headings }, { "rows", rows },
            { "rules", QJsonArray::fromStringList(sheet.rules) } })
        .toJson();
}

} // namespace

class TestColleaguesWindow : public QObject {
    Q_OBJECT

    // Opens the table with its shortcut, from the main window, as the user does.
    ColleaguesWindow* open(WindowFixture& window)
    {
        window.start();
        QTest::keyClick(&window.form(), Qt::Key_T, Qt::ControlModifier);
        auto* table = window.form().findChild<ColleaguesWindow*>();
        if (!table)
            QTest::qFail("le tableau des collègues ne s'ouvre pas", __FILE__, __LINE__);
        return table;
    }

    static QTableView* view(ColleaguesWindow* table)
    {
        return table->findChild<QTableView*>(QStringLiteral("colleaguesTable"));
    }

    static QStringList column(ColleaguesWindow* table, int column)
    {
        QStringList cells;
        QAbstractItemModel* model = view(table)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            cells << model->index(row, column).data().toString();
        return cells;
    }

private slots:
    void initTestCase()
    {
#ifndef Q_OS_WIN
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
            "pdftotext est nécessaire (paquet Debian poppler-utils)");
#endif
    }

    // Every record, in the name list's order; the shortcut is the item's own.
    void everyRecordInTheListsOrder()
    {
        WindowFixture window({ { QStringLiteral("émile") }, { QStringLiteral("Zoé") },
            { QStringLiteral("Albert") }, { QStringLiteral("Étienne") } });
        ColleaguesWindow* table = open(window);
        QVERIFY(table);
        QCOMPARE(column(table, kNameColumn), window.names()->names());
        QCOMPARE(column(table, kNameColumn), (QStringList { "Albert", "émile", "Étienne", "Zoé" }));
        auto* action = window.form().findChild<QAction*>(QStringLiteral("Tableaudescollegues1"));
        QVERIFY(action);
        for (QAction* other : window.form().findChildren<QAction*>())
            QVERIFY(other == action || other->shortcut() != action->shortcut());
    }

    // A column sorts by its values, the cells with nothing last either way; the filter keeps
    // this school year's changes (today 10/12/2026: 2026-2027).
    void sortsAndFilters()
    {
        WindowFixture window({ { QStringLiteral("Tard"), 4, QStringLiteral("01/08/25") },
            { QStringLiteral("Tôt"), 4, QStringLiteral("01/03/25") },
            { QStringLiteral("Vide"), 4, QStringLiteral("  /  /  ") } });
        ColleaguesWindow* table = open(window);
        QVERIFY(table);
        const int next = 7; // "Le"
        QCOMPARE(ColleagueColumns()[next].heading, QStringLiteral("Le"));
        view(table)->sortByColumn(next, Qt::AscendingOrder);
        QCOMPARE(column(table, kNameColumn), (QStringList { "Tôt", "Tard", "Vide" }));
        QCOMPARE(column(table, next), (QStringList { "01/03/2027", "01/08/2027", "" }));
        view(table)->sortByColumn(next, Qt::DescendingOrder);
        QCOMPARE(column(table, kNameColumn), (QStringList { "Tard", "Tôt", "Vide" }));
        table->findChild<QCheckBox*>(QStringLiteral("thisYearCheck"))->setChecked(true);
        QCOMPARE(column(table, kNameColumn), (QStringList { "Tard", "Tôt" }));
        QVERIFY(table->findChild<QLabel*>(QStringLiteral("statusLabel"))
                    ->text()
                    .startsWith(QStringLiteral("2 personnes sur 3.")));
    }

    // Enter on a row opens the career window for that name; what it saves shows in the table
    // once it is closed.
    void enterOpensTheCareerWindow()
    {
        WindowFixture window({ { QStringLiteral("Albert"), 6 }, { QStringLiteral("Berthe"), 3 } });
        ColleaguesWindow* table = open(window);
        QVERIFY(table);
        QTableView* rows = view(table);
        // The table has the focus from the start: Enter opens the first row's career.
        QCOMPARE(table->focusWidget(), rows);
        QCOMPARE(rows->currentIndex().row(), 0);
        rows->setCurrentIndex(rows->model()->index(1, 0));
        QTest::keyClick(rows, Qt::Key_Return);
        auto* career = table->findChild<CareerWindow*>();
        QVERIFY(career);
        QVERIFY(career->findChild<QLabel*>(QStringLiteral("nameLabel"))->text().contains("Berthe"));
        QCOMPARE(column(table, 3).value(1), QStringLiteral("d'après la fiche"));
        SavedCareerInputs inputs;
        inputs.grade = QStringLiteral("hors_classe");
        inputs.echelon = 2;
        inputs.since = QStringLiteral("2025-09-01");
        SaveCareerInputs(QStringLiteral("Berthe"), inputs);
        career->done(QDialog::Rejected);
        QTRY_COMPARE(column(table, 3).value(1), QStringLiteral("données enregistrées"));
        QCOMPARE(rows->currentIndex().row(), 1);
        QCOMPARE(column(table, 4).value(1), QStringLiteral("Professeur des écoles — hors classe"));
    }

    // A screen of 1366 × 768 at a scale of 200 % gives a window 683 × 384 points less its
    // frame and the desktop's panel: the window can be made that small, its content scrolling.
    void fitsASmallScreenAtDoubleScale()
    {
        WindowFixture window(hundred());
        ColleaguesWindow* table = open(window);
        QVERIFY(table);
        const QSize least = table->minimumSizeHint().expandedTo(table->minimumSize());
        QVERIFY2(least.width() <= 640 && least.height() <= 340,
            qPrintable(QStringLiteral("%1 × %2").arg(least.width()).arg(least.height())));
    }

    // Neither file is written, whatever the table does; one that cannot be read whole stops
    // nothing.
    void onlyReads()
    {
        WindowFixture window({ { QStringLiteral("Albert"), 6 }, { QStringLiteral("Berthe"), 3 } });
        const QByteArray before = DataFileBytes();
        ColleaguesWindow* table = open(window);
        QVERIFY(table);
        table->Refresh();
        QCOMPARE(DataFileBytes(), before);
        QVERIFY(!QFileInfo::exists(QString::fromLatin1(kCareerFileName)));
    }

    void unreadableFilesStopNothing_data()
    {
        QTest::addColumn<QByteArray>("careerFile");
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("said");
        QTest::newRow("fiche coupée") << QByteArray() << 40 << QStringList { "Albert", "Berthe" }
                                      << "n'a pas pu être lu en entier (Lecture au-delà de la "
                                         "fin de fichier)";
        QTest::newRow("fichier de carrière illisible")
            << QByteArray("pas du JSON") << 0 << QStringList { "Albert", "Berthe" }
            << "Les lignes sont calculées d'après les fiches.";
    }
    void unreadableFilesStopNothing()
    {
        QFETCH(QByteArray, careerFile);
        QFETCH(int, extraBytes);
        QFETCH(QStringList, names);
        QFETCH(QString, said);
        WindowFixture window({ { QStringLiteral("Albert"), 6 }, { QStringLiteral("Berthe"), 3 } });
        {
            QFile data(QString::fromLatin1(kDataFileName));
            QVERIFY(data.open(QIODevice::Append));
            data.write(QByteArray(extraBytes, 'x'));
        }
        if (!careerFile.isEmpty()) {
            QFile career(QString::fromLatin1(kCareerFileName));
            QVERIFY(career.open(QIODevice::WriteOnly));
            career.write(careerFile);
        }
        ScriptedAnswers loadError(
            extraBytes ? std::vector { ClickButton("OK") } : std::vector<ScriptedAnswers::Step> {});
        ColleaguesWindow* table = open(window);
        QVERIFY(table);
        QCOMPARE(column(table, kNameColumn), names);
        QCOMPARE(column(table, 3), (QStringList { "d'après la fiche", "d'après la fiche" }));
        const QString status = table->findChild<QLabel*>(QStringLiteral("statusLabel"))->text();
        QVERIFY2(status.contains(said), qPrintable(status));
    }

    // The spreadsheets hold every cell of the table with its type, as real readers read them:
    // openpyxl for the workbook, Python's csv for the text.
    void exportsHoldEveryCell()
    {
#ifdef Q_OS_WIN
        QSKIP("Relu par openpyxl, sous Linux ; sous Wine, l'export est vérifié de bout en bout.");
#endif
        std::vector<Person> people = hundred();
        people[3].name = QStringLiteral("=HYPERLINK(\"x\")");
        people[6].name = QStringLiteral("INVISIBLE\u0001 Chloé");
        people[4].promotionDate = QStringLiteral("  /  /  ");
        people[5].step = 12;
        WindowFixture window(people);
        ColleaguesWindow* table = open(window);
        QVERIFY(table);
        const QString xlsx = QDir::current().absoluteFilePath(QStringLiteral("collègues.xlsx"));
        const QString csv = QDir::current().absoluteFilePath(QStringLiteral("collègues"));
        ScriptedAnswers answers({ SaveAs(xlsx), SaveAs(csv) });
        table->findChild<QPushButton*>(QStringLiteral("xlsxButton"))->click();
        table->findChild<QPushButton*>(QStringLiteral("csvButton"))->click();
        QCOMPARE(answers.seen, QStringList(2, QStringLiteral("Exporter le tableau des collègues")));
        QCOMPARE(QFileInfo(answers.boxes[0].text).fileName(),
            QStringLiteral("Collègues 2026-12-10.xlsx"));
        QCOMPARE(QFileInfo(answers.boxes[1].text).fileName(),
            QStringLiteral("Collègues 2026-12-10.csv"));
        const ColleagueSheet sheet = table->ShownSheet();
        QCOMPARE(sheet.rows.size(), std::size_t(100));
        QFile expected(QStringLiteral("attendu.json"));
        QVERIFY(expected.open(QIODevice::WriteOnly));
        expected.write(expectedJson(sheet));
        expected.close();
        int exitCode = -1;
        const QString said = run(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral(COLLEAGUE_EXPORT_CHECK), expected.fileName(), xlsx,
                csv + QStringLiteral(".csv") },
            &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(said));
    }

    // The PDF holds every row, the headings on each page, its pages numbered, the rules date
    // at each foot and the sources.
    void pdfHoldsEveryRow()
    {
        const std::vector<Person> people = hundred();
        WindowFixture window(people);
        ColleaguesWindow* table = open(window);
        QVERIFY(table);
        const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("collègues.pdf"));
        ScriptedAnswers answers({ SaveAs(pdf) });
        table->findChild<QPushButton*>(QStringLiteral("pdfButton"))->click();
        QCOMPARE(answers.seen, QStringList { "Enregistrer le tableau des collègues en PDF" });
        QVERIFY(QFileInfo(pdf).size() > 0);
#ifdef Q_OS_WIN
        QSKIP("Le texte des PDF est lu par pdftotext, un outil de Linux : vérifié sous Linux.");
#endif
        const QString text = run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
        const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        for (int page = 0; page < pages.size(); ++page) {
            QVERIFY2(pages[page].contains(
                         QStringLiteral("page %1 sur %2").arg(page + 1).arg(pages.size())),
                qPrintable(pages[page].right(200)));
            QVERIFY(pages[page].contains(QStringLiteral("Tableau des collègues au 10/12/2026")));
            // A page of rows has the headings; the sources may have one of their own.
            const bool rows = std::any_of(people.begin(), people.end(),
                [&](const Person& person) { return pages[page].contains(person.name.left(6)); });
            QCOMPARE(pages[page].simplified().contains(QStringLiteral("Prochain échelon")), rows);
        }
        const QString words = text.simplified();
        for (const Person& person : people)
            QVERIFY2(words.contains(person.name), qPrintable(person.name));
        for (const QString& line : table->ShownSheet().rules)
            QVERIFY2(words.contains(line.simplified()), qPrintable(line));
    }

    // A failure is told with its reason, and the file is not called made.
    void exportFailureSaysWhy()
    {
        WindowFixture window({ { QStringLiteral("Albert"), 6 } });
        ColleaguesWindow* table = open(window);
        QVERIFY(table);
        const QString target = QDir::current().absoluteFilePath(QStringLiteral("absent/t.csv"));
        ScriptedAnswers answers({ SaveAs(target), ClickButton("OK") });
        table->findChild<QPushButton*>(QStringLiteral("csvButton"))->click();
        QCOMPARE(answers.seen.size(), 2);
        QVERIFY2(
            answers.seen[1].startsWith(QStringLiteral(
                "Le tableau des collègues n'a pas pu être exporté dans «\u00a0%1\u00a0»\u00a0: ")
                                           .arg(target))
                || answers.seen[1].contains(QStringLiteral("n'a pas pu être exporté")),
            qPrintable(answers.seen[1]));
        QVERIFY(!QFileInfo::exists(target));
    }
};

QTEST_MAIN(TestColleaguesWindow)
#include "tst_colleagues_window.moc"
