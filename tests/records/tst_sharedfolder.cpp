// A folder shared by two accounts (a school computer with an account per teacher, a network
// folder): whoever may write the data file and its folder saves and deletes in it, whichever
// account came first and whatever its umask, and nothing either saved is lost.
#include "records/CareerFile.h"
#include "support/TestRecords.h"
#include "support/UnprivilegedProbe.h"
#include "support/WorkingDirectory.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Two colleagues with nothing in common but the folder.
const ProbeAccount kFirst { 61001, 61001, 022 };
const ProbeAccount kSecond { 61002, 61002, 022 };

const QString kDataFile = QStringLiteral("DatProf.pcv");
const QString kDataLock = QStringLiteral(".DatProf.pcv.lock");

// The probe's last line: "ok", or the error's code and message.
QString lastLineOf(const ProbeRun& run)
{
    if (!run.failure.isEmpty())
        return run.failure;
    const QStringList lines = run.output.split(u'\n', Qt::SkipEmptyParts);
    return lines.value(lines.size() - 1);
}

mode_t modeOf(const QString& path)
{
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}

} // namespace

class TestSharedFolder : public QObject {
    Q_OBJECT
    std::optional<WorkingDirectory> m_directory;

private slots:
    void init()
    {
        if (geteuid() != 0)
            QSKIP("il faut être root pour agir sous deux comptes (setpriv)");
        m_directory.emplace();
        QVERIFY(m_directory->isValid());
        // A folder both may write in, and a data file both may write, as a shared folder has.
        QCOMPARE(::chmod(QFile::encodeName(m_directory->path()).constData(), 0777), 0);
        // Written by hand: a save by root would make the lock's companion for root alone.
        QFile file(kDataFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (const char* name : { "Personne 1", "Personne 2", "Personne 3" }) {
            const IdentityRecord record = named(QString::fromLatin1(name));
            file.write(reinterpret_cast<const char*>(record.bytes.data()), IdentityRecord::kSize);
        }
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(kDataFile).constData(), 0666), 0);
    }
    void cleanup() { m_directory.reset(); }

    // Each colleague saves, deletes and saves career inputs in turn, the first with either
    // umask and in either order: every operation is done, and the files hold all of them.
    void bothSaveAndDelete_data()
    {
        QTest::addColumn<int>("firstUmask");
        QTest::addColumn<bool>("firstBegins");
        for (const int umask : { 022, 077 })
            for (const bool firstBegins : { true, false })
                QTest::addRow("umask %03o du premier compte, %s", umask,
                    firstBegins ? "le premier commence" : "le second commence")
                    << umask << firstBegins;
    }
    void bothSaveAndDelete()
    {
        QFETCH(int, firstUmask);
        QFETCH(bool, firstBegins);
        ProbeAccount first = kFirst;
        first.umask = firstUmask;
        const ProbeAccount& opener = firstBegins ? first : kSecond;
        const ProbeAccount& other = firstBegins ? kSecond : first;
        const QList<std::pair<const ProbeAccount*, QStringList>> steps {
            { &opener, { "save", "Premier" } },
            { &other, { "save", "Second" } },
            { &other, { "delete", "Personne 1" } },
            { &opener, { "delete", "Personne 2" } },
            { &opener, { "career-save", "Premier", "3" } },
            { &other, { "career-save", "Second", "5" } },
            { &opener, { "save", "Premier", "revu" } },
        };
        for (const auto& [account, operation] : steps)
            QCOMPARE(lastLineOf(RunProbeAs(QStringLiteral(DATAFILE_PROBE), *account, operation)),
                QStringLiteral("ok"));
        QCOMPARE(NamesInFile(), (QStringList { "Personne 3", "Premier", "Second" }));
        const SavedCareers careers = ReadCareerFile();
        QCOMPARE(careers.keys(), (QStringList { "Premier", "Second" }));
        QCOMPARE(careers.value(QStringLiteral("Premier")).echelon, 3);
        QCOMPARE(careers.value(QStringLiteral("Second")).echelon, 5);
        // What the first account made, the second may change: the data file's bits.
        for (const QString& made : { kDataLock, QStringLiteral(".DatProf-carriere.json.lock"),
                 QString::fromLatin1(kCareerFileName) })
            QCOMPARE(modeOf(made), mode_t(0666));
    }

    // A companion that an earlier version made for its account alone: that account widens it
    // at its next save; until then the other is told what stops it, and nothing changes.
    void aNarrowCompanionIsWidenedByItsOwner()
    {
        QFile companion(kDataLock);
        QVERIFY(companion.open(QIODevice::WriteOnly));
        companion.close();
        QCOMPARE(::chmod(QFile::encodeName(kDataLock).constData(), 0600), 0);
        QCOMPARE(
            ::chown(QFile::encodeName(kDataLock).constData(), uid_t(kFirst.uid), gid_t(kFirst.gid)),
            0);
        const QByteArray before = FileBytes(kDataFile);

        const QString refused
            = lastLineOf(RunProbeAs(QStringLiteral(DATAFILE_PROBE), kSecond, { "save", "Second" }));
        QCOMPARE(refused,
            QStringLiteral(
                "0 Le fichier « .DatProf.pcv.lock », qui empêche deux copies du programme de "
                "modifier « DatProf.pcv » en même temps, ne peut pas être ouvert par ce compte "
                "(Accès au fichier refusé) : rien n'a été modifié. Demandez à la personne qui l'a "
                "créé, ou à l'administrateur de l'ordinateur, de le rendre modifiable par tous les "
                "comptes qui utilisent « DatProf.pcv », ou supprimez-le lorsque le programme "
                "n'est ouvert nulle part."));
        QCOMPARE(FileBytes(kDataFile), before);

        QCOMPARE(
            lastLineOf(RunProbeAs(QStringLiteral(DATAFILE_PROBE), kFirst, { "save", "Premier" })),
            QStringLiteral("ok"));
        QCOMPARE(modeOf(kDataLock), mode_t(0666));
        QCOMPARE(
            lastLineOf(RunProbeAs(QStringLiteral(DATAFILE_PROBE), kSecond, { "save", "Second" })),
            QStringLiteral("ok"));
        QCOMPARE(NamesInFile(),
            (QStringList { "Personne 1", "Personne 2", "Personne 3", "Premier", "Second" }));
    }

    // Where the data file itself may not be written, that is what is said.
    void aDataFileNobodyMayWriteIsReportedAsSuch()
    {
        QCOMPARE(
            lastLineOf(RunProbeAs(QStringLiteral(DATAFILE_PROBE), kFirst, { "save", "Premier" })),
            QStringLiteral("ok"));
        QCOMPARE(::chmod(QFile::encodeName(kDataFile).constData(), 0644), 0);
        QCOMPARE(::chmod(QFile::encodeName(kDataLock).constData(), 0644), 0);
        QCOMPARE(
            lastLineOf(RunProbeAs(QStringLiteral(DATAFILE_PROBE), kSecond, { "save", "Second" })),
            QStringLiteral("5 Accès au fichier refusé"));
    }

    // A companion made while the data file was read-only for everyone still lets its maker
    // in once the file is writable again: it never takes the file's bits without its maker's.
    void aCompanionMadeBesideAReadOnlyFileKeepsItsMaker()
    {
        QCOMPARE(::chmod(QFile::encodeName(kDataFile).constData(), 0444), 0);
        QCOMPARE(
            lastLineOf(RunProbeAs(QStringLiteral(DATAFILE_PROBE), kFirst, { "save", "Premier" })),
            QStringLiteral("5 Accès au fichier refusé"));
        QCOMPARE(modeOf(kDataLock), mode_t(0644));
        QCOMPARE(::chmod(QFile::encodeName(kDataFile).constData(), 0666), 0);
        QCOMPARE(
            lastLineOf(RunProbeAs(QStringLiteral(DATAFILE_PROBE), kFirst, { "save", "Premier" })),
            QStringLiteral("ok"));
        QCOMPARE(
            lastLineOf(RunProbeAs(QStringLiteral(DATAFILE_PROBE), kSecond, { "save", "Second" })),
            QStringLiteral("ok"));
        QCOMPARE(NamesInFile(),
            (QStringList { "Personne 1", "Personne 2", "Personne 3", "Premier", "Second" }));
    }

    // A career file made beside a data file that is read-only for everyone takes the data
    // file's read bits and always its maker's write: its maker saves into it again, and once
    // the data file is shared again a colleague may read it.
    void aCareerFileMadeBesideAReadOnlyDataFileKeepsItsMaker()
    {
        QCOMPARE(::chmod(QFile::encodeName(kDataFile).constData(), 0444), 0);
        for (const char* echelon : { "5", "6" })
            QCOMPARE(lastLineOf(RunProbeAs(QStringLiteral(DATAFILE_PROBE), kFirst,
                         { "career-save", "Premier", QString::fromLatin1(echelon) })),
                QStringLiteral("ok"));
        QCOMPARE(modeOf(QString::fromLatin1(kCareerFileName)), mode_t(0644));
        QCOMPARE(modeOf(QStringLiteral(".DatProf-carriere.json.lock")), mode_t(0644));
        const QByteArray text = FileBytes(QString::fromLatin1(kCareerFileName));
        QCOMPARE(ReadCareerFileText(text).value(QStringLiteral("Premier")).echelon, 6);
    }
};

QTEST_GUILESS_MAIN(TestSharedFolder)
#include "tst_sharedfolder.moc"
