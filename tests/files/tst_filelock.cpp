// The lock that keeps two copies of the program apart, within one process too: the lock belongs
// to the open companion, not to the process, so that two windows or threads of one copy, and a
// test, exclude each other as two copies do.
#include "files/FileLock.h"
#include "support/WorkingDirectory.h"

#include <QtTest>

namespace {

constexpr char kTarget[] = "DatProf.pcv";
constexpr std::chrono::milliseconds kBriefly { 100 };

} // namespace

class TestFileLock : public QObject {
    Q_OBJECT

private slots:
    // A second lock of the same process waits, and gives up as busy; the first, once released,
    // leaves the companion free at once, as many times as it is taken.
    void twoLocksOfOneProcessExcludeEachOther()
    {
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        for (int round = 0; round < 3; ++round) {
            std::optional<FileLock> first;
            first.emplace(kTarget, std::nullopt, kBriefly);
            QVERIFY_THROWS_EXCEPTION(FileBusyError, FileLock(kTarget, std::nullopt, kBriefly));
            first.reset();
            const FileLock again(kTarget, std::nullopt, kBriefly);
        }
    }

    // Two open descriptions of one companion: the lock of one excludes the other's.
    void twoOpenCompanionsExcludeEachOther()
    {
        const WorkingDirectory directory;
        QVERIFY(directory.isValid());
        const QByteArray companion = LockPathFor(kTarget);
        const std::optional<FileHandle> first = CreateLockCompanion(companion);
        QVERIFY(first);
        const std::optional<FileHandle> second = OpenLockCompanion(companion);
        QVERIFY(second);
        QVERIFY(TryLockWhole(*first));
        QVERIFY(!TryLockWhole(*second));
        UnlockWhole(*first);
        QVERIFY(TryLockWhole(*second));
        QVERIFY(!TryLockWhole(*first));
        CloseQuietly(*first);
        CloseQuietly(*second);
    }
};

QTEST_GUILESS_MAIN(TestFileLock)
#include "tst_filelock.moc"
