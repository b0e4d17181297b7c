/*
 * Keeps one process-wide injector, which InjectFileCallFaults replaces and InjectedFault asks;
 * while it is empty, nothing is injected.
 */
#include "FileCallFaults.h"

namespace {

FileCallInjector& injector()
{
    static FileCallInjector current;
    return current;
}

} // namespace

void InjectFileCallFaults(FileCallInjector given) { injector() = std::move(given); }

std::optional<unsigned long> InjectedFault(const char* call)
{
    return injector() ? injector()(call) : std::nullopt;
}
