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

// Paths from this length on are given in their long form, "\\?\C:\..." or "\\?\UNC\...", that
// takes them past Windows' old 260-character limit.
constexpr qsizetype kLongPath = MAX_PATH - 12;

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
        || error == ERROR_USER_MAPPED_FILE)
        return AccessError::InUse();
    if (const auto code = tableCodeOf(error))
        return AccessError(*code);
    return AccessError::Unlisted(int(error));
}

[[noreturn]] void throwLastError() { throw accessErrorOf(::GetLastError()); }

bool isMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Whether another program's hold on the file may explain the failure, and go by.
bool mayBeHeld(DWORD error, bool accessDeniedToo)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION
        || (accessDeniedToo && error == ERROR_ACCESS_DENIED);
}

// Makes the call until it succeeds, fails for another reason, or the other program has held the
// file for too long. A rename or a removal is also refused as "access denied" while another
// program has the file open.
template <typename Call> bool whileHeld(bool accessDeniedToo, Call call)
{
    const auto giveUp = std::chrono::steady_clock::now() + kInUsePatience;
    for (;;) {
        if (call())
            return true;
        const DWORD error = ::GetLastError();
        if (!mayBeHeld(error, accessDeniedToo) || std::chrono::steady_clock::now() >= giveUp) {
            ::SetLastError(error);
            return false;
        }
        std::this_thread::sleep_for(kRetryEvery);
    }
}

std::wstring widePath(const QByteArray& path)
{
    const std::wstring given = QString::fromUtf8(path).toStdWString();
    if (given.size() < std::size_t(kLongPath) || given.starts_with(L"\\\\?\\"))
        return given;
    const DWORD size = ::GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(given.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return given;
    full.resize(length);
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

HANDLE handleOf(FileHandle file) { return reinterpret_cast<HANDLE>(file); }
FileHandle fileOf(HANDLE handle) { return reinterpret_cast<FileHandle>(handle); }

// Whoever opens a file here lets others read, write, rename and remove it: the lock companion,
// not the sharing of files, keeps two copies of the program apart, and a rewrite must be able to
// rename over the file it has just read.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE createFile(
    const QByteArray& path, DWORD access, DWORD disposition, DWORD attributes, bool accessDeniedToo)
{
    const std::wstring name = widePath(path);
    HANDLE handle = INVALID_HANDLE_VALUE;
    whileHeld(accessDeniedToo, [&] {
        if (const std::optional<DWORD> fault = InjectedFault("CreateFileW")) {
            ::SetLastError(*fault);
            return false;
        }
        handle = ::CreateFileW(
            name.c_str(), access, kShareAll, nullptr, disposition, attributes, nullptr);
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

std::optional<FileHandle> CreateNewFile(const QByteArray& path, bool hidden)
{
    const HANDLE handle = createFile(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW,
        hidden ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_NORMAL, false);
    if (handle != INVALID_HANDLE_VALUE)
        return fileOf(handle);
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
        return std::nullopt;
    throwLastError();
}

std::optional<FileHandle> OpenForChange(const QByteArray& path)
{
    const HANDLE handle = createFile(
        path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, false);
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
    const HANDLE handle
        = createFile(path, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, false);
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

void CloseChecked(FileHandle file)
{
    // The handle is gone whatever CloseHandle answers: an injected failure closes it too.
    const bool closed = ::CloseHandle(handleOf(file)) != 0;
    if (!closed || !call("CloseHandle", [] { return true; }))
        throwLastError();
}

void CloseQuietly(FileHandle file) noexcept { ::CloseHandle(handleOf(file)); }

// A rename with MOVEFILE_WRITE_THROUGH and a removal are on the disk when they return: the
// folder has nothing left to flush.
void SyncFolder(const QByteArray&) { }

void ReplaceName(const QByteArray& from, const QByteArray& to)
{
    const std::wstring source = widePath(from);
    const std::wstring target = widePath(to);
    if (!whileHeld(true, [&] {
            return call("MoveFileExW", [&] {
                return ::MoveFileExW(source.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                    != 0;
            });
        }))
        throwLastError();
}

bool RemoveName(const QByteArray& path)
{
    const std::wstring name = widePath(path);
    if (whileHeld(true,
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

// Links are rare on Windows and its calls follow them: the name is the file.
QByteArray FinalPath(const QByteArray& name) { return name; }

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
    const HANDLE probe
        = createFile(target, GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, false);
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
