#pragma once

#include "AccessError.h"

// The errors of Linux's file calls, in the access errors' words.

// A failed system call. An errno value with no message of its own is shown as an input/output
// error with its own number, even where that number is also a code of the table (EINTR is 4,
// ENETDOWN 100): it must not read as a message it does not mean.
AccessError AccessErrorOfErrno(int error);
