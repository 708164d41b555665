#pragma once

// Every benchmark here runs interleaved unless told otherwise: on these
// machines the speed drifts by half within seconds, and only methods whose
// repetitions take turns in one process see the same drift.
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=7 go
// in front of the command line, so that any flag given there wins.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// benchmark::Initialize with the interleaved defaults; argc and argv as
// Initialize leaves them.
inline void initializeInterleaved(int* argc, char*** argv)
{
    static std::vector<std::string> texts;
    static std::vector<char*> pointers;
    texts.assign(*argv, *argv + *argc);
    texts.insert(texts.begin() + (texts.empty() ? 0 : 1),
                 {"--benchmark_enable_random_interleaving=true", "--benchmark_repetitions=7"});
    pointers.clear();
    for (std::string& t : texts)
        pointers.push_back(t.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(texts.size());
    *argv = pointers.data();
    benchmark::Initialize(argc, *argv);
}

inline int runInterleaved(int argc, char** argv)
{
    initializeInterleaved(&argc, &argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench

#define TARVOLEN_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return bench::runInterleaved(argc, argv); }
