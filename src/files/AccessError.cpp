/*
 * Builds access errors with their French messages. A code alone takes AccessMessage's text, while
 * InUse, Unlisted and Appeared hand the private constructor their own, so the code they keep never
 * selects the table's message.
 */
#include "AccessError.h"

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
    // Any code without a case, FileNotOpen and DeviceError included, reads as its number: 1117
    // gives "Erreur E/S 1117".
    default:
        return QStringLiteral("Erreur E/S %1").arg(code);
    }
}

AccessError AccessError::InUse()
{
    return AccessError(32, QStringLiteral("Le fichier est utilisé par un autre programme"));
}

AccessError AccessError::Unlisted(int number)
{
    // Skips the switch, so a number equal to a listed code, such as 4, still reads "Erreur E/S 4".
    return AccessError(number, QStringLiteral("Erreur E/S %1").arg(number));
}

AccessError AccessError::Appeared()
{
    return AccessError(
        80, QStringLiteral("Un fichier de ce nom est apparu pendant l'enregistrement"));
}
