#pragma once

#include "AccessError.h"

// The new file has taken its name, or the old one is removed, but the folder could not be
// flushed to disk: the change is made, and only a power loss could still undo it.
class FolderFlushError : public AccessError {
public:
    explicit FolderFlushError(const AccessError& cause)
        : AccessError(cause)
    {
    }
};

// What the user is told of such a change: that it is made, and that the disk did not confirm
// it, with the reason. `change` says what was done, as a sentence begins ("La fiche est
// enregistrée").
class UnconfirmedChangeError : public ParcovalError {
public:
    UnconfirmedChangeError(const QString& change, const FolderFlushError& cause);
};
