#include "UnconfirmedChange.h"

UnconfirmedChangeError::UnconfirmedChangeError(const QString& change, const FolderFlushError& cause)
    : ParcovalError(QStringLiteral("%1, mais le disque n'a pas confirmé l'écriture (%2) : "
                                   "vérifiez-le avant d'éteindre l'ordinateur.")
                        .arg(change, cause.message()))
{
}
