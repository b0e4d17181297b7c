/*
 * Translates errno values into access errors. TableCodeOfErrno gathers related errno values under
 * one table code, and AccessErrorOfErrno either builds from that code or falls back to Unlisted
 * with the raw number.
 */
#include "ErrnoErrors.h"

#include <cerrno>
#include <optional>

namespace {

// The code of the table that an errno value stands for, if any.
std::optional<AccessCode> TableCodeOfErrno(int error)
{
    switch (error) {
    case ENOENT:
        return AccessCode::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return AccessCode::PathNotFound;
    case EMFILE:
    case ENFILE:
        return AccessCode::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return AccessCode::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return AccessCode::DiskFull;
    // DeviceError has no message case, so EIO shows as "Erreur E/S 1117".
    case EIO:
        return AccessCode::DeviceError;
    default:
        return std::nullopt;
    }
}

} // namespace

AccessError AccessErrorOfErrno(int error)
{
    if (const auto code = TableCodeOfErrno(error))
        return AccessError(*code);
    return AccessError::Unlisted(error);
}
