#include "FakeOpener.h"
#include "ScriptedAnswers.h"
#include "app/Readme.h"

class TestReadme : public QObject {
    Q_OBJECT
    QTemporaryDir m_directory;

private slots:
    // The current directory first, as always; then the installed copy beside the program;
    // then the one the build made.
    void candidatesInOrder()
    {
        const QStringList candidates = ReadmeCandidates();
        QCOMPARE(candidates.size(), 3);
        QCOMPARE(candidates[0], QDir::current().absoluteFilePath(QStringLiteral("Lisez-moi.pdf")));
#ifdef Q_OS_WIN
        // Installed beside the program; the build puts it beside the program, not the tests.
        const QString installed = QStringLiteral("/Lisez-moi.pdf");
#else
        const QString installed = QStringLiteral("/../share/doc/parcoval/Lisez-moi.pdf");
        QVERIFY2(QFileInfo(candidates[2]).isFile(), qPrintable(candidates[2]));
#endif
        QCOMPARE(QDir::cleanPath(candidates[1]),
            QDir::cleanPath(QCoreApplication::applicationDirPath() + installed));
    }

    void firstExistingCandidate_data()
    {
        QTest::addColumn<QList<bool>>("present");
        QTest::addColumn<int>("chosen");
        QTest::newRow("une copie ici l'emporte") << QList<bool> { true, true, true } << 0;
        QTest::newRow("sinon la copie installée") << QList<bool> { false, true, true } << 1;
        QTest::newRow("sinon celle de la construction") << QList<bool> { false, false, true } << 2;
        QTest::newRow("aucune") << QList<bool> { false, false, false } << -1;
    }
    void firstExistingCandidate()
    {
        QFETCH(QList<bool>, present);
        QFETCH(int, chosen);
        QTemporaryDir directory;
        QStringList candidates;
        for (int i = 0; i < present.size(); ++i) {
            candidates << directory.filePath(QStringLiteral("%1/Lisez-moi.pdf").arg(i));
            QVERIFY(QDir().mkpath(directory.filePath(QString::number(i))));
            if (present[i]) {
                QFile file(candidates.back());
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        // A directory of the guide's name is no guide.
        QVERIFY(QDir().mkpath(directory.filePath(QStringLiteral("dossier/Lisez-moi.pdf"))));
        candidates.prepend(directory.filePath(QStringLiteral("dossier/Lisez-moi.pdf")));
        QCOMPARE(FindReadme(candidates), chosen < 0 ? QString() : candidates[chosen + 1]);
    }

    // No guide anywhere, or no program to show one: the user is told, instead of nothing
    // happening, and told where the guide is, to open it another way. The opener's own verdict
    // counts: xdg-open with no program for PDF files ends with a failure status.
    void guideThatCannotBeShownIsNoticed_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("ending"); // how the opener ends; "absent": there is none
        QTest::addColumn<QString>("notice"); // "%1" for the guide's path; empty: none
        const QString noViewer = QStringLiteral("Aucun programme n'a pu ouvrir le guide « %1 ». "
                                                "Installez un lecteur de fichiers PDF.");
        QTest::newRow("aucun guide") << false << "exit 0"
                                     << "Le guide d'utilisation « Lisez-moi.pdf » est introuvable.";
        QTest::newRow("aucun programme pour les PDF") << true << "exit 3" << noViewer;
        QTest::newRow("le programme échoue") << true << "exit 4" << noViewer;
        QTest::newRow("l'ouvreur tué") << true << "kill -9 $$" << noViewer;
        QTest::newRow("pas d'ouvreur") << true << "absent" << noViewer;
        QTest::newRow("le guide s'ouvre") << true << "exit 0" << QString();
    }
    void guideThatCannotBeShownIsNoticed()
    {
        SKIP_WITHOUT_OPENER();
        QFETCH(bool, present);
        QFETCH(QString, ending);
        QFETCH(QString, notice);
        // A folder whose name a shortened path would lose.
        QVERIFY(QDir().mkpath(m_directory.filePath(QStringLiteral("Guides d'école"))));
        const QString guide = m_directory.filePath(QStringLiteral("Guides d'école/Lisez-moi.pdf"));
        QFile::remove(guide);
        if (present) {
            QFile file(guide);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const bool absent = ending == u"absent";
        const FakeOpener opener(absent ? std::nullopt : std::optional(ending));
        ScriptedAnswers answers(notice.isEmpty()
                ? std::vector<ScriptedAnswers::Step> {}
                : std::vector { ClickButton(QStringLiteral("OK")) });
        OpenReadme(nullptr, { guide });
        if (present && !absent)
            QTRY_COMPARE(opener.given(), guide);
        if (notice.isEmpty()) {
            // The opener has ended well: nothing is said.
            QTest::qWait(300);
            QCOMPARE(answers.seen, QStringList {});
            return;
        }
        notice.replace(QStringLiteral("%1"), guide);
        QTRY_COMPARE(answers.seen, QStringList { notice });
        QCOMPARE(answers.boxes[0].kind, ScriptedAnswers::Box::Notice);
        QCOMPARE(answers.boxes[0].buttons, DialogButtons(DialogButton::OK));
    }

    // Without an opener given or the desktop's, the guide goes to Qt, which cannot show it
    // either on the test platform: the same notice.
    void noDesktopOpenerIsNoticed()
    {
        const QString guide = m_directory.filePath(QStringLiteral("Lisez-moi.pdf"));
        {
            QFile file(guide);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir nothing;
        qputenv("PATH", QFile::encodeName(nothing.path()));
        const QString opener = DesktopOpener();
        ScriptedAnswers answers({ ClickButton(QStringLiteral("OK")) });
        OpenReadme(nullptr, { guide });
        qputenv("PATH", path);
        QCOMPARE(opener, QString());
        QTRY_COMPARE(answers.seen,
            QStringList { QStringLiteral("Aucun programme n'a pu ouvrir le guide « %1 ». Installez "
                                         "un lecteur de fichiers PDF.")
                              .arg(QDir::toNativeSeparators(guide)) });
    }
};

QTEST_MAIN(TestReadme)
#include "tst_readme.moc"
