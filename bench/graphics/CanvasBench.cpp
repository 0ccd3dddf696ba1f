// Canvas throughput against a plain memory copy of the same pixels, measured in the same run:
// each result is printed as a ratio to its baseline, so the figures compare across machines.
//
//   Fill         one opaque FillRect over the whole surface
//   CopyBitmap   one DrawBitmap of a surface-sized bitmap, 1:1 (blended)
//   Stretch1000  1,000 DrawBitmap calls of a 72 x 22 atlas region stretched to 200 x 30
//
// Surfaces are 946 x 461 and 1892 x 922 device pixels (the demo window at 1x and 2x).

#include "platform/graphics/Canvas.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Fmx;

constexpr int StretchDraws = 1000;

float ScaleFor(int64_t width) { return width > 1000 ? 2.0f : 1.0f; }

void Memcpy(benchmark::State& state) {
  const size_t bytes = static_cast<size_t>(state.range(0) * state.range(1)) * 4;
  const int repeats = static_cast<int>(state.range(2));
  std::vector<uint8_t> src(bytes, 0x5A), dst(bytes);
  for (auto _ : state) {
    for (int i = 0; i < repeats; ++i) {
      std::memcpy(dst.data(), src.data(), bytes);
      benchmark::ClobberMemory();
    }
  }
}

void Fill(benchmark::State& state) {
  const float scale = ScaleFor(state.range(0));
  TBitmap target(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), scale);
  TCanvas canvas(target);
  canvas.BeginScene();
  canvas.Fill()->SetColor(0xFFEDEDED);
  const TRectF all(0, 0, canvas.Width(), canvas.Height());
  for (auto _ : state) {
    canvas.FillRect(all, 0, 0, AllCorners, 1.0f);
    cairo_surface_flush(target.Surface());
  }
  canvas.EndScene();
}

void CopyBitmap(benchmark::State& state) {
  const float scale = ScaleFor(state.range(0));
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  TBitmap target(w, h, scale);
  TBitmap source(w, h, scale);
  {
    TCanvas painter(source);
    painter.BeginScene();
    painter.Fill()->SetColor(0xC0336699);
    painter.FillRect({0, 0, painter.Width(), painter.Height()}, 0, 0, AllCorners, 1.0f);
    painter.EndScene();
  }
  TCanvas canvas(target);
  canvas.BeginScene();
  const TRectF dst(0, 0, canvas.Width(), canvas.Height());
  for (auto _ : state) {
    canvas.DrawBitmap(source, {0, 0, float(w), float(h)}, dst, 1.0f);
    cairo_surface_flush(target.Surface());
  }
  canvas.EndScene();
}

void Stretch1000(benchmark::State& state) {
  TBitmap atlas(400, 400);
  {
    TCanvas painter(atlas);
    painter.BeginScene();
    painter.Fill()->SetColor(0xFF80A0C0);
    painter.FillRect({2, 163, 74, 185}, 4, 4, AllCorners, 1.0f);
    painter.EndScene();
  }
  TBitmap target(946, 461);
  TCanvas canvas(target);
  canvas.BeginScene();
  for (auto _ : state) {
    for (int i = 0; i < StretchDraws; ++i) {
      float x = static_cast<float>((i * 37) % 700), y = static_cast<float>((i * 13) % 400);
      canvas.DrawBitmap(atlas, {2, 163, 74, 185}, {x, y, x + 200, y + 30}, 1.0f);
    }
    cairo_surface_flush(target.Surface());
  }
  canvas.EndScene();
}

BENCHMARK(Memcpy)->Args({946, 461, 1})->Args({1892, 922, 1})->Args({200, 30, StretchDraws})->Unit(benchmark::kMicrosecond);
BENCHMARK(Fill)->Args({946, 461})->Args({1892, 922})->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyBitmap)->Args({946, 461})->Args({1892, 922})->Unit(benchmark::kMicrosecond);
BENCHMARK(Stretch1000)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then every result as a multiple of the copy of the same pixels.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) FTimes[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::pair<const char*, const char*> pairs[] = {
        {"Fill/946/461", "Memcpy/946/461/1"},
        {"Fill/1892/922", "Memcpy/1892/922/1"},
        {"CopyBitmap/946/461", "Memcpy/946/461/1"},
        {"CopyBitmap/1892/922", "Memcpy/1892/922/1"},
        {"Stretch1000", "Memcpy/200/30/1000"},
    };
    std::cout << "\nRatio to a memcpy of the same pixels (same run):\n";
    for (auto [name, base] : pairs) {
      auto a = FTimes.find(name), b = FTimes.find(base);
      if (a == FTimes.end() || b == FTimes.end() || b->second <= 0) continue;
      std::printf("  %-22s %8.2fx  (baseline %s)\n", name, a->second / b->second, base);
    }
  }

private:
  std::map<std::string, double> FTimes;
};

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
