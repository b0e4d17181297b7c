#pragma once

#include "ParcovalError.h"

// The codes of access errors that have a message of their own, in the numbering users of the
// format know. Any other code is a system error number, shown as "Erreur E/S <code>".
enum class AccessCode : int {
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    ReadPastEnd = 100, // fewer than 153 bytes left
    DiskFull = 101, // a write stored less than it was given
    FileNotOpen = 103,
    InvalidNumericInput = 106, // in the table users know, made by no step of this program
    // A device's input/output error. EIO's number here would read as "access denied".
    DeviceError = 1117,
};

// A failed access to the data file.
class AccessError : public ParcovalError {
public:
    explicit AccessError(int code);
    explicit AccessError(AccessCode code)
        : AccessError(int(code))
    {
    }
    // A system error with no message of its own: "Erreur E/S <number>", whatever the number.
    static AccessError Unlisted(int number);
    // Another program holds the file open and shares it with nobody (Windows' sharing
    // violation, its number kept). The table's "Erreur E/S 32" stays what the code means
    // elsewhere.
    static AccessError InUse();
    // A file took the name that a new file was to take: the number of Windows' "file exists".
    static AccessError Appeared();

    int code() const noexcept { return m_code; }

private:
    AccessError(int code, QString message)
        : ParcovalError(std::move(message))
        , m_code(code)
    {
    }

    int m_code;
};

QString AccessMessage(int code);
