#pragma once

#include <functional>
#include <optional>

// For the tests of the Windows file calls, which no system tool can make fail, and of the
// windows, which run in the test's own process: before each Windows call it makes (named as
// Windows names it, "MoveFileExW"), and before Linux's flush of a folder ("fsync"), the file
// layer asks the injector, and an error it answers (the system's number) is the one that call
// then fails with, the call not being made.
using FileCallInjector = std::function<std::optional<unsigned long>(const char* call)>;

// Replaces the injector; an empty one injects nothing.
void InjectFileCallFaults(FileCallInjector injector);

// What the injector answers for this call; nothing when there is none.
std::optional<unsigned long> InjectedFault(const char* call);
