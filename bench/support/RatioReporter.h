#pragma once
// Runs the registered benchmarks and prints, after the usual table, each named result as a
// multiple of its baseline measured in the same run, so that figures compare across machines.

#include <string>
#include <utility>
#include <vector>

namespace Bench {

struct TRatio {
  std::string Name;     // the benchmark's full name, e.g. "ReadContainer"
  std::string Baseline; // e.g. "CopyBytes"
};

int RunWithRatios(int argc, char** argv, const std::string& title, const std::vector<TRatio>& ratios);

} // namespace Bench
