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
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) // seconds, whatever unit each benchmark reports in
        FTimes[r.benchmark_name()] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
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
