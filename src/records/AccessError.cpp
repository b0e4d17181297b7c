#include "AccessError.h"

#include <cerrno>
#include <optional>

AccessError::AccessError(int code)
    : ParcovalError(AccessMessage(code))
    , m_code(code)
{
}

QString AccessMessage(int code)
{
    switch (code) {
    case int(AccessCode::FileNotFound):
        return QStringLiteral("Fichier introuvable");
    case int(AccessCode::PathNotFound):
        return QStringLiteral("Nom de fichier incorrect");
    case int(AccessCode::TooManyOpenFiles):
        return QStringLiteral("Trop de fichiers ouverts");
    case int(AccessCode::AccessDenied):
        return QStringLiteral("Accès au fichier refusé");
    case int(AccessCode::ReadPastEnd):
        return QStringLiteral("Lecture au-delà de la fin de fichier");
    case int(AccessCode::DiskFull):
        return QStringLiteral("Disque plein");
    case int(AccessCode::InvalidNumericInput):
        return QStringLiteral("Saisie numérique incorrecte");
    default:
        return QStringLiteral("Erreur E/S %1").arg(code);
    }
}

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
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return AccessCode::DiskFull;
    case EIO:
        return AccessCode::DeviceError;
    default:
        return std::nullopt;
    }
}

} // namespace

AccessError AccessError::OfErrno(int error)
{
    if (const auto code = TableCodeOfErrno(error))
        return AccessError(*code);
    return Unlisted(error);
}

AccessError AccessError::InUse()
{
    return AccessError(32, QStringLiteral("Le fichier est utilisé par un autre programme"));
}

AccessError AccessError::Unlisted(int number)
{
    return AccessError(number, QStringLiteral("Erreur E/S %1").arg(number));
}

int AccessCodeOfErrno(int error)
{
    const auto code = TableCodeOfErrno(error);
    return code ? int(*code) : error;
}
