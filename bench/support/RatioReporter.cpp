#include "bench/support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace Bench {
namespace {

class TRatioReporter : public benchmark::ConsoleReporter {
public:
  TRatioReporter(std::string title, std::vector<TRatio> ratios) : FTitle(std::move(title)), FRatios(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Seconds, whatever unit each benchmark reports in. With --benchmark_repetitions the median
    // of the repetitions stands for the benchmark: on a shared machine one repetition may meet
    // a neighbour's burst that the others do not.
    for (const Run& r : runs) {
      const double seconds = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
      if (r.run_type == Run::RT_Iteration && !FMedians.count(r.run_name.str()))
        FTimes[r.run_name.str()] = seconds;
      else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        FTimes[r.run_name.str()] = FMedians[r.run_name.str()] = seconds;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%s (same run):\n", FTitle.c_str());
    for (const TRatio& r : FRatios) {
      auto a = FTimes.find(r.Name), b = FTimes.find(r.Baseline);
      if (a == FTimes.end() || b == FTimes.end() || b->second <= 0) continue;
      std::printf("  %-52s %10.2fx  (baseline %s)\n", r.Name.c_str(), a->second / b->second, r.Baseline.c_str());
    }
  }

private:
  std::string FTitle;
  std::vector<TRatio> FRatios;
  std::map<std::string, double> FTimes;
  std::map<std::string, double> FMedians;
};

} // namespace

int RunWithRatios(int argc, char** argv, const std::string& title, const std::vector<TRatio>& ratios) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter(title, ratios);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

} // namespace Bench
