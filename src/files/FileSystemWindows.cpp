// Windows' file calls behind FileSystem.h, and Windows' error words: every word of this system
// stays in this one file, as every word of Linux's stays in FileSystemPosix.cpp.
#include "FileSystem.h"

#include "AccessError.h"
#include "FileCallFaults.h"

#include <QDir>

#include <chrono>
#include <optional>
#include <thread>
#include <windows.h>

namespace {

// A file another program holds (an antivirus scanning it, a backup, an editor) is usually let go
// within moments: each call such a program refuses is tried again for that long.
constexpr std::chrono::milliseconds kInUsePatience { 2000 };
constexpr std::chrono::milliseconds kRetryEvery { 50 };

// While a copy replaces a file, the old file is moved away before the new one takes its name:
// for that instant the name leads nowhere. A name is looked at again for this long before it is
// taken as a file yet to be made.
constexpr std::chrono::milliseconds kReplacedPatience { 200 };
constexpr std::chrono::milliseconds kReplacedRetryEvery { 5 };

// Full paths from this length on are given in their long form, "\\?\C:\..." or "\\?\UNC\...",
// that takes them past Windows' old 260-character limit (248 for a folder).
constexpr std::size_t kLongPath = MAX_PATH - 12;

// What ReplaceFileW answers when it could not put the new file in place, the old one untouched.
constexpr DWORD kUnableToRemoveReplaced = 1175;

// Windows' ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers leave out.
constexpr DWORD kDiskQuotaExceeded = 1295;

std::optional<AccessCode> tableCodeOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
        return AccessCode::FileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY:
    case ERROR_CANT_RESOLVE_FILENAME:
        return AccessCode::PathNotFound;
    case ERROR_TOO_MANY_OPEN_FILES:
        return AccessCode::TooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return AccessCode::AccessDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case kDiskQuotaExceeded:
        return AccessCode::DiskFull;
    case ERROR_IO_DEVICE:
    case ERROR_CRC:
    case ERROR_NOT_READY:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NETNAME_DELETED:
        return AccessCode::DeviceError;
    default:
        return std::nullopt;
    }
}

AccessError accessErrorOf(DWORD error)
{
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION
        || error == ERROR_USER_MAPPED_FILE || error == kUnableToRemoveReplaced)
        return AccessError::InUse();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
        return AccessError::Appeared();
    if (const auto code = tableCodeOf(error))
        return AccessError(*code);
    return AccessError::Unlisted(int(error));
}

[[noreturn]] void throwLastError() { throw accessErrorOf(::GetLastError()); }

bool isMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// What a call's failure may mean when another program holds the file: a rename or a removal is
// also refused as "access denied" while another program has the file open, and ReplaceFileW
// says that it could not remove the file replaced.
enum class HeldSays { SharingViolation, AccessDeniedToo };

// Whether another program's hold on the file may explain the failure, and go by.
bool mayBeHeld(DWORD error, HeldSays says)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION
        || (says == HeldSays::AccessDeniedToo
            && (error == ERROR_ACCESS_DENIED || error == kUnableToRemoveReplaced));
}

// Makes the call until it succeeds, fails for another reason, or the other program has held the
// file for too long.
template <typename Call> bool whileHeld(HeldSays says, Call call)
{
    const auto giveUp = std::chrono::steady_clock::now() + kInUsePatience;
    for (;;) {
        if (call())
            return true;
        const DWORD error = ::GetLastError();
        if (!mayBeHeld(error, says) || std::chrono::steady_clock::now() >= giveUp) {
            ::SetLastError(error);
            return false;
        }
        std::this_thread::sleep_for(kRetryEvery);
    }
}

// The path as the system makes it whole, from the current folder; empty if it cannot.
std::wstring fullPathOf(const std::wstring& given)
{
    const DWORD size = ::GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return {};
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(given.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return {};
    full.resize(length);
    return full;
}

// How a short path is given: as it is, so that a device name (CON) stays one, or whole, for the
// calls that take no other (Wine's ReplaceFileW fails on a relative one).
enum class ShortPath { AsGiven, Whole };

// The limit holds for the whole path the system makes, not for the one given: a short name in a
// deep current folder crosses it.
std::wstring widePath(const QByteArray& path, ShortPath form = ShortPath::AsGiven)
{
    const std::wstring given = QString::fromUtf8(path).toStdWString();
    if (given.starts_with(L"\\\\?\\"))
        return given;
    const std::wstring full = fullPathOf(given);
    if (full.empty())
        return given;
    if (full.size() < kLongPath)
        return form == ShortPath::Whole ? full : given;
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

HANDLE handleOf(FileHandle file) { return reinterpret_cast<HANDLE>(file); }
FileHandle fileOf(HANDLE handle) { return reinterpret_cast<FileHandle>(handle); }

// Whoever opens a file here lets others read, write, rename and remove it: the lock companion,
// not the sharing of files, keeps two copies of the program apart, and a rewrite must be able to
// replace the file it has just read. The companion alone cannot be removed while it is open: a
// third copy could otherwise make and lock a new one while the second still holds the old.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kShareCompanion = FILE_SHARE_READ | FILE_SHARE_WRITE;

HANDLE createFile(const QByteArray& path, DWORD access, DWORD disposition, DWORD attributes,
    DWORD sharing = kShareAll)
{
    const std::wstring name = widePath(path);
    HANDLE handle = INVALID_HANDLE_VALUE;
    whileHeld(HeldSays::SharingViolation, [&] {
        if (const std::optional<DWORD> fault = InjectedFault("CreateFileW")) {
            ::SetLastError(*fault);
            return false;
        }
        handle = ::CreateFileW(
            name.c_str(), access, sharing, nullptr, disposition, attributes, nullptr);
        return handle != INVALID_HANDLE_VALUE;
    });
    return handle;
}

// The attributes of an existing name; none when there is no such name.
std::optional<DWORD> attributesOf(const QByteArray& path)
{
    const std::wstring name = widePath(path);
    if (const std::optional<DWORD> fault = InjectedFault("GetFileAttributesW")) {
        ::SetLastError(*fault);
        throwLastError();
    }
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return attributes;
    if (isMissing(::GetLastError()))
        return std::nullopt;
    throwLastError();
}

// A regular file: no folder, no device. A reparse point may be one (a file kept in OneDrive is).
bool isRegular(DWORD attributes)
{
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

FileMode modeOf(DWORD attributes) { return attributes & FILE_ATTRIBUTE_READONLY ? 0444 : 0666; }

// Fails the named call with an injected fault, for the tests, or makes it.
template <typename Call> bool call(const char* name, Call made)
{
    if (const std::optional<DWORD> fault = InjectedFault(name)) {
        ::SetLastError(*fault);
        return false;
    }
    return made();
}

} // namespace

QByteArray PathBytes(const QString& path) { return path.toUtf8(); }

QString PathText(const QByteArray& path) { return QString::fromUtf8(path); }

qsizetype LastSeparatorOf(const QByteArray& path)
{
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}

namespace {

std::optional<FileHandle> createNew(const QByteArray& path, DWORD attributes, DWORD sharing)
{
    const HANDLE handle
        = createFile(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW, attributes, sharing);
    if (handle != INVALID_HANDLE_VALUE)
        return fileOf(handle);
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
        return std::nullopt;
    throwLastError();
}

} // namespace

std::optional<FileHandle> CreateNewFile(const QByteArray& path)
{
    return createNew(path, FILE_ATTRIBUTE_NORMAL, kShareAll);
}

std::optional<FileHandle> CreateLockCompanion(const QByteArray& path)
{
    return createNew(path, FILE_ATTRIBUTE_HIDDEN, kShareCompanion);
}

std::optional<FileHandle> OpenLockCompanion(const QByteArray& path)
{
    const HANDLE handle = createFile(
        path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, kShareCompanion);
    if (handle != INVALID_HANDLE_VALUE)
        return fileOf(handle);
    if (::GetLastError() == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    throwLastError();
}

std::optional<OpenedFile> OpenExistingRegularFile(const QByteArray& path)
{
    // Looked at before it is opened: a device name (CON, COM1) must not be opened at all.
    const std::optional<DWORD> attributes = attributesOf(path);
    if (!attributes)
        return std::nullopt;
    if (!isRegular(*attributes))
        throw AccessError(AccessCode::AccessDenied);
    const HANDLE handle = createFile(path, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE)
        throwLastError();
    LARGE_INTEGER size {};
    const bool isDisk = ::GetFileType(handle) == FILE_TYPE_DISK;
    if (!isDisk || !call("GetFileSizeEx", [&] { return ::GetFileSizeEx(handle, &size) != 0; })) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(handle);
        if (!isDisk)
            throw AccessError(AccessCode::AccessDenied);
        throw accessErrorOf(error);
    }
    return OpenedFile { fileOf(handle), size.QuadPart };
}

qint64 ReadSome(FileHandle file, char* data, qsizetype size)
{
    DWORD got = 0;
    const DWORD wanted = DWORD(std::min<qsizetype>(size, 1 << 30));
    if (!call("ReadFile",
            [&] { return ::ReadFile(handleOf(file), data, wanted, &got, nullptr) != 0; }))
        throwLastError();
    return got;
}

void WriteAll(FileHandle file, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD wanted = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 30));
        if (!call("WriteFile", [&] {
                return ::WriteFile(
                           handleOf(file), bytes.constData() + done, wanted, &written, nullptr)
                    != 0;
            }))
            throwLastError();
        if (written == 0)
            throw AccessError(AccessCode::DiskFull);
        done += written;
    }
}

void SyncData(FileHandle file)
{
    if (!call("FlushFileBuffers", [&] { return ::FlushFileBuffers(handleOf(file)) != 0; }))
        throwLastError();
}

// A new file takes its folder's permissions, as Windows gives them to anything made there: the
// colleagues who may change the folder may change it. Only the read-only attribute is set here.
void SetMode(FileHandle file, FileMode mode)
{
    FILE_BASIC_INFO basic {};
    if (!call("GetFileInformationByHandleEx", [&] {
            return ::GetFileInformationByHandleEx(
                       handleOf(file), FileBasicInfo, &basic, sizeof basic)
                != 0;
        }))
        throwLastError();
    const bool readOnly = (mode & 0222) == 0;
    if (bool(basic.FileAttributes & FILE_ATTRIBUTE_READONLY) == readOnly)
        return;
    basic.FileAttributes = readOnly ? basic.FileAttributes | FILE_ATTRIBUTE_READONLY
                                    : basic.FileAttributes & ~DWORD(FILE_ATTRIBUTE_READONLY);
    if (basic.FileAttributes == 0)
        basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    if (!call("SetFileInformationByHandle", [&] {
            return ::SetFileInformationByHandle(handleOf(file), FileBasicInfo, &basic, sizeof basic)
                != 0;
        }))
        throwLastError();
}

// Windows has no umask: a companion takes its folder's permissions, as the data file did.
void WidenOwnMode(FileHandle, FileMode) { }

bool TryLockWhole(FileHandle file)
{
    OVERLAPPED whole {};
    if (call("LockFileEx", [&] {
            return ::LockFileEx(handleOf(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY,
                       0, MAXDWORD, MAXDWORD, &whole)
                != 0;
        }))
        return true;
    const DWORD error = ::GetLastError();
    if (error == ERROR_LOCK_VIOLATION)
        return false;
    throwLastError();
}

void UnlockWhole(FileHandle file) noexcept
{
    // Closing the handle would unlock it too, but only once Windows gets to it: "depending on
    // available system resources".
    OVERLAPPED whole {};
    call("UnlockFileEx",
        [&] { return ::UnlockFileEx(handleOf(file), 0, MAXDWORD, MAXDWORD, &whole) != 0; });
}

void CloseChecked(FileHandle file)
{
    // The handle is gone whatever CloseHandle answers: an injected failure closes it too.
    const bool closed = ::CloseHandle(handleOf(file)) != 0;
    if (!closed || !call("CloseHandle", [] { return true; }))
        throwLastError();
}

void CloseQuietly(FileHandle file) noexcept { ::CloseHandle(handleOf(file)); }

// What Windows promises of a change of names: NTFS journals it, so that after a power loss the
// folder holds the old name or the new one, never a damaged entry; MoveFileExW with
// MOVEFILE_WRITE_THROUGH returns once the move is on the disk. ReplaceFileW takes no such
// promise (its REPLACEFILE_WRITE_THROUGH is documented as not supported), nor does DeleteFileW,
// and Windows gives no call that flushes a folder's entries: what can be flushed, the new
// content, is on the disk before its name changes, and the name follows when Windows writes its
// journal, within seconds.
void SyncFolder(const QByteArray&) { }

namespace {

bool moveFile(const std::wstring& source, const std::wstring& target, DWORD flags)
{
    return whileHeld(HeldSays::AccessDeniedToo, [&] {
        return call("MoveFileExW", [&] {
            return ::MoveFileExW(source.c_str(), target.c_str(), flags | MOVEFILE_WRITE_THROUGH)
                != 0;
        });
    });
}

} // namespace

// ReplaceFileW, not a rename: the file keeps what a colleague or an administrator gave it (its
// permissions, owner, attributes, creation time and streams), where a new file renamed over it
// would take its folder's and make the saver its owner. Merging them may fail on a share that
// does not keep them: the content matters more, and is saved all the same.
void ReplaceName(const QByteArray& from, const QByteArray& to)
{
    const std::wstring source = widePath(from, ShortPath::Whole);
    const std::wstring target = widePath(to, ShortPath::Whole);
    if (whileHeld(HeldSays::AccessDeniedToo, [&] {
            return call("ReplaceFileW", [&] {
                return ::ReplaceFileW(target.c_str(), source.c_str(), nullptr,
                           REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                    != 0;
            });
        }))
        return;
    const DWORD error = ::GetLastError();
    // Removed by someone else since it was looked at: nothing is left to replace.
    if (error == ERROR_FILE_NOT_FOUND && moveFile(source, target, 0))
        return;
    // A name it cannot take, though the file was made under it: Wine's ReplaceFileW moves the
    // old file aside through a name of at most 260 characters. The rename replaces it as well.
    if ((error == ERROR_INVALID_NAME || error == ERROR_DIRECTORY)
        && moveFile(source, target, MOVEFILE_REPLACE_EXISTING))
        return;
    ::SetLastError(error);
    throwLastError();
}

bool PlaceNewName(const QByteArray& from, const QByteArray& to)
{
    if (moveFile(widePath(from), widePath(to), 0))
        return true;
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return false;
    throwLastError();
}

bool RemoveName(const QByteArray& path)
{
    const std::wstring name = widePath(path);
    if (whileHeld(HeldSays::AccessDeniedToo,
            [&] { return call("DeleteFileW", [&] { return ::DeleteFileW(name.c_str()) != 0; }); }))
        return true;
    if (isMissing(::GetLastError()))
        return false;
    throwLastError();
}

QByteArrayList FolderEntries(const QByteArray& folder)
{
    QByteArrayList names;
    WIN32_FIND_DATAW entry {};
    const HANDLE search = ::FindFirstFileW(widePath(folder + "/*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const QByteArray name = QString::fromWCharArray(entry.cFileName).toUtf8();
        if (name != "." && name != "..")
            names.append(name);
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
    return names;
}

namespace {

// The path without its long form's prefix: "\\?\C:\..." is "C:\...", "\\?\UNC\server\..." is
// "\\server\...". widePath gives the prefix back where the path needs it.
std::wstring withoutLongPrefix(const std::wstring& path)
{
    if (path.starts_with(L"\\\\?\\UNC\\"))
        return L"\\\\" + path.substr(8);
    if (path.starts_with(L"\\\\?\\"))
        return path.substr(4);
    return path;
}

// The path of the file a handle has open, every link followed.
std::optional<std::wstring> finalPathOf(HANDLE handle)
{
    constexpr DWORD kFlags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    const DWORD size = ::GetFinalPathNameByHandleW(handle, nullptr, 0, kFlags);
    if (size == 0)
        return std::nullopt;
    std::wstring path(size, L'\0');
    const DWORD length = ::GetFinalPathNameByHandleW(handle, path.data(), size, kFlags);
    if (length == 0 || length >= size)
        return std::nullopt;
    path.resize(length);
    return withoutLongPrefix(path);
}

// The file a name leads to, open to no access; invalid, with the system's error, if none.
// Opened through a link while another copy replaces its file, the name says "no file", as if
// there were none (Wine even hides the link itself), so a missing file is looked for again for
// a moment: taken as missing, a save through the link would lock a companion of its own beside
// the link, and replace the link with a file while another copy writes the file it led to.
HANDLE openFollowingLinks(const std::wstring& given)
{
    const auto giveUp = std::chrono::steady_clock::now() + kReplacedPatience;
    for (;;) {
        HANDLE handle = INVALID_HANDLE_VALUE;
        whileHeld(HeldSays::SharingViolation, [&] {
            handle = ::CreateFileW(given.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
            return handle != INVALID_HANDLE_VALUE;
        });
        const DWORD error = ::GetLastError();
        if (handle != INVALID_HANDLE_VALUE || !isMissing(error)
            || std::chrono::steady_clock::now() >= giveUp) {
            ::SetLastError(error);
            return handle;
        }
        std::this_thread::sleep_for(kReplacedRetryEvery);
    }
}

} // namespace

// The file opened is the one the links lead to; its path is asked of the handle. A name that
// leads to no file is taken as it is: a link to a file that does not exist is replaced by the
// file saved.
QByteArray FinalPath(const QByteArray& name)
{
    const std::wstring given = widePath(name);
    const HANDLE handle = openFollowingLinks(given);
    if (handle == INVALID_HANDLE_VALUE) {
        if (isMissing(::GetLastError()))
            return name;
        throwLastError();
    }
    const std::optional<std::wstring> final = finalPathOf(handle);
    ::CloseHandle(handle);
    // Some network file systems cannot name the file a handle has open: the name is taken as
    // it is, as where links are not followed.
    if (!final)
        return name;
    // The name itself when it is no link: a message quotes it as the user knows it.
    if (::CompareStringOrdinal(
            final->c_str(), -1, withoutLongPrefix(fullPathOf(given)).c_str(), -1, TRUE)
        == CSTR_EQUAL)
        return name;
    return QString::fromStdWString(*final).toUtf8();
}

std::optional<FileMode> ExistingPermissions(const QByteArray& path)
{
    const std::optional<DWORD> attributes = attributesOf(path);
    return attributes ? std::optional(modeOf(*attributes)) : std::nullopt;
}

std::optional<FileMode> ReplaceableMode(const QByteArray& target)
{
    const std::optional<DWORD> attributes = attributesOf(target);
    if (!attributes)
        return std::nullopt;
    if (!isRegular(*attributes) || (*attributes & FILE_ATTRIBUTE_READONLY))
        throw AccessError(AccessCode::AccessDenied);
    const HANDLE probe = createFile(target, GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (probe == INVALID_HANDLE_VALUE)
        throwLastError();
    ::CloseHandle(probe);
    return modeOf(*attributes);
}

bool MayChange(const QByteArray& path)
{
    const std::optional<DWORD> attributes = attributesOf(path);
    return !attributes || !(*attributes & FILE_ATTRIBUTE_READONLY);
}
