#pragma once
// The programs pace themselves by a timer tick of 15.625 ms. These
// benchmarks end their output with each benchmark's least processor time per
// iteration (over its repetitions) as a share of that tick.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

inline constexpr double TIMER_TICK_SECONDS = 0.015625;

// The usual console output, keeping the least processor time per iteration
// of each benchmark, in seconds.
class TickShareReporter : public benchmark::ConsoleReporter {
public:
  TickShareReporter() : ConsoleReporter(OO_None) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
      const double seconds = r.cpu_accumulated_time / static_cast<double>(r.iterations);
      const std::string name = r.run_name.function_name;
      const auto it = best.find(name);
      if (it == best.end() || seconds < it->second) best[name] = seconds;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [name, seconds] : best)
      std::printf("%s: %.1f us of processor time, %.1f %% of the %.3f ms tick\n", name.c_str(), seconds * 1e6,
                  100.0 * seconds / TIMER_TICK_SECONDS, TIMER_TICK_SECONDS * 1e3);
  }
  std::map<std::string, double> best;
};

// main() of a benchmark program that reports the tick shares.
inline int run_benchmarks_with_tick_share(int argc, char** argv, TickShareReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
