#include <benchmark/benchmark.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
    // Benchmarks provoke no errors; keep routine logging out of the timings.
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
