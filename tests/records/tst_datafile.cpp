/*
 * Tests the data file of fixed-size identity records: reading it into a RecordTable, rewriting it
 * whole, deleting it, and turning errno values into numbered AccessError codes with French
 * messages. Each slot runs in a fresh current directory made by init. Tests write the file through
 * WriteDataFile or raw bytes, then check it through ReadDataFile, DataFileBytes or stat. Cases
 * that need another user's permissions or odd file kinds run the probe program unprivileged and
 * compare its last output line. A kernel file-size limit provides a real write failure. Several
 * tests also check that the old file is left whole and that no temporary file remains.
 */
#include "files/AccessError.h"
#include "files/ErrnoErrors.h"
#include "records/DataFile.h"
#include "records/DataFileRewrite.h"
#include "records/RecordOperations.h"
#include "support/TestRecords.h"
#include "support/UnprivilegedProbe.h"
#include "support/WorkingDirectory.h"

#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lock companion, created beside the data file by the writes.
const QString kLockFile = QStringLiteral(".DatProf.pcv.lock");
// Kept in the order that QDir::entryList sorts by name, with the lock's leading dot first, since
// the tests compare lists.
const QStringList kDataFileAndLock { kLockFile, QString::fromLatin1(kDataFileName) };

// The records of these tests hold the 3rd step.
IdentityRecord onStep3(const QString& name)
{
    // named builds a record with the given name and field values.
    return named(name, { { RecordField::Step, QStringLiteral("3") } });
}

void writeBytes(const QByteArray& bytes)
{
    QFile file(QString::fromLatin1(kDataFileName));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray recordBytes(const IdentityRecord& record)
{
    // A record's kSize raw bytes, which is exactly what the file holds for it.
    return QByteArray(reinterpret_cast<const char*>(record.bytes.data()), IdentityRecord::kSize);
}

// Runs the action with the kernel refusing to let any file grow past `bytes`: a real write
// failure, for root too.
template <typename Action> void withFileSizeLimit(rlim_t bytes, Action action)
{
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the test
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tight = saved;
    // Only the soft limit is lowered, so the saved limit can be set back afterwards.
    tight.rlim_cur = bytes;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    action();
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
}

// The access error the action raises; one that raises none fails the test, which goes on.
template <typename Action> AccessError accessErrorOf(Action action)
{
    try {
        action();
    } catch (const AccessError& error) {
        return error;
    }
    // qFail has already marked the test failed; AccessError(0) only gives the caller a value to go
    // on with.
    QTest::qFail("aucune erreur d'accès", __FILE__, __LINE__);
    return AccessError(0);
}

} // namespace

class TestDataFile : public QObject {
    Q_OBJECT
    std::optional<WorkingDirectory> m_directory;

private slots:
    // Every test starts in an empty directory of its own.
    void init()
    {
        m_directory.emplace();
        QVERIFY(m_directory->isValid());
    }
    void cleanup() { m_directory.reset(); }

    // Each record takes 153 bytes: 3 × 153 = 459, and record i starts at 153 × (i − 1), so bytes
    // 153 to 305 are Albert.
    void threeRecordsMake459BytesAndReadBack()
    {
        const std::vector<IdentityRecord> records { onStep3("Zoé"), onStep3("Albert"),
            onStep3("Maëlle") };
        WriteDataFile(records);
        const QByteArray bytes = DataFileBytes();
        QCOMPARE(bytes.size(), 459);
        QCOMPARE(bytes.mid(153, 153), recordBytes(records[1]));

        RecordTable table;
        QStringList reported;
        // ReadDataFile returns true when a file was there, and hands each name it reads to the
        // callback, in file order.
        QVERIFY(ReadDataFile(table, [&](const QString& name) { reported << name; }));
        QCOMPARE(table.count, 3);
        // Slots are numbered from 1: slot(3) holds the third record.
        QCOMPARE(names(table), (QStringList { "Zoé", "Albert", "Maëlle" }));
        QCOMPARE(reported, names(table));
        QVERIFY(table.slot(3).bytes == records[2].bytes);
        // scratch is left holding the last record read.
        QVERIFY(table.scratch.bytes == records[2].bytes);
    }

    // A count set beforehand shows that a missing file returns false and leaves the table as it
    // was.
    void missingFileIsNoFile()
    {
        RecordTable table;
        table.count = 2;
        QVERIFY(!ReadDataFile(table));
        QCOMPARE(table.count, 2);
    }

    void shortFiles_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("0 octet") << 0 << QStringList {};
        QTest::newRow("200 octets") << 200 << QStringList { "Un" };
        // 153 × 2 + 76 = 382 bytes: two whole records and half of a third. 200 bytes is one record
        // plus 47 bytes.
        QTest::newRow("deux et demi") << 153 * 2 + 76 << QStringList { "Un", "Deux" };
    }
    // The records before the incomplete one are stored and reported; the count stays as it was.
    void shortFiles()
    {
        QFETCH(int, size);
        QFETCH(QStringList, stored);
        const QByteArray bytes = recordBytes(onStep3("Un")) + recordBytes(onStep3("Deux"))
            + recordBytes(onStep3("Trois"));
        writeBytes(bytes.left(size));
        RecordTable table;
        // A count of 7 shows that a short file does not update the count, even though the whole
        // records before the cut are put in slots 1, 2, … and reported.
        table.count = 7;
        QStringList reported;
        const AccessError error = accessErrorOf(
            [&] { ReadDataFile(table, [&](const QString& name) { reported << name; }); });
        QCOMPARE(error.code(), 100);
        QCOMPARE(error.message(), QStringLiteral("Lecture au-delà de la fin de fichier"));
        QCOMPARE(table.count, 7);
        QCOMPARE(reported, stored);
        for (int i = 0; i < stored.size(); ++i)
            QCOMPARE(ReadField(table.slot(i + 1), RecordField::Name), stored[i]);
    }

    void moreThan100RecordsAreRefused()
    {
        QByteArray bytes;
        for (int i = 1; i <= 101; ++i)
            bytes += recordBytes(onStep3(QStringLiteral("Nom %1").arg(i)));
        writeBytes(bytes);
        RecordTable table;
        int reported = 0;
        try {
            // The callback sees the first 100 names before the 101st is refused; the count stays
            // at its initial 0.
            ReadDataFile(table, [&](const QString&) { ++reported; });
            QFAIL("aucune erreur");
        } catch (const ParcovalError& error) {
            QCOMPARE(error.message(),
                QStringLiteral("Le fichier de données contient plus de 100 identités."));
        }
        QCOMPARE(table.count, 0);
        QCOMPARE(reported, 100);
    }

    void exactly100RecordsLoad()
    {
        std::vector<IdentityRecord> records;
        for (int i = 1; i <= 100; ++i)
            records.push_back(onStep3(QStringLiteral("Nom %1").arg(i)));
        WriteDataFile(records);
        RecordTable table;
        QVERIFY(ReadDataFile(table));
        QCOMPARE(table.count, 100);
        // Slot 100 exists and is filled, so a table holds up to 100 records.
        QCOMPARE(ReadField(table.slot(100), RecordField::Name), QStringLiteral("Nom 100"));
    }

    void rewriteWritesRecordsOneToCount()
    {
        RecordTable table;
        table.slot(1) = onStep3("A");
        table.slot(2) = onStep3("B");
        table.slot(3) = onStep3("Reste d'avant");
        table.count = 2;
        // Only slots 1 to count are written: slot 3 holds a leftover and is left out, giving 2 ×
        // 153 bytes. RewriteDataFile takes a DataFileLock, made here just for the call.
        RewriteDataFile(DataFileLock(), table);
        QCOMPARE(DataFileBytes(), recordBytes(table.slot(1)) + recordBytes(table.slot(2)));
    }

    // The name is looked up in the current directory at each access.
    void fileFollowsTheCurrentDirectory()
    {
        WriteDataFile(std::vector { onStep3("Ici") });
        // The other directory gets its own file of 306 bytes, while the first directory's file
        // keeps its 153.
        QTemporaryDir other;
        QVERIFY(QDir::setCurrent(other.path()));
        RecordTable table;
        QVERIFY(!ReadDataFile(table));
        WriteDataFile(std::vector { onStep3("Là"), onStep3("Là-bas") });
        QCOMPARE(DataFileBytes().size(), 306);
        QVERIFY(QDir::setCurrent(m_directory->path()));
        QCOMPARE(DataFileBytes().size(), 153);
    }

    void deleteRemovesTheFileAndIgnoresAMissingOne()
    {
        WriteDataFile(std::vector { onStep3("Seul") });
        DeleteDataFile();
        QVERIFY(!QFile::exists(QString::fromLatin1(kDataFileName)));
        // The second delete finds no file and must not throw.
        DeleteDataFile();
    }

    void closeTwiceIsError103()
    {
        WriteDataFile(std::vector { onStep3("Seul") });
        // After a first Close, a second one fails with code 103. That code has no words of its
        // own, so the message is the generic one.
        auto file = DataFile::OpenExisting();
        QVERIFY(file);
        file->Close();
        const AccessError error = accessErrorOf([&] { file->Close(); });
        QCOMPARE(error.code(), 103);
        QCOMPARE(error.message(), QStringLiteral("Erreur E/S 103"));
    }

    void messages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("2") << 2 << "Fichier introuvable";
        QTest::newRow("3") << 3 << "Nom de fichier incorrect";
        QTest::newRow("4") << 4 << "Trop de fichiers ouverts";
        QTest::newRow("5") << 5 << "Accès au fichier refusé";
        QTest::newRow("100") << 100 << "Lecture au-delà de la fin de fichier";
        QTest::newRow("101") << 101 << "Disque plein";
        QTest::newRow("106") << 106 << "Saisie numérique incorrecte";
        // Any code without words of its own reads as "Erreur E/S" followed by its number, as 32
        // does here.
        QTest::newRow("autre") << 32 << "Erreur E/S 32";
    }
    void messages()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        QCOMPARE(AccessError(code).message(), message);
        QCOMPARE(AccessError(code).code(), code);
    }

    void systemErrors_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("code");
        QTest::newRow("ENOENT") << ENOENT << 2;
        QTest::newRow("ENOTDIR") << ENOTDIR << 3;
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << 3;
        QTest::newRow("EMFILE") << EMFILE << 4;
        QTest::newRow("ENFILE") << ENFILE << 4;
        QTest::newRow("EACCES") << EACCES << 5;
        QTest::newRow("EPERM") << EPERM << 5;
        QTest::newRow("EROFS") << EROFS << 5;
        QTest::newRow("ENOSPC") << ENOSPC << 101;
        QTest::newRow("EDQUOT") << EDQUOT << 101;
        QTest::newRow("EFBIG: fichier trop grand") << EFBIG << 101;
        // EIO is not counted as a refusal: it gets code 1117, not 5.
        QTest::newRow("EIO ne passe pas pour un refus") << EIO << 1117;
        // EISDIR keeps its own errno value as its code.
        QTest::newRow("EISDIR") << EISDIR << EISDIR;
    }
    void systemErrors()
    {
        QFETCH(int, error);
        QFETCH(int, code);
        QCOMPARE(AccessErrorOfErrno(error).code(), code);
    }

    // An errno value without a message of its own never reads as a code of the table that
    // happens to have its number.
    void systemErrorWords_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("ENOENT") << ENOENT << "Fichier introuvable";
        QTest::newRow("EACCES") << EACCES << "Accès au fichier refusé";
        QTest::newRow("ENOSPC") << ENOSPC << "Disque plein";
        QTest::newRow("EIO") << EIO << "Erreur E/S 1117";
        // The expected messages show each of these errno values kept as its own number, which
        // equals a table code, yet given only the generic words.
        QTest::newRow("EINTR n'est pas « trop de fichiers »") << EINTR << "Erreur E/S 4";
        QTest::newRow("ESRCH n'est pas « nom incorrect »") << ESRCH << "Erreur E/S 3";
        QTest::newRow("ENETDOWN n'est pas « fin de fichier »") << ENETDOWN << "Erreur E/S 100";
        QTest::newRow("ENETUNREACH n'est pas « disque plein »") << ENETUNREACH << "Erreur E/S 101";
        QTest::newRow("EISCONN n'est pas « saisie incorrecte »") << EISCONN << "Erreur E/S 106";
        QTest::newRow("EEXIST") << EEXIST << "Erreur E/S 17";
    }
    void systemErrorWords()
    {
        QFETCH(int, error);
        QFETCH(QString, message);
        QCOMPARE(AccessErrorOfErrno(error).message(), message);
    }

    // A write that fails half-way (here the kernel's file size limit) leaves the old file whole.
    void failedRewriteKeepsTheOldFile()
    {
        const std::vector<IdentityRecord> old { onStep3("Ancien") };
        WriteDataFile(old);
        const QByteArray before = DataFileBytes();

        int code = 0;
        // The limit is 153 × 2 + 40 = 346 bytes: the old 153-byte file is below it, and the new
        // file of 459 bytes is cut during its third record.
        withFileSizeLimit(153 * 2 + 40, [&] {
            try {
                WriteDataFile(std::vector { onStep3("Un"), onStep3("Deux"), onStep3("Trois") });
            } catch (const AccessError& error) {
                code = error.code();
            }
        });

        // EFBIG reads as 101, "Disque plein".
        QCOMPARE(code, 101);
        QCOMPARE(DataFileBytes(), before);
        // Only the lock and the old data file remain, with no partial file beside them.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), kDataFileAndLock);
    }

    // Permission cases run the probe as an unprivileged user: root would read and write anyway.
    void permissions_data()
    {
        QTest::addColumn<int>("directoryMode");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("operation");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("recordsAfter"); // -1: the file is left as it was
        const QStringList two { "Ancien", "Autre" };
        const QString refused = QStringLiteral("5 Accès au fichier refusé");
        QTest::newRow("dossier en lecture seule : enregistrement refusé")
            << 0555 << 0666 << two << QStringList { "save", "Nouveau" } << refused << -1;
        QTest::newRow("dossier en lecture seule : la dernière fiche reste")
            << 0555 << 0666 << QStringList { "Ancien" } << QStringList { "delete", "Ancien" }
            << refused << -1;
        // A read-only file still loads; only saves and deletes are refused.
        QTest::newRow("fichier en lecture seule : lu comme les autres")
            << 0777 << 0444 << two << QStringList { "load" } << "Ancien\nAutre\nok" << -1;
        QTest::newRow("fichier en lecture seule : enregistrement refusé")
            << 0777 << 0444 << two << QStringList { "save", "Ancien" } << refused << -1;
        QTest::newRow("fichier en lecture seule : suppression refusée")
            << 0777 << 0444 << two << QStringList { "delete", "Autre" } << refused << -1;
        // The directory would allow removing the file, but the last record of a read-only file is
        // still not deleted.
        QTest::newRow("fichier en lecture seule : dernière fiche non supprimée")
            << 0777 << 0444 << QStringList { "Ancien" } << QStringList { "delete", "Ancien" }
            << refused << -1;
        QTest::newRow("fichier illisible : chargement refusé")
            << 0777 << 0200 << two << QStringList { "load" } << refused << -1;
        // After the refused load, the probe goes on with an empty table, as the window does; the
        // save must still not write a one-record file over the unreadable one.
        QTest::newRow("fichier illisible : jamais remplacé par une seule fiche")
            << 0777 << 0200 << two << QStringList { "save", "Nouveau" } << refused << -1;
        // The two stored records plus Nouveau make 3. The delete row's 0 means that the file is
        // removed.
        QTest::newRow("fichier accessible : enregistré")
            << 0777 << 0666 << two << QStringList { "save", "Nouveau" } << "ok" << 3;
        QTest::newRow("fichier accessible : dernière fiche supprimée")
            << 0777 << 0666 << QStringList { "Ancien" } << QStringList { "delete", "Ancien" }
            << "ok" << 0;
    }
    void permissions()
    {
        QFETCH(int, directoryMode);
        QFETCH(int, fileMode);
        QFETCH(QStringList, records);
        QFETCH(QStringList, operation);
        QFETCH(QString, output);
        QFETCH(int, recordsAfter);
        std::vector<IdentityRecord> stored;
        for (const QString& name : records)
            stored.push_back(onStep3(name));
        WriteDataFile(stored);
        const QByteArray before = DataFileBytes();
        QCOMPARE(::chmod(kDataFileName, mode_t(fileMode)), 0);
        // The inode and mode are taken before the probe runs, to prove afterwards that the same
        // file was kept, not one put in its place.
        struct stat made { };
        QCOMPARE(::stat(kDataFileName, &made), 0);
        QCOMPARE(
            ::chmod(QFile::encodeName(m_directory->path()).constData(), mode_t(directoryMode)), 0);
        // The directory is given to the probe user as well, so that its owner bits count for that
        // user.
        giveToTheProbeUser({ QString::fromLatin1(kDataFileName), kLockFile, m_directory->path() });
        QCOMPARE(runProbeUnprivileged(operation), output);
        // The directory is set back to 0700 so that the test can stat and read inside it whatever
        // the row made it.
        QCOMPARE(::chmod(QFile::encodeName(m_directory->path()).constData(), 0700), 0);
        if (recordsAfter < 0) {
            // The very file, with its mode, not one put in its place; then readable again, for a
            // test that is not root.
            struct stat left { };
            QCOMPARE(::stat(kDataFileName, &left), 0);
            QCOMPARE(left.st_ino, made.st_ino);
            QCOMPARE(left.st_mode, made.st_mode);
            QCOMPARE(::chmod(kDataFileName, 0600), 0);
            QCOMPARE(DataFileBytes(), before);
        } else
            QCOMPARE(DataFileBytes().size(), recordsAfter * IdentityRecord::kSize);
        QCOMPARE(QFile::exists(QString::fromLatin1(kDataFileName)), recordsAfter != 0);
        // QDir::System also lists special files, so no temporary of any kind is left.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System).filter(u"tmp"),
            QStringList {});
    }

    // Whatever the data file holds or is, the load ends with records or a French message, and
    // never blocks.
    void hostileFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("output");
        const QString short100 = QStringLiteral("100 Lecture au-delà de la fin de fichier");
        const QString refused = QStringLiteral("5 Accès au fichier refusé");
        const QByteArray one = recordBytes(onStep3("Un"));
        // An empty file is a short file (code 100), not an empty table.
        QTest::newRow("0 octet") << "fichier" << QByteArray() << short100;
        QTest::newRow("152 octets") << "fichier" << one.left(152) << short100;
        // 154 bytes: one whole record, printed before the error on the stray byte.
        QTest::newRow("154 octets") << "fichier" << one + 'x' << "Un\n" + short100;
        QTest::newRow("200 octets") << "fichier" << one + one.left(47) << "Un\n" + short100;
        QByteArray hundred;
        QStringList hundredNames;
        for (int i = 1; i <= 100; ++i) {
            hundred += recordBytes(onStep3(QStringLiteral("Nom %1").arg(i)));
            hundredNames << QStringLiteral("Nom %1").arg(i);
        }
        QTest::newRow("100 fiches") << "fichier" << hundred << hundredNames.join(u'\n') + "\nok";
        // The first 100 names are printed before the refusal. That error is not an AccessError, so
        // it shows with code 0.
        QTest::newRow("101 fiches") << "fichier" << hundred + one
                                    << hundredNames.join(u'\n')
                + "\n0 Le fichier de données contient plus de 100 identités.";
        QByteArray tooLong = one;
        // A length byte of 0xFF is larger than any capacity. The expected output shows the name
        // read as the twenty 'a' written from byte 1, with no error.
        for (const RecordField field :
            { RecordField::Name, RecordField::Step, RecordField::Letter })
            tooLong[LayoutOf(field).offset] = char(0xFF);
        tooLong.replace(1, 20, QByteArray(20, 'a'));
        QTest::newRow("longueurs au-delà de la capacité")
            << "fichier" << tooLong << QString(20, u'a') + "\nok";
        QByteArray high;
        // 459 bytes that run through 0x80 to 0xFF. The expected names come from ReadField itself,
        // so the row checks that the load finishes and reports what ReadField decodes.
        for (int i = 0; i < 3 * IdentityRecord::kSize; ++i)
            high += char(0x80 + i % 128);
        QStringList highNames;
        for (int at = 0; at < high.size(); at += IdentityRecord::kSize) {
            IdentityRecord record;
            std::copy_n(high.constData() + at, IdentityRecord::kSize,
                reinterpret_cast<char*>(record.bytes.data()));
            highNames << ReadField(record, RecordField::Name);
        }
        QTest::newRow("octets 0x80 à 0xFF") << "fichier" << high << highNames.join(u'\n') + "\nok";
        QTest::newRow("un dossier") << "dossier" << QByteArray() << refused;
        // Opening a FIFO for reading with no writer would block, so it must be refused instead.
        QTest::newRow("un FIFO") << "fifo" << QByteArray() << refused;
        QTest::newRow("un lien vers un périphérique") << "périphérique" << QByteArray() << refused;
        QTest::newRow("un lien vers un fichier") << "lien" << one << "Un\nok";
    }
    void hostileFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, output);
        const QByteArray name(kDataFileName);
        if (kind == u"fichier") {
            writeBytes(bytes);
        } else if (kind == u"dossier") {
            QVERIFY(QDir().mkdir(QString::fromLatin1(name)));
        } else if (kind == u"fifo") {
            QCOMPARE(::mkfifo(name.constData(), 0666), 0);
        } else if (kind == u"périphérique") {
            // /dev/zero never ends, so reading it as records must be refused rather than go on
            // forever.
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        } else {
            QVERIFY(QDir().mkdir(QStringLiteral("ailleurs")));
            QFile target(QStringLiteral("ailleurs/fiches.pcv"));
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write(bytes);
            target.close();
            // A link to a regular file loads like the file itself.
            QCOMPARE(::symlink("ailleurs/fiches.pcv", name.constData()), 0);
        }
        QCOMPARE(::chmod(QFile::encodeName(m_directory->path()).constData(), 0777), 0);
        // chmod follows symbolic links, so a link is skipped to leave its target's mode alone.
        if (!QFileInfo(QString::fromLatin1(name)).isSymLink())
            QCOMPARE(::chmod(name.constData(), 0666), 0);
        QCOMPARE(runProbeUnprivileged({ "load" }), output);
    }

    // A name that is no regular file is never replaced by a save, nor removed by a delete.
    void specialFilesAreNeverReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("un FIFO") << "fifo";
        QTest::newRow("un lien vers un périphérique") << "périphérique";
    }
    void specialFilesAreNeverReplaced()
    {
        QFETCH(QString, kind);
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(kDataFileName, 0666), 0);
        else
            QCOMPARE(::symlink("/dev/null", kDataFileName), 0);
        // Both the save and the delete are refused with code 5, and the FIFO or link is still in
        // place afterwards.
        QCOMPARE(accessErrorOf([] { WriteDataFile(std::vector { onStep3("Un") }); }).code(), 5);
        QCOMPARE(accessErrorOf([] { DeleteDataFile(); }).code(), 5);
        const QFileInfo info(QString::fromLatin1(kDataFileName));
        QVERIFY(!info.isFile() && (info.isSymLink() || info.exists()));
    }

    // A record an older program wrote keeps its texts; what it left after them is dropped at
    // the next rewrite, for every record.
    void leftoverBytesAreClearedOnRewrite()
    {
        QByteArray bytes = recordBytes(onStep3("Zoé")) + recordBytes(onStep3("Albert"));
        for (int record = 0; record < 2; ++record) {
            // For every field of both records, the bytes after the text, from its length up to the
            // capacity, are filled with 'x'. The length is the byte at the field's offset, and the
            // text begins one byte after it.
            for (int field = 0; field <= int(RecordField::Letter); ++field) {
                const FieldLayout layout = LayoutOf(RecordField(field));
                const int at = record * IdentityRecord::kSize + layout.offset;
                const int length = std::uint8_t(bytes[at]);
                for (int i = length; i < layout.capacity; ++i)
                    bytes[at + 1 + i] = 'x';
            }
        }
        writeBytes(bytes);
        RecordTable table;
        QVERIFY(ReadDataFile(table));
        QCOMPARE(names(table), (QStringList { "Zoé", "Albert" }));
        // Only Zoé is saved, yet the whole file is rewritten, so Albert's leftover bytes must go
        // as well.
        SaveRecord(table, QStringLiteral("Zoé"), [](IdentityRecord& record) {
            WriteField(record, RecordField::Appraisal, QStringLiteral("bien"));
        });
        const QByteArray after = DataFileBytes();
        QCOMPARE(after.size(), 306);
        QVERIFY2(!after.contains('x'), after.toHex(' ').constData());
    }

    void permissionBitsAreKept_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("644") << 0644;
        QTest::newRow("640") << 0640;
        QTest::newRow("600") << 0600;
        QTest::newRow("664") << 0664;
    }
    void permissionBitsAreKept()
    {
        QFETCH(int, mode);
        WriteDataFile(std::vector { onStep3("Un") });
        QCOMPARE(::chmod(kDataFileName, mode_t(mode)), 0);
        WriteDataFile(std::vector { onStep3("Un"), onStep3("Deux") });
        struct stat status { };
        QCOMPARE(::stat(kDataFileName, &status), 0);
        // 07777 keeps the permission bits and drops the file-type bits of st_mode.
        QCOMPARE(int(status.st_mode & 07777), mode);
        QCOMPARE(DataFileBytes().size(), 306);
    }

    // Saving through a symbolic link replaces the file it names, and the link stays.
    void linkedDataFileIsReplacedWhereItLies()
    {
        QCOMPARE(::symlink("clé/fiches.pcv", kDataFileName), 0);
        // The key is not plugged in: its folder is not there, and the link stays as it is.
        QCOMPARE(accessErrorOf([] { WriteDataFile(std::vector { onStep3("Un") }); }).code(), 2);
        QVERIFY(QFileInfo(QString::fromLatin1(kDataFileName)).isSymLink());
        QVERIFY(QDir().mkdir(QStringLiteral("clé")));
        WriteDataFile(std::vector { onStep3("Un"), onStep3("Deux") });
        QVERIFY(QFileInfo(QString::fromLatin1(kDataFileName)).isSymLink());
        QCOMPARE(QFileInfo(QStringLiteral("clé/fiches.pcv")).size(), 306);
        // The lock companion is made beside the target, under the target's own name, not beside
        // the link.
        QCOMPARE(QDir(QStringLiteral("clé")).entryList(QDir::Files | QDir::Hidden),
            (QStringList { ".fiches.pcv.lock", "fiches.pcv" }));
    }

    // The last record deleted through a link removes the file it names, not the link, which
    // a later save fills again.
    void lastDeleteThroughALinkKeepsTheLink_data()
    {
        QTest::addColumn<QByteArray>("link");
        QTest::newRow("lien relatif") << QByteArray("clé/fiches.pcv");
        QTest::newRow("lien vers un lien") << QByteArray("relais.pcv");
        QTest::newRow("lien absolu") << QByteArray("ABSOLU");
    }
    void lastDeleteThroughALinkKeepsTheLink()
    {
        QFETCH(QByteArray, link);
        QVERIFY(QDir().mkdir(QStringLiteral("clé")));
        // relais.pcv is a second link to the target, so the "relais.pcv" row reaches the file
        // through two links.
        QCOMPARE(::symlink("clé/fiches.pcv", "relais.pcv"), 0);
        // The absolute path is built from the current directory at run time.
        if (link == "ABSOLU")
            link = QFile::encodeName(QDir::current().absoluteFilePath("clé/fiches.pcv"));
        QCOMPARE(::symlink(link.constData(), kDataFileName), 0);
        WriteDataFile(std::vector { onStep3("Un") });
        QCOMPARE(QFileInfo(QStringLiteral("clé/fiches.pcv")).size(), 153);
        DeleteDataFile();
        QVERIFY(QFileInfo(QString::fromLatin1(kDataFileName)).isSymLink());
        QVERIFY(!QFileInfo::exists(QStringLiteral("clé/fiches.pcv")));
        RecordTable table;
        // Once the target is gone, the link dangles and reads as no file, and the next save
        // creates the target again.
        QVERIFY(!ReadDataFile(table));
        WriteDataFile(std::vector { onStep3("Deux") });
        QVERIFY(QFileInfo(QString::fromLatin1(kDataFileName)).isSymLink());
        QCOMPARE(QFileInfo(QStringLiteral("clé/fiches.pcv")).size(), 153);
    }

    // What a killed save left beside the data file goes at the next save.
    void leftTemporaryFileIsRemovedByTheNextSave()
    {
        WriteDataFile(std::vector { onStep3("Un") });
        // The name a killed save could leave; the next save must remove it.
        QFile left(QStringLiteral(".DatProf.pcv.tmp"));
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("moitié d'une fiche");
        left.close();
        WriteDataFile(std::vector { onStep3("Un"), onStep3("Deux") });
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), kDataFileAndLock);
        QCOMPARE(DataFileBytes().size(), 306);
    }

private:
    // The files are the probe user's own, so that their owner's permission bits are the ones
    // that count.
    static void giveToTheProbeUser(const QStringList& paths)
    {
        if (geteuid() != 0)
            return;
        for (const QString& path : paths)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }

    QString runProbeUnprivileged(const QStringList& arguments)
    {
        const ProbeRun run = RunProbeUnprivileged(QStringLiteral(DATAFILE_PROBE), arguments);
        if (!run.failure.isEmpty())
            return run.failure;
        const QString output = run.output.trimmed();
        // The probe ends with 0 or 3. Any other end, such as a crash or status 2 for bad
        // arguments, has its standard error added so that it shows in the comparison.
        const bool ended
            = run.status == QProcess::NormalExit && (run.exitCode == 0 || run.exitCode == 3);
        return ended ? output : output + run.errors;
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
