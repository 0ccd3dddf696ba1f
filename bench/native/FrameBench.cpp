// Redrawing a 946 x 483 window and presenting only a small damaged region, against redrawing
// and presenting the whole window, in the same run. Read the result as the ratio
// BM_PresentDamagedRegion / BM_PresentWholeWindow (cpu_time); both report it as a counter too.

#include "platform/native/OffscreenBackend.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Native;

namespace {

// A client that paints its whole area, so that a full redraw costs what a form's paint would.
class TFilledClient : public TWindowDelegate {
public:
  void PaintContent(cairo_t* cr, const NSRect&) override {
    cairo_set_source_rgb(cr, 0.9, 0.92, 0.95);
    cairo_paint(cr);
  }
};

struct TFixture {
  TOffscreenBackend Backend{1.0f, {1280, 1024}};
  TFilledClient Client;
  TNativeWindow* Window;
  TFixture() {
    TWindowParams params;
    params.Frame = MakeRect(40, 40, 946, 483);
    params.Caption = "Default macOS style from Kivra";
    Window = Backend.CreateWindow(params);
    Window->SetDelegate(&Client);
    Window->Show();
    Window->Display();
  }
};

// The damage a caret blink or a hovered button makes: 24 x 24 points in the client area.
const NSRect SmallDamage = MakeRect(300, 200, 24, 24);

double MeasureSeconds(TFixture& f, bool whole, int rounds) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) {
    if (whole)
      f.Window->InvalidateAll();
    else
      f.Window->InvalidateClientRect(SmallDamage);
    f.Window->Display();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Baseline measured beside each benchmark, so that the ratio comes from the same run and the
// same machine state.
double BaselineSecondsPerRound() {
  static double seconds = [] {
    TFixture f;
    return MeasureSeconds(f, true, 50) / 50;
  }();
  return seconds;
}

void BM_PresentWholeWindow(benchmark::State& state) {
  TFixture f;
  for (auto _ : state) {
    f.Window->InvalidateAll();
    f.Window->Display();
  }
  state.counters["ratio_to_whole"] = 1.0;
}

void BM_PresentDamagedRegion(benchmark::State& state) {
  TFixture f;
  double baseline = BaselineSecondsPerRound();
  for (auto _ : state) {
    f.Window->InvalidateClientRect(SmallDamage);
    f.Window->Display();
  }
  double small = MeasureSeconds(f, false, 200) / 200;
  state.counters["ratio_to_whole"] = small / baseline;
}

// The frame alone (title bar and buttons), as a caption change or activation redraws it.
void BM_RedrawTitleBar(benchmark::State& state) {
  TFixture f;
  double baseline = BaselineSecondsPerRound();
  int round = 0;
  for (auto _ : state) {
    f.Window->SetCaption(++round % 2 ? "Default macOS style from Kivra" : "Kivra");
    f.Window->Display();
  }
  double bar = 0;
  {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) {
      f.Window->SetCaption(i % 2 ? "Default macOS style from Kivra" : "Kivra");
      f.Window->Display();
    }
    bar = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 100;
  }
  state.counters["ratio_to_whole"] = bar / baseline;
}

} // namespace

BENCHMARK(BM_PresentWholeWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentDamagedRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawTitleBar)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
