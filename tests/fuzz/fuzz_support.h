#pragma once
// What the fuzzing entries share: the core application Qt needs, made once,
// and the report of a fault, which ends the run so the fuzzer keeps the input.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace Fuzzing {

inline void ensureApplication(const char* name)
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    new QCoreApplication(argc, argv);
}

[[noreturn]] inline void fault(const char* entry, const char* what)
{
    std::fprintf(stderr, "%s fault: %s\n", entry, what);
    std::abort();
}

}  // namespace Fuzzing
