// The career window's inputs, kept per name in their own file beside the data file.
#include "files/FileSystem.h"
#include "records/CareerFile.h"
#include "support/TestRecords.h"
#include "support/UnprivilegedProbe.h"
#include "support/WorkingDirectory.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Registers SavedCareerInputs with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before roundTrip_data can put it in a column.
Q_DECLARE_METATYPE(SavedCareerInputs)

namespace {

// A relative name, so every use resolves in the test's current directory, which init makes a fresh
// empty one for each test.
const QString kFile = QString::fromLatin1(kCareerFileName);

// The braces fill SavedCareerInputs by position, so the parameters must stay in the order of its
// fields: grade, échelon, chevron, since, then the kept years, months and days, then the
// bonification.
SavedCareerInputs inputs(const QString& grade, int echelon, int chevron, const QString& since,
    int years, int months, int days, bool bonification)
{
    return { grade, echelon, chevron, since, years, months, days, bonification };
}

// The texts "\"echelon\": 6", "2022-09-01", "\"mois\": 0" and "\"bonification\": false" that
// unreadableFilesAreNeverReplaced_data edits come from this value. If it changes, those replace
// calls no longer match, and their rows silently test an unchanged, valid file.
const SavedCareerInputs kSixth
    = inputs(QStringLiteral("classe_normale"), 6, 0, QStringLiteral("2022-09-01"), 0, 0, 0, false);
// Differs from kSixth in every field but the kept days and the bonification, so saving one name
// over another shows up in a comparison.
const SavedCareerInputs kChevron = inputs(
    QStringLiteral("classe_exceptionnelle"), 5, 2, QStringLiteral("2024-01-01"), 0, 3, 0, false);

// QVERIFY and QCOMPARE return only from this helper, so a failed write is recorded but the calling
// test goes on.
void writeBytes(const QByteArray& bytes)
{
    QFile file(kFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The message of the CareerFileError the action raises; one that raises none fails the test.
template <typename Action> QString careerFileErrorOf(Action action)
{
    // Only a CareerFileError is caught; any other exception leaves the test function and fails it.
    try {
        action();
    } catch (const CareerFileError& error) {
        return error.message();
    }
    // qFail marks the test failed, and the empty message returned below lets the caller go on
    // comparing.
    QTest::qFail("aucune erreur du fichier de carrière", __FILE__, __LINE__);
    return {};
}

// One line of the probe's "career-many": name, échelon, result.
struct Reported {
    QString name;
    // Parsed with toInt, so a field that is not a number reads as 0.
    int echelon = 0;
    QString result;
};

} // namespace

// Every slot runs between init and cleanup, so QDir() and kFile always refer to m_directory. The
// probe is started with that directory as its working directory so that it sees the same files.
class TestCareerFile : public QObject {
    Q_OBJECT
    std::optional<WorkingDirectory> m_directory;

private slots:
    // Every test starts in an empty directory of its own.
    void init()
    {
        // A new WorkingDirectory per test; if it is not valid, the test stops before touching any
        // file.
        m_directory.emplace();
        QVERIFY(m_directory->isValid());
    }
    void cleanup() { m_directory.reset(); }

    // Reading when there is no file gives an empty map, and the read must not create the file.
    void noFileIsNoInputs()
    {
        QCOMPARE(ReadCareerFile(), SavedCareers {});
        QVERIFY(!QFile::exists(kFile));
    }

    // The names mix accents, non-breaking spaces, guillemets and an apostrophe, so the rows check
    // that the JSON text encodes them and decodes them back.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<SavedCareerInputs>("saved");
        QTest::newRow("classe normale, bonification obtenue")
            << "DUPONT Émilie" << inputs("classe_normale", 8, 0, "2021-03-15", 0, 0, 0, true);
        QTest::newRow("classe exceptionnelle, 2e chevron")
            << "Zoé «\u00a0la grande\u00a0»" << kChevron;
        QTest::newRow("instituteur, ancienneté conservée")
            << "N'GUYEN Lê" << inputs("instituteur", 10, 0, "2019-02-28", 1, 11, 29, false);
    }
    void roundTrip()
    {
        QFETCH(QString, name);
        QFETCH(SavedCareerInputs, saved);
        SaveCareerInputs(name, saved);
        // The whole map is compared, so the file must hold exactly this one name.
        QCOMPARE(ReadCareerFile(), (SavedCareers { { name, saved } }));
        // UTF-8 text with its version, readable in any editor.
        const QByteArray text = FileBytes(kFile);
        QVERIFY(text.contains(name.toUtf8()));
        // The exact spacing means the writer puts one space after the colon; a change of
        // formatting fails this line.
        QVERIFY(text.contains("\"version\": 1"));
        // The same file with nothing else beside it but the lock's companion.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden),
            (QStringList { QStringLiteral(".DatProf-carriere.json.lock"), kFile }));
    }

    // A save changes its own name and keeps every other one, as the file holds it.
    void saveKeepsTheOtherNames()
    {
        // Berthe is saved between Albert's two saves, so the second save must read Berthe back
        // from the file and keep her.
        SaveCareerInputs(QStringLiteral("Albert"), kSixth);
        SaveCareerInputs(QStringLiteral("Berthe"), kChevron);
        SavedCareerInputs changed = kSixth;
        changed.echelon = 7;
        SaveCareerInputs(QStringLiteral("Albert"), changed);
        QCOMPARE(ReadCareerFile(),
            (SavedCareers {
                { QStringLiteral("Albert"), changed }, { QStringLiteral("Berthe"), kChevron } }));
    }

    // A file that is not one this program wrote is reported, and a save never replaces it.
    void unreadableFilesAreNeverReplaced_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The edited rows below start from the writer's own text, so each one differs from a valid
        // file only by its one edit.
        const QByteArray good = CareerFileText({ { QStringLiteral("Albert"), kSixth } });
        // Half of the text cuts the JSON inside an object.
        QTest::newRow("texte tronqué") << good.left(good.size() / 2) << "texte JSON incorrect";
        QTest::newRow("fichier vide") << QByteArray() << "texte JSON incorrect";
        // \xff is a byte that UTF-8 never uses, placed inside a key.
        QTest::newRow("UTF-8 incorrect")
            << QByteArray("{\"version\": 1, \"personnes\": {\"\xff\": {}}}")
            << "texte JSON incorrect";
        QTest::newRow("tableau au lieu d'un objet") << QByteArray("[1, 2]") << "pas un objet JSON";
        QTest::newRow("sans version")
            << QByteArray("{\"personnes\": {}}") << "il n'indique pas sa version";
        QTest::newRow("version plus récente") << QByteArray("{\"version\": 2, \"personnes\": {}}")
                                              << "version 2, que ce programme ne connaît pas";
        QTest::newRow("personnes n'est pas un objet") << QByteArray(
            "{\"version\": 1, \"personnes\": []}") << "«\u00a0personnes\u00a0» n'est pas";
        // Each edited copy breaks one field of Albert, and its reason expects the message to name
        // both the field and Albert.
        QByteArray negative = good;
        negative.replace("\"echelon\": 6", "\"echelon\": -6");
        QTest::newRow("échelon négatif")
            << negative << "«\u00a0echelon\u00a0» de «\u00a0Albert\u00a0»";
        QByteArray fraction = good;
        fraction.replace("\"echelon\": 6", "\"echelon\": 6.5");
        QTest::newRow("échelon fractionnaire")
            << fraction << "«\u00a0echelon\u00a0» de «\u00a0Albert\u00a0»";
        QByteArray date = good;
        date.replace("2022-09-01", "2022-02-30");
        QTest::newRow("date qui n'existe pas")
            << date << "«\u00a0depuis\u00a0» de «\u00a0Albert\u00a0»";
        QByteArray bonification = good;
        bonification.replace("\"bonification\": false", "\"bonification\": \"non\"");
        QTest::newRow("bonification en texte")
            << bonification << "«\u00a0bonification\u00a0» de «\u00a0Albert\u00a0»";
        QByteArray kept = good;
        kept.replace("\"mois\": 0", "\"mois\": \"0\"");
        QTest::newRow("mois conservés en texte")
            << kept << "«\u00a0mois\u00a0» de «\u00a0Albert\u00a0»";
    }
    void unreadableFilesAreNeverReplaced()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        writeBytes(bytes);
        // The message must hold the reason, the file name between guillemets with non-breaking
        // spaces, and the sentence saying the file is left as it is.
        const QString read = careerFileErrorOf([] { ReadCareerFile(); });
        QVERIFY2(read.contains(reason), qPrintable(read));
        QVERIFY2(
            read.contains(QStringLiteral("«\u00a0DatProf-carriere.json\u00a0»")), qPrintable(read));
        QVERIFY2(read.contains(QStringLiteral("Il ne sera pas modifié")), qPrintable(read));
        // The save must fail with the very message of the read, so it reads the file first and
        // stops there. The file's bytes stay unchanged, and no file whose name contains "tmp" is
        // left behind.
        const QString saved
            = careerFileErrorOf([] { SaveCareerInputs(QStringLiteral("Berthe"), kChevron); });
        QCOMPARE(saved, read);
        QCOMPARE(FileBytes(kFile), bytes);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).filter(u"tmp"), QStringList {});
    }

    // Whatever names and texts the file holds, they are written so that they read back the
    // same: saving one name never changes another's (Qt's reader drops a byte order mark that
    // begins a text, so that a name written with one raw would come back as another name).
    void namesReadBackTheSame_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // %1 is the échelon; it is filled with QByteArray::replace, because this is raw text and
        // not a QString.
        const QByteArray person
            = "{\"grade\": \"classe_normale\", \"echelon\": %1, \"chevron\": 0, "
              "\"depuis\": \"2022-09-01\", \"anciennete_conservee\": "
              "{\"annees\": 0, \"mois\": 0, \"jours\": 0}, "
              "\"bonification\": false}";
        // Builds the file text by hand so that the JSON escapes below reach the reader as written.
        // Only the first person follows a '{' and gets no comma, so two people give {"version": 1,
        // "personnes": {"A": {…}, "B": {…}}}.
        const auto file = [&](const QList<std::pair<QByteArray, int>>& people) {
            QByteArray text = "{\"version\": 1, \"personnes\": {";
            for (const auto& [name, echelon] : people)
                text += (text.endsWith('{') ? "\"" : ", \"") + name
                    + "\": " + QByteArray(person).replace("%1", QByteArray::number(echelon));
            return text + "}}";
        };
        // The same name with and without an escaped byte order mark in front: two different keys
        // that must stay two.
        QTest::newRow("marque d'ordre d'octets échappée devant un nom")
            << file({ { "\\ufeffMARTIN Eloise", 3 }, { "MARTIN Eloise", 5 } });
        // The raw UTF-8 bytes of a byte order mark inside a name rather than at its start.
        QTest::newRow("marque d'ordre d'octets brute au milieu d'un nom")
            << file({ { "MAR\xEF\xBB\xBFTIN", 3 }, { "MARTIN", 5 } });
        // Two different lone-surrogate escapes, each followed by the same letter.
        QTest::newRow("demi-caractère seul") << file({ { "\\ud800A", 3 }, { "\\udbffA", 5 } });
        QTest::newRow("caractères de commande")
            << file({ { "\\u0001A", 3 }, { "A", 5 }, { "\\u007fA", 7 } });
        // The byte order mark is in a grade value, not in a name, so values are checked as well as
        // keys.
        QByteArray grade = file({ { "MARTIN", 3 } });
        grade.replace("\"classe_normale\"", "\"\\ufeffclasse_normale\"");
        QTest::newRow("marque d'ordre d'octets devant un grade") << grade;
    }
    void namesReadBackTheSame()
    {
        QFETCH(QByteArray, bytes);
        writeBytes(bytes);
        // Whatever the reader makes of the hand-written file is what every later read must give
        // back for the other names.
        SavedCareers others = ReadCareerFile();
        const QString saved = QStringLiteral("DUPONT Marie");
        // The second turn saves over a file that the first save wrote, so a name or text that does
        // not survive a write and a read would differ on that turn.
        for (int turn = 0; turn < 2; ++turn) {
            SaveCareerInputs(saved, kSixth);
            SavedCareers read = ReadCareerFile();
            // take removes the saved name, so what is left must equal the others exactly.
            QCOMPARE(read.take(saved), kSixth);
            QCOMPARE(read, others);
        }
    }

    // A message quotes the beginning of a name: a name of a million characters would take
    // seconds to show in a message box, or never show.
    void messagesQuoteTheBeginningOfALongName()
    {
        const QString name = QString(1000000, u'x');
        SavedCareerInputs wrong = kSixth;
        // A negative échelon makes the read fail, and that message quotes the name.
        wrong.echelon = -1;
        writeBytes(CareerFileText({ { name, wrong } }));
        const QString read = careerFileErrorOf([] { ReadCareerFile(); });
        // The quote holds exactly 40 'x' followed by '…', and the whole message stays under 400
        // characters.
        QVERIFY2(read.contains(QStringLiteral("«\u00a0echelon\u00a0» de «\u00a0")
                     + QString(40, u'x') + QStringLiteral("…\u00a0»")),
            qPrintable(read.left(300)));
        QVERIFY2(read.size() < 400, qPrintable(read.left(300)));
        QCOMPARE(NameInMessage(QStringLiteral("DUPONT Marie")), QStringLiteral("DUPONT Marie"));
    }

    // A name of up to 40 characters is quoted whole; a longer one, its first 40 and "…".
    void nameInMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("quoted");
        // Exactly 40 characters, counting the trailing space; È and É are one character each.
        const QString forty = QStringLiteral("DUPONT-LEFÈVRE Marie-Christine Éléonore ");
        QTest::newRow("39") << forty.left(39) << forty.left(39);
        QTest::newRow("40") << forty << forty;
        // 41 characters: the first 40 are kept and '…' takes the place of the rest.
        QTest::newRow("41") << forty + u'X' << forty + u'…';
        QTest::newRow("vide") << QString() << QString();
    }
    void nameInMessage()
    {
        QFETCH(QString, name);
        QFETCH(QString, quoted);
        QCOMPARE(NameInMessage(name), quoted);
    }

    // A failure to reach the file, or to take its lock, reads as a failure of that file.
    void failuresToReachTheFileAreItsOwn_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("read");
        // The lock companion's name is taken by a directory, so only the save is expected to fail;
        // an empty read column skips checking the read.
        QTest::newRow("un dossier à la place du compagnon du verrou")
            << "dossier"
            << "L'enregistrement dans le fichier «\u00a0DatProf-carriere.json\u00a0» a "
               "échoué\u00a0: Erreur E/S 21."
            << "";
        // A symbolic link named kFile that points to itself, so resolving the name never ends.
        QTest::newRow("un lien vers lui-même")
            << "boucle"
            << "L'enregistrement dans le fichier «\u00a0DatProf-carriere.json\u00a0» a "
               "échoué\u00a0: Nom de fichier incorrect."
            << "Le fichier «\u00a0DatProf-carriere.json\u00a0» n'a pas pu être lu\u00a0: Nom de "
               "fichier incorrect. Il ne sera pas modifié.";
    }
    void failuresToReachTheFileAreItsOwn()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, saved);
        QFETCH(QString, read);
        if (setUp == u"dossier")
            QVERIFY(QDir().mkdir(QStringLiteral(".DatProf-carriere.json.lock")));
        else
            QVERIFY(QFile::link(kFile, kFile));
        QCOMPARE(
            careerFileErrorOf([] { SaveCareerInputs(QStringLiteral("Albert"), kSixth); }), saved);
        if (!read.isEmpty())
            QCOMPARE(careerFileErrorOf([] { ReadCareerFile(); }), read);
    }

    // A name that is no regular file is never opened, read or replaced.
    void aFolderInItsPlaceIsRefused()
    {
        // A directory with the file's name: reading it is refused with code 5 words, the save
        // gives the same message, and the directory is still there afterwards.
        QVERIFY(QDir().mkdir(kFile));
        const QString read = careerFileErrorOf([] { ReadCareerFile(); });
        QCOMPARE(read,
            QStringLiteral(
                "Le fichier «\u00a0DatProf-carriere.json\u00a0» n'a pas pu être lu\u00a0: Accès au "
                "fichier refusé. Il ne sera pas modifié."));
        QCOMPARE(
            careerFileErrorOf([] { SaveCareerInputs(QStringLiteral("Albert"), kSixth); }), read);
        QVERIFY(QFileInfo(kFile).isDir());
    }

    // A file reached through a link is replaced where it lies, and the link stays.
    void linkedFileIsReplacedWhereItLies()
    {
        // The link points into cle/. After the save the name is still a link, the target holds
        // Albert, and the lock companion is made beside the target under the target's own name.
        QVERIFY(QDir().mkdir(QStringLiteral("cle")));
        QVERIFY(QFile::link(QStringLiteral("cle/carriere.json"), kFile));
        SaveCareerInputs(QStringLiteral("Albert"), kSixth);
        QVERIFY(QFileInfo(kFile).isSymLink());
        QCOMPARE(ReadCareerFileText(FileBytes(QStringLiteral("cle/carriere.json"))),
            (SavedCareers { { QStringLiteral("Albert"), kSixth } }));
        QVERIFY(QFile::exists(QStringLiteral("cle/.carriere.json.lock")));
    }

    // Two copies of the program save different names at the same time: each name a copy was
    // told was saved is in the file with what it saved, and nothing else is.
    void twoCopiesSavingAtOnceLoseNothing()
    {
        // Forty saves per copy, so 80 in all.
        constexpr int kSaves = 40;
        QProcess copies[2];
        const QString prefixes[2] = { QStringLiteral("Alpha"), QStringLiteral("Bravo") };
        for (int copy = 0; copy < 2; ++copy) {
            copies[copy].setWorkingDirectory(m_directory->path());
            // Both copies are started before either is waited on, so their saves overlap in time.
            copies[copy].start(QStringLiteral(DATAFILE_PROBE),
                { QStringLiteral("career-many"), prefixes[copy], QString::number(kSaves) });
        }
        QList<Reported> told;
        for (QProcess& copy : copies) {
            // Each copy gets 120 seconds. It must exit with 0, since the probe reports each failed
            // save on its line and does not stop at it.
            QVERIFY(copy.waitForFinished(120000));
            QCOMPARE(copy.exitCode(), 0);
            for (const QByteArray& line : copy.readAllStandardOutput().split('\n')) {
                const QStringList parts = QString::fromUtf8(line).split(u'\t');
                // Only the reported lines have four tab-separated parts; the final "ok" line is
                // skipped.
                if (parts.size() == 4)
                    told.append({ parts[1], parts[2].toInt(), parts[3] });
            }
        }
        QCOMPARE(told.size(), 2 * kSaves);
        const SavedCareers file = ReadCareerFile();
        int done = 0;
        // A save told "ok" must be in the file with its échelon. Any other save must have failed
        // because of the other copy and must be absent from the file.
        for (const Reported& each : told) {
            if (each.result == u"ok") {
                ++done;
                QVERIFY2(file.contains(each.name), qPrintable(each.name + " perdu"));
                QCOMPARE(file.value(each.name).echelon, each.echelon);
            } else {
                QVERIFY2(
                    each.result.contains(u"autre copie du programme"), qPrintable(each.result));
                QVERIFY2(!file.contains(each.name), qPrintable(each.name + " écrit malgré tout"));
            }
        }
        // Prefixes differ, so names are all distinct. The file holding exactly as many names as
        // were done means nothing unreported was written.
        QCOMPARE(file.size(), done);
        // More than 40 of the 80 saves must succeed, so the lock does not refuse most of them.
        QVERIFY(done > kSaves);
        qInfo(
            "%d enregistrements de carrière de deux copies à la fois\u00a0: %d faits, tous dans le "
            "fichier",
            int(told.size()), done);
    }

    // As another user, whose permissions count: a file that may not be read or written is
    // reported and left as it was.
    void permissions_data()
    {
        // output is the probe's last line. The leading 0 is what the probe prints for an error
        // that is not an AccessError.
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<QString>("output");
        QTest::newRow("fichier illisible\u00a0: jamais remplacé")
            << 0200
            << "0 Le fichier «\u00a0DatProf-carriere.json\u00a0» n'a pas pu être lu\u00a0: Accès "
               "au fichier "
               "refusé. Il ne sera pas modifié.";
        QTest::newRow("fichier en lecture seule\u00a0: enregistrement refusé")
            << 0444
            << "0 L'enregistrement dans le fichier «\u00a0DatProf-carriere.json\u00a0» a "
               "échoué\u00a0: Accès "
               "au fichier refusé.";
        QTest::newRow("fichier accessible\u00a0: enregistré") << 0666 << "ok";
    }
    void permissions()
    {
        QFETCH(int, fileMode);
        QFETCH(QString, output);
        // Saved first as the test's user, so that the file and its lock companion exist before
        // their mode and owner change.
        SaveCareerInputs(QStringLiteral("Albert"), kSixth);
        const QByteArray before = FileBytes(kFile);
        QCOMPARE(::chmod(kCareerFileName, mode_t(fileMode)), 0);
        // The directory is opened to everyone, so that only the file's own mode decides what the
        // other user may do.
        QCOMPARE(::chmod(QFile::encodeName(m_directory->path()).constData(), 0777), 0);
        QCOMPARE(runProbeUnprivileged({ "career-save", "Berthe", "3" }), output);
        // Set back to 0600 so that a test not run as root can read the file again.
        QCOMPARE(::chmod(kCareerFileName, 0600), 0);
        if (output == u"ok")
            QCOMPARE(ReadCareerFile().keys(), (QStringList { "Albert", "Berthe" }));
        else
            QCOMPARE(FileBytes(kFile), before);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).filter(u"tmp"), QStringList {});
    }

private:
    // Only root can chown, so without root the files stay the test user's. The function returns
    // the last non-empty line of the probe's output, or the probe's own failure text.
    QString runProbeUnprivileged(const QStringList& arguments)
    {
        for (const QString& path : { kFile, QStringLiteral(".DatProf-carriere.json.lock") })
            if (geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
                return QStringLiteral("chown impossible");
        const ProbeRun run = RunProbeUnprivileged(QStringLiteral(DATAFILE_PROBE), arguments);
        if (!run.failure.isEmpty())
            return run.failure;
        const QStringList lines = run.output.split(u'\n', Qt::SkipEmptyParts);
        // value gives an empty string when there is no line at all, instead of indexing out of
        // range.
        return lines.value(lines.size() - 1);
    }
};

// QTEST_GUILESS_MAIN runs the slots in a QCoreApplication, with no window.
QTEST_GUILESS_MAIN(TestCareerFile)
#include "tst_careerfile.moc"
