// The file layer on Windows, through its own calls: each call failing as Windows makes it fail, a
// file another program holds, the read-only attribute, accented and long paths, links, a file
// that appears under a first save, and copies of the program saving at once.
#include "support/TestRecords.h"
#include "support/WorkingDirectory.h"

#include "files/AccessError.h"
#include "files/FileCallFaults.h"
#include "files/FileLock.h"
#include "files/FileReplacement.h"
#include "records/CareerFile.h"
#include "records/DataFileRewrite.h"
#include "records/RecordOperations.h"

#include "ParcovalError.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QtTest>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <windows.h>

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

// Records every call the file layer makes, by name, in order.
class CallLog {
public:
    CallLog()
    {
        InjectFileCallFaults([this](const char* made) -> std::optional<unsigned long> {
            m_calls << QString::fromLatin1(made);
            return std::nullopt;
        });
    }
    ~CallLog() { InjectFileCallFaults({}); }
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;

    const QStringList& calls() const { return m_calls; }

private:
    QStringList m_calls;
};

// Runs `appear` once, just before the first call of that name: what another computer does at
// that moment.
class BeforeCall {
public:
    BeforeCall(const char* call, std::function<void()> appear)
    {
        InjectFileCallFaults([=, this](const char* made) -> std::optional<unsigned long> {
            if (!m_done && qstrcmp(made, call) == 0) {
                m_done = true;
                appear();
            }
            return std::nullopt;
        });
    }
    ~BeforeCall() { InjectFileCallFaults({}); }
    BeforeCall(const BeforeCall&) = delete;
    BeforeCall& operator=(const BeforeCall&) = delete;

private:
    bool m_done = false;
};

// The path Windows finally opens for a name, its links followed.
QString finalPathOf(const QString& name)
{
    const HANDLE handle = ::CreateFileW(QDir::toNativeSeparators(name).toStdWString().c_str(), 0,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    wchar_t path[4096];
    const DWORD length = ::GetFinalPathNameByHandleW(handle, path, 4096, 0);
    ::CloseHandle(handle);
    return QString::fromWCharArray(path, int(length));
}

// A symbolic link as a Linux share serves it: Wine follows Linux's links, and its own
// CreateSymbolicLinkW makes none, so Linux's ln makes it.
const QString kLinuxLn = QStringLiteral("Z:/bin/ln");

// Wine does not see a Linux program end: the link is waited for, not the program.
void linuxLink(const QString& target, const QString& link)
{
    QProcess::startDetached(kLinuxLn, { QStringLiteral("-s"), target, link });
}

// Removes a link made by linuxLink, and not the file it leads to, as Wine's DeleteFileW would;
// before the file itself, for Wine hides a link that leads nowhere and its folder would stay.
void removeLinuxLink(const QString& link)
{
    QProcess::startDetached(QStringLiteral("Z:/bin/rm"), { link });
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(link), 10000);
}

// What the career window keeps for a name: the 5th échelon of the classe normale since 2022.
SavedCareerInputs fifthStepInputs()
{
    SavedCareerInputs inputs;
    inputs.grade = QStringLiteral("classe_normale");
    inputs.echelon = 5;
    inputs.since = QStringLiteral("2022-09-01");
    return inputs;
}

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
        QTest::newRow("replace: held")
            << QByteArray("ReplaceFileW") << 1 << (unsigned long)ERROR_SHARING_VIOLATION << inUse;
        QTest::newRow("replace: old file not removable")
            << QByteArray("ReplaceFileW") << 1 << 1175ul << inUse;
        QTest::newRow("replace: refused")
            << QByteArray("ReplaceFileW") << 1 << (unsigned long)ERROR_ACCESS_DENIED
            << QStringLiteral("Accès au fichier refusé");
        QTest::newRow("replace: write protected")
            << QByteArray("ReplaceFileW") << 1 << (unsigned long)ERROR_WRITE_PROTECT
            << QStringLiteral("Accès au fichier refusé");
        QTest::newRow("replace: new file not movable")
            << QByteArray("ReplaceFileW") << 1 << 1176ul << QStringLiteral("Erreur E/S 1176");
        QTest::newRow("replace: unknown error")
            << QByteArray("ReplaceFileW") << 1 << (unsigned long)ERROR_FILE_CORRUPT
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
        QTest::newRow("replace held a moment")
            << QByteArray("ReplaceFileW") << (unsigned long)ERROR_SHARING_VIOLATION << 5 << true;
        QTest::newRow("replace refused a moment (antivirus)")
            << QByteArray("ReplaceFileW") << (unsigned long)ERROR_ACCESS_DENIED << 5 << true;
        QTest::newRow("old file not removable a moment")
            << QByteArray("ReplaceFileW") << 1175ul << 5 << true;
        QTest::newRow("old file held a moment")
            << QByteArray("CreateFileW") << (unsigned long)ERROR_SHARING_VIOLATION << 5 << true;
        QTest::newRow("replace held for good")
            << QByteArray("ReplaceFileW") << (unsigned long)ERROR_SHARING_VIOLATION << -1 << false;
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
        // The data file's name is short, the folder of 250 characters is the current one: the
        // temporary file's whole path crosses the limit where the name given does not.
        QTest::newRow("current folder of 250") << QStringLiteral("dossier de l'école") << 0;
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
        // Folders of 60 characters, the last one what is left to reach 250.
        while (depth == 0 && path.size() < 250) {
            const qsizetype last = 250 - path.size() - 1;
            path += u'/'
                + folder.left(last < 121 ? last : 60).leftJustified(last < 121 ? last : 60, u'x');
        }
        QVERIFY(depth != 0 || path.size() == 250);
        QVERIFY(QDir().mkpath(path));
        const QString page = path + QStringLiteral("/fiche «Zoé».pdf");
        QVERIFY(depth == 1 || page.size() > MAX_PATH);
        WriteWholeFile(PathBytes(page), "%PDF-1.4 essai", ReplaceableMode(PathBytes(page)));
        WriteWholeFile(PathBytes(page), "%PDF-1.4 seconde", ReplaceableMode(PathBytes(page)));
        QCOMPARE(ReadExistingFile(PathBytes(page)), QByteArray("%PDF-1.4 seconde"));
        QCOMPARE(QDir(path).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("fiche «Zoé».pdf") });
        if (depth <= 1) {
            QVERIFY(QDir::setCurrent(path));
            QCOMPARE(saved(QStringLiteral("Zoé")), QString());
            QCOMPARE(saved(QStringLiteral("Albert")), QString());
            QCOMPARE(NamesInFile(), (QStringList { "Zoé", "Albert" }));
            QVERIFY(QDir::setCurrent(directory.path()));
        }
    }

    // A file replaced keeps what Windows keeps with it only through ReplaceFileW: its
    // permissions, owner and attributes. Wine keeps none of them (its ReplaceFileW renames), so
    // the calls are checked: a file that exists is replaced by ReplaceFileW, a first save is
    // moved into place without replacing anything, and the lock is released before the
    // companion is closed.
    void callsOfASave_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QString>("never");
        QTest::newRow("over an existing file")
            << true << QStringList { "LockFileEx", "ReplaceFileW", "UnlockFileEx" }
            << QStringLiteral("MoveFileExW");
        QTest::newRow("first save")
            << false << QStringList { "LockFileEx", "MoveFileExW", "UnlockFileEx" }
            << QStringLiteral("ReplaceFileW");
    }
    void callsOfASave()
    {
        QFETCH(bool, existing);
        QFETCH(QStringList, made);
        QFETCH(QString, never);
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        if (existing)
            QCOMPARE(saved(QStringLiteral("Zoé")), QString());
        QStringList calls;
        {
            const CallLog log;
            QCOMPARE(saved(QStringLiteral("Albert")), QString());
            calls = log.calls();
        }
        qsizetype at = 0;
        for (const QString& call : made) {
            at = calls.indexOf(call, at);
            QVERIFY2(at >= 0, qPrintable(call + " : " + calls.join(u' ')));
        }
        QVERIFY2(!calls.contains(never), qPrintable(calls.join(u' ')));
        QCOMPARE(calls.count(QStringLiteral("UnlockFileEx")), 1);
    }

    // A file that appears between a first save's look and its move, as a network share's client
    // can hide a colleague's new file for a few seconds, is never replaced: the save reads it
    // and saves into it; a PDF is refused with the reason.
    void firstSaveNeverReplaces_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fiche") << QStringLiteral("fiche");
        QTest::newRow("carrière") << QStringLiteral("carrière");
        QTest::newRow("PDF") << QStringLiteral("PDF");
    }
    void firstSaveNeverReplaces()
    {
        QFETCH(QString, kind);
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        const QString page = QStringLiteral("fiche.pdf");
        const auto write = [](const QString& path, const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        };
        const SavedCareerInputs inputs = fifthStepInputs();
        const BeforeCall colleague("MoveFileExW", [&] {
            if (kind == u"fiche") {
                const IdentityRecord record = named(QStringLiteral("Collègue"));
                write(QString::fromLatin1(kDataFileName),
                    QByteArray(
                        reinterpret_cast<const char*>(record.bytes.data()), IdentityRecord::kSize));
            } else if (kind == u"carrière") {
                write(QString::fromLatin1(kCareerFileName),
                    CareerFileText({ { QStringLiteral("Collègue"), inputs } }));
            } else {
                write(page, "%PDF-1.4 collègue");
            }
        });
        if (kind == u"fiche") {
            QCOMPARE(saved(QStringLiteral("Albert")), QString());
            QCOMPARE(NamesInFile(), (QStringList { "Collègue", "Albert" }));
        } else if (kind == u"carrière") {
            SaveCareerInputs(QStringLiteral("Albert"), inputs);
            QCOMPARE(ReadCareerFile().keys(), (QStringList { "Albert", "Collègue" }));
        } else {
            try {
                WriteWholeFile(PathBytes(page), "%PDF-1.4 nôtre", ReplaceableMode(PathBytes(page)));
                QFAIL("le fichier apparu a été remplacé");
            } catch (const AccessError& error) {
                QCOMPARE(error.message(),
                    QStringLiteral("Un fichier de ce nom est apparu pendant l'enregistrement"));
            }
            QCOMPARE(FileBytes(page), QByteArray("%PDF-1.4 collègue"));
        }
    }

    // The lock's companion cannot be removed while a copy holds it: a third copy would make
    // and lock a new one, and two copies would change the file at once.
    void heldCompanionStays()
    {
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        const FileLock held(kDataFileName, std::nullopt);
        QVERIFY(!::DeleteFileW(L".DatProf.pcv.lock"));
        QCOMPARE(::GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
        QVERIFY(QFile::exists(QStringLiteral(".DatProf.pcv.lock")));
        QVERIFY_THROWS_EXCEPTION(
            FileBusyError, FileLock(kDataFileName, std::nullopt, std::chrono::milliseconds(100)));
    }

    // Copies of the program saving and deleting in one file at once, in its folder or through
    // links from two others, as colleagues reach a shared file: each change is made whole or
    // refused as busy, none undoes another's, and the links stay links to the one file.
    void copiesAtOnce_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("two copies, one folder") << QStringList { ".", "." };
        QTest::newRow("three copies, two of them through links")
            << QStringList { ".", "lien A", "lien B" };
    }
    void copiesAtOnce()
    {
        QFETCH(QStringList, folders);
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        QCOMPARE(saved(QStringLiteral("Départ")), QString());
        for (const QString& folder : folders) {
            if (folder == u".")
                continue;
            if (!QFile::exists(kLinuxLn))
                QSKIP("Les liens symboliques sont faits par ln de Linux, sous Wine.");
            QVERIFY(QDir().mkdir(folder));
            const QString link = folder + QStringLiteral("/DatProf.pcv");
            linuxLink(QStringLiteral("../DatProf.pcv"), link);
            QTRY_COMPARE_WITH_TIMEOUT(
                finalPathOf(link), finalPathOf(QString::fromLatin1(kDataFileName)), 10000);
        }
        const QStringList prefixes { QStringLiteral("Alpha"), QStringLiteral("Bravo"),
            QStringLiteral("Charlie") };
        std::vector<std::unique_ptr<QProcess>> copies;
        for (qsizetype copy = 0; copy < folders.size(); ++copy) {
            copies.push_back(std::make_unique<QProcess>());
            copies.back()->setWorkingDirectory(directory.path() + u'/' + folders[copy]);
            copies.back()->start(QCoreApplication::applicationDirPath() + "/datafile_probe.exe",
                { QStringLiteral("many"), prefixes[copy], QStringLiteral("24") });
        }
        QHash<QString, QString> expected;
        QStringList commonValues;
        for (const std::unique_ptr<QProcess>& copy : copies) {
            QVERIFY(copy->waitForFinished(240000));
            QCOMPARE(copy->exitCode(), 0);
            const QStringList lines
                = QString::fromUtf8(copy->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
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
        // One companion, beside the file itself; each link still leads to it.
        for (const QString& folder : folders) {
            if (folder == u".")
                continue;
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                QStringList { QString::fromLatin1(kDataFileName) });
            QCOMPARE(finalPathOf(folder + QStringLiteral("/DatProf.pcv")),
                finalPathOf(QString::fromLatin1(kDataFileName)));
        }
        for (const QString& folder : folders) {
            if (folder != u".")
                removeLinuxLink(folder + QStringLiteral("/DatProf.pcv"));
        }
    }

    // A copy replacing the file a link leads to moves the old file away before the new one
    // takes its name. A save through the link at that instant still goes to the file the link
    // leads to, under the lock beside it, and the link stays a link.
    void saveThroughALinkWhileTheFileIsReplaced_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("fiche") << QString::fromLatin1(kDataFileName);
        QTest::newRow("carrière") << QString::fromLatin1(kCareerFileName);
    }
    void saveThroughALinkWhileTheFileIsReplaced()
    {
        QFETCH(QString, file);
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        if (!QFile::exists(kLinuxLn))
            QSKIP("Les liens symboliques sont faits par ln de Linux, sous Wine.");
        const SavedCareerInputs inputs = fifthStepInputs();
        const auto save = [&](const QString& name) {
            if (file == QString::fromLatin1(kDataFileName))
                return saved(name);
            try {
                SaveCareerInputs(name, inputs);
            } catch (const ParcovalError& error) {
                return error.message();
            }
            return QString();
        };
        QCOMPARE(save(QStringLiteral("Départ")), QString());
        QVERIFY(QDir().mkdir(QStringLiteral("lien")));
        const QString link = QStringLiteral("lien/") + file;
        linuxLink(QStringLiteral("../") + file, link);
        const QString target = finalPathOf(file);
        QTRY_COMPARE_WITH_TIMEOUT(finalPathOf(link), target, 10000);

        // Full paths: the save below is made from the link's folder.
        const QDir folder = QDir::current();
        const std::wstring name
            = QDir::toNativeSeparators(folder.absoluteFilePath(file)).toStdWString();
        const std::wstring away
            = QDir::toNativeSeparators(folder.absoluteFilePath(QStringLiteral("remplacé.tmp")))
                  .toStdWString();
        QVERIFY(QDir::setCurrent(QStringLiteral("lien")));
        QVERIFY(::MoveFileW(name.c_str(), away.c_str()));
        std::thread replacing([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ::MoveFileW(away.c_str(), name.c_str());
        });
        const QString message = save(QStringLiteral("Nouveau"));
        replacing.join();
        QVERIFY(QDir::setCurrent(directory.path()));

        QCOMPARE(message, QString());
        QCOMPARE(finalPathOf(link), target);
        QCOMPARE(QDir(QStringLiteral("lien")).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList { file });
        const QStringList names
            = file == QString::fromLatin1(kDataFileName) ? NamesInFile() : ReadCareerFile().keys();
        QCOMPARE(names, (QStringList { "Départ", "Nouveau" }));
        removeLinuxLink(link);
    }
};

QTEST_GUILESS_MAIN(TestWindowsFiles)
#include "tst_windowsfiles.moc"
