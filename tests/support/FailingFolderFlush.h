#pragma once

#include "files/FileCallFaults.h"

#include <QByteArray>

#include <cerrno>

// While this lives, Linux's flush of a folder after a change fails as a failing disk makes it
// fail (EIO): the change is made, and the disk did not confirm it. Windows flushes no folder.
class FailingFolderFlush {
public:
    FailingFolderFlush()
    {
        InjectFileCallFaults([](const char* call) -> std::optional<unsigned long> {
            if (qstrcmp(call, "fsync") == 0)
                return EIO;
            return std::nullopt;
        });
    }
    ~FailingFolderFlush() { InjectFileCallFaults({}); }
    FailingFolderFlush(const FailingFolderFlush&) = delete;
    FailingFolderFlush& operator=(const FailingFolderFlush&) = delete;
};

// What the user is told of such a change, as a sentence that begins with `change`.
inline QString UnconfirmedMessage(const QString& change)
{
    return change
        + QStringLiteral(", mais le disque n'a pas confirmé l'écriture (Erreur E/S 1117) : "
                         "vérifiez-le avant d'éteindre l'ordinateur.");
}
