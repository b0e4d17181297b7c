// The records layer on Windows, through its own calls: each call failing as Windows makes it
// fail, a file another program holds, the read-only attribute, accented and long paths, and two
// copies of the program saving at once.
#include "support/TestRecords.h"
#include "support/WorkingDirectory.h"

#include "files/AccessError.h"
#include "records/CareerFile.h"
#include "records/DataFileRewrite.h"
#include "files/FileCallFaults.h"
#include "files/FileReplacement.h"
#include "records/RecordOperations.h"

#include "ParcovalError.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QtTest>

#include <windows.h>
// Windows names a call of its own so; here it is the records layer's.
#undef ReplaceFile

namespace {

// Each call named fails, from its `from`-th making on, `times` times (forever when negative),
// with `error`; the calls are counted by name.
class Faults {
public:
    Faults(const char* call, unsigned long error, int from = 1, int times = -1)
    {
        InjectFileCallFaults([=, this](const char* made) -> std::optional<unsigned long> {
            if (qstrcmp(made, call) != 0)
                return std::nullopt;
            const int count = ++m_made;
            if (count < from || (times >= 0 && count >= from + times))
                return std::nullopt;
            return error;
        });
    }
    ~Faults() { InjectFileCallFaults({}); }
    Faults(const Faults&) = delete;
    Faults& operator=(const Faults&) = delete;

    int made() const { return m_made; }

private:
    int m_made = 0;
};

void take(IdentityRecord& record, const QString& appraisal)
{
    WriteField(record, RecordField::Step, QStringLiteral("4"));
    WriteField(record, RecordField::Appraisal, appraisal);
}

// Saves as the window does; the message of what failed, empty when it worked.
QString saved(const QString& name, const QString& appraisal = QStringLiteral("bien"))
{
    RecordTable table;
    try {
        SaveRecord(table, name, [&](IdentityRecord& record) { take(record, appraisal); });
    } catch (const ParcovalError& error) {
        return error.message();
    }
    return {};
}

QString deleted(const QString& name)
{
    RecordTable table;
    try {
        DeleteRecord(table, name);
    } catch (const ParcovalError& error) {
        return error.message();
    }
    return {};
}

// What lies in the folder beside the data file and its lock: a temporary file left over.
QStringList strays()
{
    QStringList found = QDir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    found.removeAll(QString::fromLatin1(kDataFileName));
    found.removeAll(QStringLiteral(".DatProf.pcv.lock"));
    return found;
}

bool setReadOnly(const QString& path, bool readOnly)
{
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    return ::SetFileAttributesW(name.c_str(),
        readOnly ? attributes | FILE_ATTRIBUTE_READONLY : attributes & ~FILE_ATTRIBUTE_READONLY);
}

// Another program holding the file open, sharing nothing, as some editors and backups do.
class HeldOpen {
public:
    explicit HeldOpen(const QString& path)
        : m_handle(::CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(),
            GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen() { release(); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

    bool isHeld() const { return m_handle != INVALID_HANDLE_VALUE; }
    void release()
    {
        if (isHeld())
            ::CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE));
    }

private:
    HANDLE m_handle;
};

// The appraisal of each record of the data file, by name.
QHash<QString, QString> appraisalsInFile()
{
    const QByteArray bytes = DataFileBytes();
    QHash<QString, QString> appraisals;
    for (qsizetype at = 0; at + IdentityRecord::kSize <= bytes.size();
         at += IdentityRecord::kSize) {
        IdentityRecord record;
        std::copy_n(bytes.constData() + at, IdentityRecord::kSize,
            reinterpret_cast<char*>(record.bytes.data()));
        appraisals.insert(
            ReadField(record, RecordField::Name), ReadField(record, RecordField::Appraisal));
    }
    return appraisals;
}

} // namespace

class TestWindowsFiles : public QObject {
    Q_OBJECT

private slots:
    // A save whose call fails says why in French, and leaves the old file whole, and no
    // temporary file behind.
    void failedCallLeavesTheOldFile_data()
    {
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<int>("from");
        QTest::addColumn<unsigned long>("error");
        QTest::addColumn<QString>("message");
        // Calls of a save, in order: the companion made or opened, locked; the data file
        // read; the old file probed; the temporary file made, written, flushed, closed, put in
        // place.
        const QString inUse = QStringLiteral("Le fichier est utilisé par un autre programme");
        QTest::newRow("companion refused")
            << QByteArray("CreateFileW") << 1 << (unsigned long)ERROR_ACCESS_DENIED
            << QStringLiteral("Accès au fichier refusé");
        QTest::newRow("lock: error")
            << QByteArray("LockFileEx") << 1 << (unsigned long)ERROR_NOT_READY
            << QStringLiteral("Erreur E/S 1117");
        QTest::newRow("data file unreadable")
            << QByteArray("ReadFile") << 1 << (unsigned long)ERROR_CRC
            << QStringLiteral("Erreur E/S 1117");
        QTest::newRow("size unknown")
            << QByteArray("GetFileSizeEx") << 1 << (unsigned long)ERROR_INVALID_FUNCTION
            << QStringLiteral("Erreur E/S 1");
        QTest::newRow("attributes: network gone")
            << QByteArray("GetFileAttributesW") << 1 << (unsigned long)ERROR_BAD_NETPATH
            << QStringLiteral("Nom de fichier incorrect");
        QTest::newRow("old file held: read")
            << QByteArray("CreateFileW") << 3 << (unsigned long)ERROR_SHARING_VIOLATION << inUse;
        QTest::newRow("old file held: probe")
            << QByteArray("CreateFileW") << 4 << (unsigned long)ERROR_SHARING_VIOLATION << inUse;
        QTest::newRow("temporary file refused")
            << QByteArray("CreateFileW") << 5 << (unsigned long)ERROR_ACCESS_DENIED
            << QStringLiteral("Accès au fichier refusé");
        QTest::newRow("disk full") << QByteArray("WriteFile") << 1 << (unsigned long)ERROR_DISK_FULL
                                   << QStringLiteral("Disque plein");
        QTest::newRow("quota") << QByteArray("WriteFile") << 1 << 1295ul
                               << QStringLiteral("Disque plein");
        QTest::newRow("flush: device")
            << QByteArray("FlushFileBuffers") << 1 << (unsigned long)ERROR_IO_DEVICE
            << QStringLiteral("Erreur E/S 1117");
        QTest::newRow("close: network name deleted")
            << QByteArray("CloseHandle") << 1 << (unsigned long)ERROR_NETNAME_DELETED
            << QStringLiteral("Erreur E/S 1117");
        QTest::newRow("rename: held")
            << QByteArray("MoveFileExW") << 1 << (unsigned long)ERROR_SHARING_VIOLATION << inUse;
        QTest::newRow("rename: refused")
            << QByteArray("MoveFileExW") << 1 << (unsigned long)ERROR_ACCESS_DENIED
            << QStringLiteral("Accès au fichier refusé");
        QTest::newRow("rename: write protected")
            << QByteArray("MoveFileExW") << 1 << (unsigned long)ERROR_WRITE_PROTECT
            << QStringLiteral("Accès au fichier refusé");
        QTest::newRow("rename: unknown error")
            << QByteArray("MoveFileExW") << 1 << (unsigned long)ERROR_FILE_CORRUPT
            << QStringLiteral("Erreur E/S 1392");
    }
    void failedCallLeavesTheOldFile()
    {
        QFETCH(QByteArray, call);
        QFETCH(int, from);
        QFETCH(unsigned long, error);
        QFETCH(QString, message);
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        QCOMPARE(saved(QStringLiteral("Zoé")), QString());
        const QByteArray before = DataFileBytes();
        QString failure;
        {
            const Faults faults(call.constData(), error, from);
            failure = saved(QStringLiteral("Albert"));
            QVERIFY2(faults.made() >= from, "l'appel n'a pas été fait");
        }
        QVERIFY2(failure.contains(message), qPrintable(failure));
        QCOMPARE(DataFileBytes(), before);
        QCOMPARE(strays(), QStringList());
        // Nothing stays broken: the same save then works.
        QCOMPARE(saved(QStringLiteral("Albert")), QString());
        QCOMPARE(NamesInFile(), (QStringList { "Zoé", "Albert" }));
    }

    // Another program that lets go of the file in time does not fail the save; one that keeps
    // it is named in the message, and the file is left as it was.
    void heldFile_data()
    {
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<unsigned long>("error");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("saves");
        QTest::newRow("rename held a moment")
            << QByteArray("MoveFileExW") << (unsigned long)ERROR_SHARING_VIOLATION << 5 << true;
        QTest::newRow("rename refused a moment (antivirus)")
            << QByteArray("MoveFileExW") << (unsigned long)ERROR_ACCESS_DENIED << 5 << true;
        QTest::newRow("old file held a moment")
            << QByteArray("CreateFileW") << (unsigned long)ERROR_SHARING_VIOLATION << 5 << true;
        QTest::newRow("rename held for good")
            << QByteArray("MoveFileExW") << (unsigned long)ERROR_SHARING_VIOLATION << -1 << false;
    }
    void heldFile()
    {
        QFETCH(QByteArray, call);
        QFETCH(unsigned long, error);
        QFETCH(int, times);
        QFETCH(bool, saves);
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        QCOMPARE(saved(QStringLiteral("Zoé")), QString());
        const Faults faults(call.constData(), error, 1, times);
        const QString failure = saved(QStringLiteral("Albert"));
        QCOMPARE(failure.isEmpty(), saves);
        const QStringList names = saves ? QStringList { "Zoé", "Albert" } : QStringList { "Zoé" };
        QCOMPARE(NamesInFile(), names);
        QCOMPARE(strays(), QStringList());
    }

    // A real hold, by a real handle that shares nothing: refused while held, saved once let go.
    void fileHeldByAnotherProgram()
    {
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        QCOMPARE(saved(QStringLiteral("Zoé")), QString());
        const QByteArray before = DataFileBytes();
        HeldOpen held(QString::fromLatin1(kDataFileName));
        QVERIFY(held.isHeld());
        QCOMPARE(saved(QStringLiteral("Albert")),
            QStringLiteral("Le fichier est utilisé par un autre programme"));
        QCOMPARE(deleted(QStringLiteral("Zoé")),
            QStringLiteral("Le fichier est utilisé par un autre programme"));
        held.release();
        QCOMPARE(DataFileBytes(), before);
        QCOMPARE(saved(QStringLiteral("Albert")), QString());
        QCOMPARE(NamesInFile(), (QStringList { "Zoé", "Albert" }));
    }

    // The read-only attribute refuses a save and a delete as a read-only file does on Linux.
    void readOnlyAttributeRefused()
    {
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        QCOMPARE(saved(QStringLiteral("Zoé")), QString());
        const QByteArray before = DataFileBytes();
        QVERIFY(setReadOnly(QString::fromLatin1(kDataFileName), true));
        QCOMPARE(saved(QStringLiteral("Albert")), QStringLiteral("Accès au fichier refusé"));
        QCOMPARE(deleted(QStringLiteral("Zoé")), QStringLiteral("Accès au fichier refusé"));
        QCOMPARE(DataFileBytes(), before);
        QVERIFY(setReadOnly(QString::fromLatin1(kDataFileName), false));
        QCOMPARE(deleted(QStringLiteral("Zoé")), QString());
        QVERIFY(!QFile::exists(QString::fromLatin1(kDataFileName)));
    }

    // The lock companion is hidden, as its leading dot hides it on Linux, and kept.
    void companionIsHidden()
    {
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        QCOMPARE(saved(QStringLiteral("Zoé")), QString());
        const DWORD attributes = ::GetFileAttributesW(L".DatProf.pcv.lock");
        QVERIFY(attributes != INVALID_FILE_ATTRIBUTES);
        QVERIFY(attributes & FILE_ATTRIBUTE_HIDDEN);
        QVERIFY(!(::GetFileAttributesW(L"DatProf.pcv") & FILE_ATTRIBUTE_HIDDEN));
    }

    // Folders with accents, and paths past Windows' old 260-character limit, through the data
    // file and a page written as the PDFs are.
    void pathsWithAccentsAndLength_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("depth");
        QTest::newRow("accents") << QStringLiteral("Élèves de l'été – ŒUVRE ø") << 1;
        QTest::newRow("longer than 260") << QStringLiteral("dossier de l'école numéro %1") << 12;
    }
    void pathsWithAccentsAndLength()
    {
        QFETCH(QString, folder);
        QFETCH(int, depth);
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        QString path = directory.path();
        for (int level = 1; level <= depth; ++level)
            path += u'/' + (folder.contains(u"%1") ? folder.arg(level) : folder);
        QVERIFY(QDir().mkpath(path));
        const QString page = path + QStringLiteral("/fiche «Zoé».pdf");
        QVERIFY(depth == 1 || page.size() > MAX_PATH);
        ReplaceFile(PathBytes(page), "%PDF-1.4 essai", ReplaceableMode(PathBytes(page)));
        ReplaceFile(PathBytes(page), "%PDF-1.4 seconde", ReplaceableMode(PathBytes(page)));
        QCOMPARE(ReadExistingFile(PathBytes(page)), QByteArray("%PDF-1.4 seconde"));
        QCOMPARE(QDir(path).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("fiche «Zoé».pdf") });
        if (depth == 1) {
            QVERIFY(QDir::setCurrent(path));
            QCOMPARE(saved(QStringLiteral("Zoé")), QString());
            QCOMPARE(NamesInFile(), QStringList { QStringLiteral("Zoé") });
            QVERIFY(QDir::setCurrent(directory.path()));
        }
    }

    // Two copies of the program saving and deleting in the same folder at once: each change
    // is made whole or refused as busy, and none undoes the other's.
    void twoCopiesAtOnce()
    {
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        QProcess copies[2];
        const QString prefixes[2] = { QStringLiteral("Alpha"), QStringLiteral("Bravo") };
        for (int copy = 0; copy < 2; ++copy)
            copies[copy].start(QCoreApplication::applicationDirPath() + "/datafile_probe.exe",
                { QStringLiteral("many"), prefixes[copy], QStringLiteral("24") });
        QHash<QString, QString> expected;
        QStringList commonValues;
        for (QProcess& copy : copies) {
            QVERIFY(copy.waitForFinished(240000));
            QCOMPARE(copy.exitCode(), 0);
            const QStringList lines
                = QString::fromUtf8(copy.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            // Every operation told, the saves and deletes of 24 rounds, then "ok".
            QVERIFY2(lines.size() > 24 + 8, qPrintable(lines.join(u'\n')));
            QCOMPARE(lines.last().trimmed(), QStringLiteral("ok"));
            for (const QString& line : lines.mid(0, lines.size() - 1)) {
                const QStringList parts = line.trimmed().split(u'\t');
                QCOMPARE(parts.size(), 4);
                const QString& result = parts[3];
                if (result.startsWith(u"erreur")) {
                    QVERIFY2(result.contains(u"autre copie du programme"), qPrintable(line));
                    continue;
                }
                if (parts[1] == u"Commun")
                    commonValues << parts[2];
                else if (parts[0] == u"save")
                    expected.insert(parts[1], parts[2]);
                else
                    expected.insert(parts[1], QString());
            }
        }
        QHash<QString, QString> file = appraisalsInFile();
        if (!commonValues.isEmpty())
            QVERIFY(commonValues.contains(file.take(QStringLiteral("Commun"))));
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QVERIFY2(file.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(strays(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestWindowsFiles)
#include "tst_windowsfiles.moc"
