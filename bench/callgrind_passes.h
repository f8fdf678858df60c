// The benchmarks' callgrind mode: `--count=SIDE --passes=N` runs N passes of one side with
// callgrind collecting only around them (valgrind --tool=callgrind --collect-atstart=no), so the
// instructions over N are one pass's.
#pragma once

#include <valgrind/callgrind.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

// The value of the option "name" (as "--count="), or null when it is not given.
inline const char* OptionValue(int argc, char** argv, const char* name) {
    const std::size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], name, length) == 0)
            return argv[i] + length;
    }
    return nullptr;
}

// Runs the passes with callgrind collecting; pass() answers its rows.
template <typename Pass>
int CountPasses(int passes, Pass pass) {
    std::int64_t rows = 0;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < passes; ++i)
        rows += pass();
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("%lld rows in %d passes\n", static_cast<long long>(rows), passes);
    return 0;
}
