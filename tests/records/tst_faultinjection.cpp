// Real failures under real operations. Every system call that a save or a delete makes, and
// every one of a save of the career window's inputs into their own file, is failed in turn, with
// each of a few errors, by strace; other saves are killed at random moments; two copies of the
// program save and delete in the same file at once. After each run the data file is byte for byte
// the old one or the new one, the old one always comes with the error's French message, and nothing
// is left beside it but the lock's companion file.
#include "records/CareerFile.h"
#include "records/DataFileRewrite.h"

#include <QtTest>

#include <csignal>
#include <random>

namespace {

const QString kDataFile = QStringLiteral("DatProf.pcv");
const QString kCareerFile = QString::fromLatin1(kCareerFileName);
// Where the data file lies when it is reached through a link.
const QString kLinkTarget = QStringLiteral("vrai.pcv");
// The lock's companions stay: they are not left behind, they are part of the folder.
const QStringList kCompanions { QStringLiteral(".DatProf.pcv.lock"),
    QStringLiteral(".DatProf-carriere.json.lock"), QStringLiteral(".vrai.pcv.lock"), kLinkTarget };
const QStringList kErrors { "ENOSPC", "EIO", "EACCES", "EMFILE", "EINTR" };
// What a change made, but not confirmed by the disk, is told with.
const QString kUnconfirmed = QStringLiteral("mais le disque n'a pas confirmé l'écriture");
// Memory and thread synchronisation are not the data file's business: their failures are
// another kind of fault.
const QStringList kNotInjected { "mmap", "munmap", "mprotect", "mremap", "brk", "madvise",
    "futex" };

QByteArray recordsOf(int count)
{
    std::vector<IdentityRecord> records(std::size_t(count), IdentityRecord {});
    for (int i = 0; i < count; ++i) {
        IdentityRecord& record = records[std::size_t(i)];
        WriteField(record, RecordField::Name,
            QStringLiteral("Personne %1").arg(i + 1, 3, 10, QLatin1Char('0')));
        WriteField(record, RecordField::Step, QString::number(i % 10 + 1));
        WriteField(record, RecordField::PromotionDate, QStringLiteral("01/09/15"));
        WriteField(record, RecordField::Appraisal, QStringLiteral("très bien"));
    }
    QByteArray bytes;
    for (const IdentityRecord& record : records)
        bytes.append(reinterpret_cast<const char*>(record.bytes.data()), IdentityRecord::kSize);
    return bytes;
}

// A career file holding the inputs of that many names.
QByteArray careersOf(int count)
{
    SavedCareers careers;
    for (int i = 0; i < count; ++i)
        careers.insert(QStringLiteral("Personne %1").arg(i + 1, 3, 10, QLatin1Char('0')),
            { QStringLiteral("classe_normale"), i % 11 + 1, 0, QStringLiteral("2020-09-01"), 0,
                i % 12, 0, false });
    return CareerFileText(careers);
}

// The data file's state: its bytes, or nothing when there is no file.
using FileState = std::optional<QByteArray>;

// A directory holding the file an operation changes (the data file unless told), where one
// operation runs; the file itself, or a link to it.
class Sandbox {
public:
    explicit Sandbox(
        const FileState& state, bool throughLink = false, const QString& changed = kDataFile)
        : m_throughLink(throughLink)
        , m_file(changed)
    {
        if (throughLink && !QFile::link(kLinkTarget, m_directory.filePath(m_file)))
            qWarning("lien impossible");
        if (state) {
            QFile file(m_directory.filePath(throughLink ? kLinkTarget : m_file));
            if (!file.open(QIODevice::WriteOnly) || file.write(*state) != state->size())
                qWarning("bac à sable impossible à remplir");
        }
    }
    FileState state() const
    {
        QFile file(m_directory.filePath(m_file));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    // Anything beside the file and the lock's companion, hidden files included: a save of the
    // career file that made a data file would show here.
    QStringList strays() const
    {
        QStringList entries
            = QDir(m_directory.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        entries.removeAll(m_file);
        for (const QString& companion : kCompanions)
            entries.removeAll(companion);
        return entries;
    }
    // A data file reached through a link is still reached through it.
    bool linkKept() const
    {
        return !m_throughLink || QFileInfo(m_directory.filePath(m_file)).isSymLink();
    }
    QString path() const { return m_directory.path(); }

private:
    QTemporaryDir m_directory;
    bool m_throughLink;
    QString m_file;
};

struct Outcome {
    bool finished = false;
    int exitCode = -1;
    QString output; // the probe's last line
    QString trace;
};

// Runs the probe in the sandbox, under strace when `strace` holds its options.
Outcome runProbe(
    const Sandbox& sandbox, const QStringList& operation, const QStringList& strace = {})
{
    QProcess process;
    process.setWorkingDirectory(sandbox.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The leak check stops the process with ptrace, which a tracer already holds.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(environment);
    if (strace.isEmpty()) {
        process.start(QStringLiteral(DATAFILE_PROBE), operation);
    } else {
        process.start(QStringLiteral("strace"),
            strace + QStringList { QStringLiteral("--"), QStringLiteral(DATAFILE_PROBE) }
                + operation);
    }
    Outcome outcome;
    outcome.finished = process.waitForFinished(20000);
    if (!outcome.finished) {
        process.kill();
        process.waitForFinished();
    }
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const QStringList lines
        = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    outcome.output = lines.value(lines.size() - 1);
    return outcome;
}

// Calls that an interruption by a signal does not fail: they are made again, or (close) have
// done their work all the same.
const QStringList kRetried { "openat", "read", "write", "fdatasync", "fsync", "rename", "renameat2",
    "fcntl", "close" };

// Whether the row of this index belongs to the shard PARCOVAL_FAULT_SHARD names ("k/n"); all
// rows do without one.
bool inThisShard(int row)
{
    const QStringList shard = qEnvironmentVariable("PARCOVAL_FAULT_SHARD").split(u'/');
    if (shard.size() != 2 || shard[1].toInt() < 1)
        return true;
    return row % shard[1].toInt() == shard[0].toInt();
}

// What the failure of one system call may do to the operation.
enum class Rule {
    Free, // anything but a lost or mixed file, or an old file without a message
    KeepOld, // it makes the new content durable or removes the last record: the old file stays
    Report, // it makes the change durable once in place: the failure is reported
};

// One system call of the operation: its name, which call of that name it is in the whole run
// (what strace's when= counts), and what its failure must do.
struct Call {
    QString name;
    int occurrence;
    Rule rule;
};

// Whether the call makes the change itself: the rename that puts the new file in place, or the
// removal of the last record's file.
bool changesTheFile(const QString& name, const QString& arguments)
{
    return name == u"rename"
        || (name.startsWith(u"unlink")
            && (arguments.contains(u"\"DatProf.pcv\"") || arguments.contains(u"\"vrai.pcv\"")));
}

Rule ruleOf(const QString& name, const QString& arguments, const QString& previous, bool changed)
{
    if (name == u"fdatasync" || name == u"fchmod" || (name == u"close" && previous == u"fdatasync")
        || (name.startsWith(u"unlink") && changesTheFile(name, arguments)))
        return Rule::KeepOld;
    // After the change, the folder is opened and flushed (the data file's own flush is
    // fdatasync: fsync is the folder's).
    if (changed && (name == u"fsync" || (name == u"openat" && arguments.contains(u"O_DIRECTORY"))))
        return Rule::Report;
    return Rule::Free;
}

// The system calls of a trace between the probe's two marks: name, occurrence, arguments.
QList<std::tuple<QString, int, QString>> tracedCalls(const QString& traceFile)
{
    QFile file(traceFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression line(QStringLiteral("^\\d+\\s+(\\w+)\\((.*)$"));
    QHash<QString, int> seen;
    QList<std::tuple<QString, int, QString>> calls;
    bool inside = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(raw);
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(1);
        const int occurrence = ++seen[name];
        if (text.contains(QStringLiteral("\"@@d"))) {
            inside = true;
            continue;
        }
        if (text.contains(QStringLiteral("\"@@fin")))
            break;
        if (inside)
            calls.append({ name, occurrence, match.captured(2) });
    }
    return calls;
}

// The system calls between the probe's two marks, read from a full trace of a clean run.
QList<Call> callsOfTheOperation(const QString& traceFile)
{
    QList<Call> calls;
    QString previous;
    bool changed = false;
    for (const auto& [name, occurrence, arguments] : tracedCalls(traceFile)) {
        if (kNotInjected.contains(name))
            continue;
        calls.append({ name, occurrence, ruleOf(name, arguments, previous, changed) });
        changed = changed || changesTheFile(name, arguments);
        previous = name;
    }
    return calls;
}

// The records of a data file by name, with their appraisals; empty for a file that is not a
// whole table.
std::optional<QMap<QString, QString>> appraisalsByName(const FileState& state)
{
    QMap<QString, QString> result;
    if (!state)
        return result;
    if (state->size() % IdentityRecord::kSize != 0)
        return std::nullopt;
    for (qsizetype at = 0; at < state->size(); at += IdentityRecord::kSize) {
        IdentityRecord record;
        std::copy_n(state->constData() + at, IdentityRecord::kSize,
            reinterpret_cast<char*>(record.bytes.data()));
        result.insert(
            ReadField(record, RecordField::Name), ReadField(record, RecordField::Appraisal));
    }
    return result;
}

// One line of the probe's "many": operation, name, value, result.
struct Reported {
    QString operation;
    QString name;
    QString value;
    QString result;
};

QList<Reported> reportedOperations(QProcess& process)
{
    QList<Reported> operations;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QStringList parts = QString::fromUtf8(line).split(u'\t');
        if (parts.size() == 4)
            operations.append({ parts[0], parts[1], parts[2], parts[3] });
    }
    return operations;
}

// What the file must hold of the names one copy alone uses, from what that copy was told:
// a save reported done is there with its value, a delete reported done took it away, and an
// operation reported failed changed nothing.
QMap<QString, std::optional<QString>> expectedOwnNames(const QList<Reported>& operations)
{
    QMap<QString, std::optional<QString>> expected;
    for (const Reported& done : operations) {
        if (done.name == u"Commun")
            continue;
        if (!expected.contains(done.name))
            expected.insert(done.name, std::nullopt);
        if (done.result != u"ok")
            continue;
        if (done.operation == u"save")
            expected[done.name] = done.value;
        else
            expected[done.name] = std::nullopt;
    }
    return expected;
}

// Starts the probe in the sandbox, under strace when `strace` holds its options.
void startProbe(QProcess& process, const Sandbox& sandbox, const QStringList& operation,
    const QStringList& strace = {})
{
    process.setWorkingDirectory(sandbox.path());
    // The marks come on the standard error.
    process.setReadChannel(QProcess::StandardError);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(environment);
    if (strace.isEmpty())
        process.start(QStringLiteral(DATAFILE_PROBE), operation);
    else
        process.start(QStringLiteral("strace"),
            strace + QStringList { QStringLiteral("--"), QStringLiteral(DATAFILE_PROBE) }
                + operation);
}

// Waits until the probe has begun its operation after its load.
bool begun(QProcess& process)
{
    QByteArray marks;
    while (!marks.contains("@@d")) {
        if (!process.waitForReadyRead(10000))
            return false;
        marks += process.readAllStandardError();
    }
    return true;
}

QString lastLine(QProcess& process)
{
    const QStringList lines
        = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return lines.value(lines.size() - 1);
}

// Starts a save of "Premier" that strace holds at its rename for that many microseconds: its
// temporary file written, the lock taken. Returns once the save has begun.
void holdSaveAtItsRename(QProcess& save, const Sandbox& sandbox, int microseconds)
{
    startProbe(save, sandbox, { "save", "Premier" },
        { "-f", "-qq", "-o", "/dev/null", "-e", "trace=rename", "-e",
            QStringLiteral("inject=rename:delay_enter=%1").arg(microseconds) });
    QVERIFY(begun(save));
}

QStringList temporaryFiles(const Sandbox& sandbox)
{
    return QDir(sandbox.path())
        .entryList({ QStringLiteral(".DatProf.pcv.*.tmp") }, QDir::Files | QDir::Hidden);
}

} // namespace

class TestFaultInjection : public QObject {
    Q_OBJECT
    int m_injected = 0;
    int m_oldWithMessage = 0;
    int m_newAnyway = 0;
    int m_newWithMessage = 0;
    int m_faults = 0;

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty(),
            "strace est nécessaire (paquet Debian strace)");
    }

    void cleanupTestCase()
    {
        qInfo("%d défaillances injectées : %d ont laissé l'ancien fichier avec le message, %d le "
              "nouveau fichier sans dommage, %d le nouveau fichier avec le message (dossier non "
              "vidé sur le disque) ; %d fichiers perdus, mélangés ou échecs tus",
            m_injected, m_oldWithMessage, m_newAnyway, m_newWithMessage, m_faults);
    }

    void everySystemCallFails_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QStringList>("operation");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<QString>("changed");
        for (const int records : { 1, 3, 100 }) {
            QTest::addRow("mise à jour, %d fiches", records)
                << records << QStringList { "save", "Personne 001", "excellent" } << false
                << kDataFile;
            // A hundredth record is the last the table takes.
            QTest::addRow("ajout, %d fiches", std::min(records, 99))
                << std::min(records, 99) << QStringList { "save", "Nouvelle", "excellent" } << false
                << kDataFile;
            if (records > 1)
                QTest::addRow("suppression d'une fiche parmi %d", records)
                    << records << QStringList { "delete", "Personne 002" } << false << kDataFile;
        }
        QTest::newRow("suppression de la dernière fiche")
            << 1 << QStringList { "delete", "Personne 001" } << false << kDataFile;
        QTest::newRow("mise à jour à travers un lien, 3 fiches")
            << 3 << QStringList { "save", "Personne 001", "excellent" } << true << kDataFile;
        QTest::newRow("suppression de la dernière fiche à travers un lien")
            << 1 << QStringList { "delete", "Personne 001" } << true << kDataFile;
        // The career file: "records" counts its names.
        QTest::newRow("carrière : mise à jour d'un nom parmi 3")
            << 3 << QStringList { "career-save", "Personne 001", "7" } << false << kCareerFile;
        QTest::newRow("carrière : premier enregistrement, sans fichier")
            << 0 << QStringList { "career-save", "Nouvelle", "7" } << false << kCareerFile;
        QTest::newRow("carrière : ajout à travers un lien")
            << 3 << QStringList { "career-save", "Nouvelle", "7" } << true << kCareerFile;
    }
    void everySystemCallFails()
    {
        // ctest runs the rows in shards side by side, "PARCOVAL_FAULT_SHARD=k/n": the k-th of
        // every n rows here.
        static int row = 0;
        if (!inThisShard(row++))
            QSKIP("rangée d'une autre part");
        QFETCH(int, records);
        QFETCH(QStringList, operation);
        QFETCH(bool, throughLink);
        QFETCH(QString, changed);
        const FileState old = changed == kDataFile ? FileState(recordsOf(records))
            : records == 0                         ? FileState()
                                                   : FileState(careersOf(records));

        const Sandbox clean(old, throughLink, changed);
        const Outcome success = runProbe(clean, operation);
        QCOMPARE(success.output, QStringLiteral("ok"));
        const FileState fresh = clean.state();
        QVERIFY(fresh != old);
        QCOMPARE(clean.strays(), QStringList {});
        QVERIFY(clean.linkKept());

        const Sandbox traced(old, throughLink, changed);
        const QString traceFile = traced.path()
            + QStringLiteral("/../trace-%1.txt").arg(QCoreApplication::applicationPid());
        QCOMPARE(runProbe(traced, operation, { "-f", "-qq", "-o", traceFile }).output,
            QStringLiteral("ok"));
        const QList<Call> calls = callsOfTheOperation(traceFile);
        QFile::remove(traceFile);
        QVERIFY2(calls.size() >= 3, "trace illisible");

        int injected = 0;
        int oldWithMessage = 0;
        int newFile = 0;
        for (const Call& call : calls) {
            for (const QString& error : kErrors) {
                const Sandbox sandbox(old, throughLink, changed);
                const Outcome outcome = runProbe(sandbox, operation,
                    { "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + call.name, "-e",
                        QStringLiteral("inject=%1:error=%2:when=%3")
                            .arg(call.name, error)
                            .arg(call.occurrence) });
                ++m_injected;
                ++injected;
                const FileState state = sandbox.state();
                const QString what = QStringLiteral("%1 n° %2 en %3 : ")
                                         .arg(call.name)
                                         .arg(call.occurrence)
                                         .arg(error);
                const bool reported = outcome.exitCode == 3 && !outcome.output.isEmpty();
                const bool toldUnconfirmed = reported && outcome.output.contains(kUnconfirmed);
                const bool retried = error == u"EINTR" && kRetried.contains(call.name);
                QString fault;
                if (!outcome.finished || outcome.exitCode < 0)
                    fault = QStringLiteral("arrêt anormal (%1)").arg(outcome.output);
                else if (state != old && state != fresh)
                    fault = QStringLiteral("fichier ni ancien ni nouveau");
                else if (state == old && !reported)
                    fault = QStringLiteral("ancien fichier sans message d'erreur");
                else if (retried && (state != fresh || reported))
                    fault = QStringLiteral("appel interrompu non repris");
                else if (!retried && call.rule == Rule::KeepOld && state != old)
                    fault = QStringLiteral("échec tu, le nouveau fichier n'est pas sûr");
                else if (!retried && call.rule == Rule::Report && !reported)
                    fault = QStringLiteral("échec tu, le dossier n'est pas sur le disque");
                else if (toldUnconfirmed && state != fresh)
                    fault = QStringLiteral("annoncé fait, mais l'ancien fichier reste");
                else if (reported && state == fresh && !toldUnconfirmed)
                    fault = QStringLiteral("fait, mais annoncé comme un échec : ") + outcome.output;
                else if (!sandbox.linkKept())
                    fault = QStringLiteral("le lien a été remplacé");
                else if (!sandbox.strays().isEmpty())
                    fault = QStringLiteral("fichier laissé : ") + sandbox.strays().join(u", ");
                if (!fault.isEmpty()) {
                    ++m_faults;
                    QFAIL(qPrintable(what + fault));
                }
                if (state == old)
                    ++m_oldWithMessage;
                else
                    reported ? ++m_newWithMessage : ++m_newAnyway;
                state == old ? ++oldWithMessage : ++newFile;
            }
        }
        qInfo("%s, %d appels système : %d défaillances injectées, %d ont laissé l'ancien "
              "fichier avec le message, %d le nouveau fichier ; aucun fichier perdu ni mélangé",
            QTest::currentDataTag(), int(calls.size()), injected, oldWithMessage, newFile);
    }

    // Two copies of the program save and delete in one file at once, as a teacher who started
    // it twice, or two colleagues on a shared folder, would: each keeps the table it loaded at
    // its start. What each was told is what the file holds at the end.
    void twoCopiesAtOnce()
    {
        constexpr int kTrials = 3;
        constexpr int kRounds = 48;
        int operations = 0;
        int done = 0;
        int busy = 0;
        int lost = 0;
        int writtenAnyway = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            const Sandbox sandbox(recordsOf(3));
            const FileState before = sandbox.state();
            QProcess copies[2];
            const QString prefixes[2] = { QStringLiteral("Alpha"), QStringLiteral("Bravo") };
            for (int copy = 0; copy < 2; ++copy)
                startProbe(
                    copies[copy], sandbox, { "many", prefixes[copy], QString::number(kRounds) });
            QList<Reported> told[2];
            for (int copy = 0; copy < 2; ++copy) {
                QVERIFY(copies[copy].waitForFinished(120000));
                QCOMPARE(copies[copy].exitCode(), 0);
                told[copy] = reportedOperations(copies[copy]);
            }
            const auto file = appraisalsByName(sandbox.state());
            QVERIFY2(file, "le fichier n'est pas une table entière");
            QStringList lastCommonValues;
            QStringList failedCommonValues;
            for (const QList<Reported>& operationsOfACopy : told) {
                QString lastCommon;
                for (const Reported& each : operationsOfACopy) {
                    ++operations;
                    if (each.result == u"ok" || each.result == u"absent") {
                        ++done;
                        if (each.name == u"Commun")
                            lastCommon = each.value;
                    } else {
                        QVERIFY2(each.result.contains(u"autre copie du programme"),
                            qPrintable(each.name + QStringLiteral(" : ") + each.result));
                        ++busy;
                        if (each.name == u"Commun")
                            failedCommonValues << each.value;
                    }
                }
                lastCommonValues << lastCommon;
                const auto expected = expectedOwnNames(operationsOfACopy);
                for (auto it = expected.begin(); it != expected.end(); ++it) {
                    const std::optional<QString> actual = file->contains(it.key())
                        ? std::optional(file->value(it.key()))
                        : std::nullopt;
                    if (it.value() && actual != it.value())
                        ++lost;
                    else if (!it.value() && actual)
                        ++writtenAnyway;
                }
            }
            if (failedCommonValues.contains(file->value(QStringLiteral("Commun"))))
                ++writtenAnyway;
            else if (!lastCommonValues.contains(file->value(QStringLiteral("Commun"))))
                ++lost;
            // The records neither copy touched are there as they were.
            const auto untouched = appraisalsByName(before);
            for (auto it = untouched->begin(); it != untouched->end(); ++it)
                QCOMPARE(file->value(it.key()), it.value());
            QCOMPARE(sandbox.strays(), QStringList {});
        }
        qInfo("%d opérations de deux copies à la fois sur un fichier (%d essais) : %d faites, %d "
              "refusées car le fichier était occupé ; %d annoncées faites puis perdues, %d "
              "annoncées refusées mais écrites",
            operations, kTrials, done, busy, lost, writtenAnyway);
        QCOMPARE(lost, 0);
        QCOMPARE(writtenAnyway, 0);
        QVERIFY(done > operations / 2);
    }

    // A save held at its rename, its temporary file written and the lock taken, while a second
    // copy saves: the second waits for the lock, takes nothing of the first's, and both land.
    void heldSavesWaitForEachOther()
    {
        const Sandbox sandbox(recordsOf(3));
        QProcess first;
        holdSaveAtItsRename(first, sandbox, 1500000);
        QTRY_COMPARE_WITH_TIMEOUT(temporaryFiles(sandbox).size(), 1, 5000);
        const QStringList held = temporaryFiles(sandbox);
        QProcess second;
        startProbe(second, sandbox, { "save", "Second" });
        QVERIFY(begun(second));
        QThread::msleep(300);
        // The second waits: the first's temporary file is still its own.
        QCOMPARE(temporaryFiles(sandbox), held);
        QVERIFY(first.waitForFinished(20000));
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(lastLine(first), QStringLiteral("ok"));
        QCOMPARE(lastLine(second), QStringLiteral("ok"));
        const auto file = appraisalsByName(sandbox.state());
        QVERIFY(file);
        QCOMPARE(file->keys(),
            (QStringList { "Personne 001", "Personne 002", "Personne 003", "Premier", "Second" }));
        QCOMPARE(sandbox.strays(), QStringList {});
    }

    // A copy that cannot have the lock in a few seconds says so, and changes nothing.
    void aCopyKeptWaitingChangesNothing_data()
    {
        QTest::addColumn<QStringList>("operation");
        QTest::newRow("enregistrement") << QStringList { "save", "Second" };
        QTest::newRow("suppression") << QStringList { "delete", "Personne 002" };
    }
    void aCopyKeptWaitingChangesNothing()
    {
        QFETCH(QStringList, operation);
        const Sandbox sandbox(recordsOf(3));
        QProcess first;
        holdSaveAtItsRename(first, sandbox, 6000000);
        QTRY_COMPARE_WITH_TIMEOUT(temporaryFiles(sandbox).size(), 1, 5000);
        const Outcome second = runProbe(sandbox, operation);
        QCOMPARE(second.exitCode, 3);
        QCOMPARE(second.output,
            QStringLiteral("0 Le fichier « DatProf.pcv » est en cours de modification par une "
                           "autre copie du programme : rien n'a été modifié. Réessayez dans un "
                           "instant."));
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(lastLine(first), QStringLiteral("ok"));
        const auto file = appraisalsByName(sandbox.state());
        QVERIFY(file);
        QCOMPARE(file->keys(),
            (QStringList { "Personne 001", "Personne 002", "Personne 003", "Premier" }));
    }

    // A first save, which found no file under the lock, never replaces one that appeared before
    // its file takes the name: a colleague's, which a network share's client had not shown yet,
    // or an older program's, which takes no lock. It reads that file and saves into it.
    void firstSaveKeepsAFileThatAppeared_data()
    {
        QTest::addColumn<QStringList>("operation");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("fiche") << QStringList { "save", "Premier" } << kDataFile
                               << QStringList { "Personne 001", "Personne 002", "Personne 003",
                                      "Premier" };
        QTest::newRow("carrière") << QStringList { "career-save", "Premier", "7" } << kCareerFile
                                  << QStringList { "Personne 001", "Personne 002", "Personne 003",
                                         "Premier" };
    }
    void firstSaveKeepsAFileThatAppeared()
    {
        QFETCH(QStringList, operation);
        QFETCH(QString, changed);
        QFETCH(QStringList, kept);
        const Sandbox sandbox(std::nullopt, false, changed);
        QProcess save;
        startProbe(save, sandbox, operation,
            { "-f", "-qq", "-o", "/dev/null", "-e", "trace=renameat2", "-e",
                "inject=renameat2:delay_enter=1500000" });
        QVERIFY(begun(save));
        const QString pending = u'.' + changed + QStringLiteral(".*.tmp");
        QTRY_COMPARE_WITH_TIMEOUT(
            QDir(sandbox.path()).entryList({ pending }, QDir::Files | QDir::Hidden).size(), 1,
            5000);
        // The colleague's file, in place before the held save gives its own the name.
        {
            QFile colleague(sandbox.path() + u'/' + changed);
            QVERIFY(colleague.open(QIODevice::NewOnly));
            const QByteArray bytes = changed == kDataFile ? recordsOf(3) : careersOf(3);
            QCOMPARE(colleague.write(bytes), bytes.size());
        }
        QVERIFY(save.waitForFinished(20000));
        QCOMPARE(lastLine(save), QStringLiteral("ok"));
        const FileState file = sandbox.state();
        QVERIFY(file);
        const QStringList names = changed == kDataFile ? appraisalsByName(file)->keys()
                                                       : ReadCareerFileText(*file).keys();
        QCOMPARE(names, kept);
        QCOMPARE(sandbox.strays(), QStringList {});
    }

    // The new content is on the disk before it takes the file's name (its temporary file's data
    // flushed, nothing written after), and once it has its name, or the last record's file is
    // gone, the folder is flushed: until then a power loss could bring the old file back, or
    // leave an empty one in its place. When only that last flush fails, the change is made, and
    // the message says so.
    void changesReachTheDiskInOrder_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QStringList>("operation");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("told");
        const QString unconfirmed
            = QStringLiteral(", mais le disque n'a pas confirmé l'écriture (Erreur E/S 1117) : "
                             "vérifiez-le avant d'éteindre l'ordinateur.");
        QTest::newRow("enregistrement")
            << 3 << QStringList { "save", "Nouvelle" } << kDataFile << "rename"
            << "0 La fiche est enregistrée" + unconfirmed;
        QTest::newRow("suppression d'une fiche parmi 3")
            << 3 << QStringList { "delete", "Personne 002" } << kDataFile << "rename"
            << "0 La fiche est supprimée" + unconfirmed;
        QTest::newRow("suppression de la dernière fiche")
            << 1 << QStringList { "delete", "Personne 001" } << kDataFile << "unlink"
            << "0 La fiche est supprimée" + unconfirmed;
        QTest::newRow("carrière") << 3 << QStringList { "career-save", "Personne 001", "7" }
                                  << kCareerFile << "rename"
                                  << "0 Les données de carrière sont enregistrées" + unconfirmed;
    }
    void changesReachTheDiskInOrder()
    {
        QFETCH(int, records);
        QFETCH(QStringList, operation);
        QFETCH(QString, changed);
        QFETCH(QString, change);
        QFETCH(QString, told);
        const FileState old = changed == kDataFile ? recordsOf(records) : careersOf(records);
        const Sandbox traced(old, false, changed);
        const QString traceFile = traced.path()
            + QStringLiteral("/../trace-ordre-%1.txt").arg(QCoreApplication::applicationPid());
        QCOMPARE(runProbe(traced, operation, { "-f", "-qq", "-o", traceFile }).output,
            QStringLiteral("ok"));
        const auto calls = tracedCalls(traceFile);
        QFile::remove(traceFile);
        static const QRegularExpression result(QStringLiteral("\\) = (\\d+)$"));
        const QRegularExpression temporary(
            QStringLiteral("\"\\.%1\\.\\w{6}\\.tmp\"").arg(QRegularExpression::escape(changed)));
        const QString target = u'"' + changed + u'"';
        QString temporaryFile;
        bool temporaryFlushed = false;
        bool done = false;
        QString folder;
        bool folderFlushed = false;
        for (const auto& [name, occurrence, arguments] : calls) {
            const QString returned = result.match(arguments).captured(1);
            const bool succeeded = arguments.endsWith(u"= 0");
            if (name == u"openat" && temporary.match(arguments).hasMatch())
                temporaryFile = returned;
            else if (!temporaryFile.isEmpty() && arguments.startsWith(temporaryFile + u',')
                && name == u"write")
                QVERIFY2(!temporaryFlushed, "écrit après avoir été mis sur le disque");
            else if (name == u"fdatasync" && arguments.startsWith(temporaryFile + u')')
                && succeeded)
                temporaryFlushed = !temporaryFile.isEmpty();
            else if (name.startsWith(change) && arguments.contains(target) && succeeded) {
                QVERIFY2(change != u"rename" || temporaryFlushed,
                    "le nouveau fichier prend son nom avant d'être sur le disque");
                done = true;
            } else if (done && name == u"openat" && arguments.contains(u"O_DIRECTORY"))
                folder = returned;
            else if (done && !folder.isEmpty() && name == u"fsync"
                && arguments.startsWith(folder + u')') && succeeded)
                folderFlushed = true;
        }
        QVERIFY2(done, "le fichier n'a pas changé");
        QVERIFY2(folderFlushed, "le dossier n'est pas vidé sur le disque après le changement");

        // When that flush fails, the change is made and the message says so.
        const Sandbox failing(old, false, changed);
        const Outcome outcome = runProbe(failing, operation,
            { "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync", "-e",
                "inject=fsync:error=EIO" });
        QCOMPARE(outcome.exitCode, 3);
        QCOMPARE(outcome.output, told);
        QCOMPARE(failing.state(), traced.state());
    }

    // Each rewrite writes a temporary file of its own: with one fixed name, a copy whose lock
    // was taken away (a folder on a server that restarted) would write into another's.
    void temporaryNamesDiffer()
    {
        const Sandbox traced(recordsOf(3));
        const QString traceFile = traced.path()
            + QStringLiteral("/../trace-noms-%1.txt").arg(QCoreApplication::applicationPid());
        QCOMPARE(runProbe(traced, { "many", "Nom", "4" }, { "-f", "-qq", "-o", traceFile }).output,
            QStringLiteral("ok"));
        const auto calls = tracedCalls(traceFile);
        QFile::remove(traceFile);
        static const QRegularExpression temporary(
            QStringLiteral("\"(\\.DatProf\\.pcv\\.\\w{6}\\.tmp)\".*O_CREAT"));
        QStringList names;
        for (const auto& [name, occurrence, arguments] : calls)
            if (name == u"openat" && temporary.match(arguments).hasMatch())
                names << temporary.match(arguments).captured(1);
        // Four saves, a delete and a save of "Commun": six rewrites.
        QCOMPARE(names.size(), 6);
        names.removeDuplicates();
        QCOMPARE(names.size(), 6);
    }

    // Killed at any moment, a save leaves the old file or a new one, never a mixture; what it
    // left beside the file goes at the next save.
    void killedSaves_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("name");
        QTest::newRow("mise à jour, 3 fiches") << 3 << "Personne 002";
        QTest::newRow("ajout de la centième fiche") << 99 << "Nouvelle";
    }
    void killedSaves()
    {
        QFETCH(int, records);
        QFETCH(QString, name);
        const FileState old = recordsOf(records);
        QList<FileState> valid { old };
        for (const char* appraisal : { "A", "B" }) {
            const Sandbox sandbox(old);
            QCOMPARE(runProbe(sandbox, { "save", name, appraisal }).output, QStringLiteral("ok"));
            valid << sandbox.state();
        }
        std::mt19937 random(20261211);
        std::uniform_int_distribution<int> microseconds(0, 4000);
        int kills = 0;
        int leftBehind = 0;
        QElapsedTimer budget;
        budget.start();
        while (kills < 150 && budget.elapsed() < 30000) {
            const Sandbox sandbox(old);
            QProcess process;
            process.setWorkingDirectory(sandbox.path());
            process.setReadChannel(QProcess::StandardError);
            process.start(QStringLiteral(DATAFILE_PROBE), { "repeat-save", name });
            // The saves start once the mark is out; the kill falls somewhere among them.
            QByteArray marks;
            while (!marks.contains("@@d")) {
                QVERIFY2(process.waitForReadyRead(10000), "la sonde ne commence pas");
                marks += process.readAll();
            }
            QThread::usleep(unsigned(microseconds(random)));
            ::kill(pid_t(process.processId()), SIGKILL);
            process.waitForFinished();
            ++kills;
            const FileState state = sandbox.state();
            QVERIFY2(valid.contains(state),
                qPrintable(QStringLiteral("après %1 arrêts : fichier mélangé").arg(kills)));
            if (!sandbox.strays().isEmpty()) {
                ++leftBehind;
                QCOMPARE(runProbe(sandbox, { "save", name, "A" }).output, QStringLiteral("ok"));
                QCOMPARE(sandbox.strays(), QStringList {});
                QCOMPARE(sandbox.state(), valid[1]);
            }
        }
        QVERIFY(kills >= 50);
        qInfo("%d arrêts brutaux pendant des enregistrements : aucun fichier perdu ni mélangé ; "
              "%d fichiers provisoires laissés, tous retirés par l'enregistrement suivant",
            kills, leftBehind);
    }
};

QTEST_GUILESS_MAIN(TestFaultInjection)
#include "tst_faultinjection.moc"
