// The real demo window, built by the program's own unit table on the offscreen backend, timed as
// a person meets it: its start-up phase by phase, a full repaint at 1x and 2x, and the repaints
// that a hover, a focus change and a caret blink cause. Each figure is printed as a multiple of
// a baseline measured in the same run:
//
//   start-up phases  against CopySheetBytes, a plain copy of the style sheet's bytes;
//   repaints         against OverPaint/1 (or /2), one Cairo OVER paint of a whole window
//                    surface of that scale.
//
// The start-up phases run the whole start-up once per iteration and time only their own phase
// (manual time), so that every phase meets the state the program leaves it: the unit table,
// TFORM3 read into the window (with the Show that Application.Run does), the first style request
// (the sheet read and the atlas of the scale in use decoded), the first style application of
// all 62 controls, and the first paint of the window, title bar included.

#include "app/ProgramUnits.h"
#include "app/Unit1.h"
#include "bench/support/RatioReporter.h"
#include "platform/fmx/AnimationClock.h"
#include "platform/fmx/Application.h"
#include "platform/fmx/FmxUnits.h"
#include "platform/fmx/PlatformNative.h"
#include "platform/fmx/StyleCopyCache.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/controls/Button.h"
#include "platform/fmx/controls/ComboEdit.h"
#include "platform/fmx/controls/Edit.h"
#include "platform/native/Backend.h"
#include "platform/native/NativeWindow.h"
#include "platform/rtl/ExitProcs.h"
#include "platform/rtl/SysUtils.h"
#include "stream/Resources.h"
#include "styles/Image.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>

using namespace Fmx;

namespace {

// Every figure is the CPU time of this thread (user and system, page faults included): the
// machines these run on are shared, and wall time there measures the neighbours as much as us.
// Cairo, pixman and Pango draw on the calling thread, so nothing of ours is left out.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Runs Step once per iteration and reports its CPU time as the iteration's (manual) time.
template <class TStep> void TimeEach(benchmark::State& state, TStep step) {
  for (auto _ : state) {
    double start = ThreadSeconds();
    step();
    state.SetIterationTime(ThreadSeconds() - start);
  }
}

// The atlas that the sheet's bitmap elements draw from.
constexpr const char* AtlasName = "OSX Sierrastyle.png";

// Where the start-up is timed from: what the program does before its loop, in its order.
enum class TPhase { Units, ReadForm, FirstStyle, ApplyStyles, FirstPaint };

// The program from its unit table to a painted window, on the offscreen backend at Scale; torn
// down again (window, unit finalisation) by the destructor, so that the next one starts afresh.
class TDemoRun {
public:
  explicit TDemoRun(float scale) : FScale(scale) {
    setenv("KIVRA_BACKEND", "offscreen", 1);
    setenv("GDK_SCALE", scale >= 2 ? "2" : "1", 1);
  }
  ~TDemoRun() {
    FForm.reset();
    if (Application) Application->DoneApplication();
    if (FUnits) FUnits->Finalize();
    SetRunningUnitTable(nullptr);
    // The copies' bytes are kept per sheet element; the sheet they came from is gone.
    TStyleCopyCache::Instance().Clear();
  }

  void StartUnits() {
    FUnits = std::make_unique<TUnitTable>(KivraDemo::ProgramUnits());
    SetRunningUnitTable(FUnits.get());
    FUnits->Initialize();
    Application->Initialize();
  }
  void ReadForm() {
    FForm = TCommonCustomForm::CreateOfClass(Unit1::TForm3::StaticClass(), Application);
    FForm->Show();
  }
  void FirstStyleRequest() {
    TFmxObject* sheet = TStyleManager::ActiveStyleForScene(FForm.get());
    for (int i = 0; sheet && i < sheet->ChildrenCount(); ++i)
      if (auto* image = ObjectAs<TImage>(sheet->Children(i)); image && SameText(image->StyleName(), AtlasName))
        benchmark::DoNotOptimize(image->BitmapForScale(FForm->GetSceneScale()));
  }
  void ApplyStyles() { FForm->Host().PrepareForPaint(); }
  void FirstPaint() { Window()->Display(); }

  // Everything up to a painted window.
  void StartAll() {
    StartUnits();
    ReadForm();
    FirstStyleRequest();
    ApplyStyles();
    FirstPaint();
  }

  Unit1::TForm3& Form() const { return static_cast<Unit1::TForm3&>(*FForm); }
  Native::TNativeWindow* Window() const { return FForm->Handle()->Wnd(); }
  Native::TBackend& Backend() const { return PlatformNative()->Backend(); }
  float Scale() const { return FScale; }

  // The damaged area in surface pixels now, before it is drawn.
  double DamagedPixels() const {
    double area = 0;
    const cairo_region_t* damage = Window()->Damage();
    for (int i = 0, n = cairo_region_num_rectangles(damage); i < n; ++i) {
      cairo_rectangle_int_t r;
      cairo_region_get_rectangle(damage, i, &r);
      area += double(r.width) * r.height;
    }
    return area;
  }
  double SurfacePixels() const {
    return double(cairo_image_surface_get_width(Window()->Surface())) *
           cairo_image_surface_get_height(Window()->Surface());
  }

private:
  float FScale;
  std::unique_ptr<TUnitTable> FUnits;
  std::unique_ptr<TCommonCustomForm> FForm;
};

// --- Baselines --------------------------------------------------------------------------------

void CopySheetBytes(benchmark::State& state) {
  std::span<const uint8_t> sheet = TResources::Load("SIERRASTYLE");
  TimeEach(state, [&] {
    std::vector<uint8_t> copy(sheet.begin(), sheet.end());
    benchmark::DoNotOptimize(copy.data());
  });
  state.counters["bytes"] = double(sheet.size());
}

// One OVER paint of a translucent picture over the whole surface of a 946 x 483 window.
void OverPaint(benchmark::State& state) {
  const int scale = int(state.range(0));
  const int w = 946 * scale, h = 483 * scale;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* fill = cairo_create(source);
  cairo_set_source_rgba(fill, 0.2, 0.4, 0.6, 0.5);
  cairo_paint(fill);
  cairo_destroy(fill);
  TimeEach(state, [&] {
    cairo_t* cr = cairo_create(target);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
  });
  cairo_surface_destroy(source);
  cairo_surface_destroy(target);
}

// --- Start-up ---------------------------------------------------------------------------------

void StartupPhase(benchmark::State& state, TPhase phase) {
  for (auto _ : state) {
    TDemoRun run(1.0f);
    double seconds = 0;
    auto timed = [&](TPhase which, auto&& step) {
      double start = ThreadSeconds();
      step();
      if (which == phase) seconds = ThreadSeconds() - start;
    };
    timed(TPhase::Units, [&] { run.StartUnits(); });
    timed(TPhase::ReadForm, [&] { run.ReadForm(); });
    timed(TPhase::FirstStyle, [&] { run.FirstStyleRequest(); });
    timed(TPhase::ApplyStyles, [&] { run.ApplyStyles(); });
    timed(TPhase::FirstPaint, [&] { run.FirstPaint(); });
    state.SetIterationTime(seconds);
  }
}

// --- Repaints ---------------------------------------------------------------------------------

void FullRepaint(benchmark::State& state) {
  TDemoRun run(float(state.range(0)));
  run.StartAll();
  TimeEach(state, [&] {
    run.Window()->InvalidateAll();
    run.Window()->Display();
  });
  state.counters["damaged_share"] = 1.0;
}

// The time of Change followed by the window's next Display, with Reset (untimed, displayed too)
// before each, and the share of the window that Change damaged.
template <class TReset, class TChange>
void TimedRepaint(benchmark::State& state, TDemoRun& run, TReset reset, TChange change) {
  double damaged = 0;
  for (auto _ : state) {
    reset();
    run.Window()->Display();
    double start = ThreadSeconds();
    change();
    damaged = run.DamagedPixels();
    run.Window()->Display();
    state.SetIterationTime(ThreadSeconds() - start);
  }
  state.counters["damaged_share"] = damaged / run.SurfacePixels();
}

void HoverRepaint(benchmark::State& state) {
  TDemoRun run(1.0f);
  run.StartAll();
  Unit1::TForm3& form = run.Form();
  TRectF r = form.Button1->GetAbsoluteRect();
  Native::NSPoint on = run.Window()->ClientToScreen({r.CenterPoint().X, r.CenterPoint().Y});
  Native::NSPoint off = run.Window()->ClientToScreen({r.CenterPoint().X, r.Bottom + 6});
  TimedRepaint(
      state, run, [&] { run.Backend().DispatchMouseMove(off, 0); },
      [&] { run.Backend().DispatchMouseMove(on, 0); });
  if (!form.Button1->IsMouseOver()) state.SkipWithError("Button1 is not under the pointer");
}

void FocusRepaint(benchmark::State& state) {
  TDemoRun run(1.0f);
  run.StartAll();
  Unit1::TForm3& form = run.Form();
  TimedRepaint(
      state, run, [&] { form.SetFocused(form.Edit1); }, [&] { form.SetFocused(form.ComboEdit1); });
  if (form.GetFocused() != form.ComboEdit1) state.SkipWithError("ComboEdit1 did not take the focus");
}

void CaretBlinkRepaint(benchmark::State& state) {
  TDemoRun run(1.0f);
  run.StartAll();
  Unit1::TForm3& form = run.Form();
  form.SetFocused(form.Edit1);
  run.Window()->Display();
  // Half a blink period: the caret goes from shown to hidden or back.
  TimedRepaint(
      state, run, [] {}, [] { TAnimationClock::Instance().Advance(0.5f); });
}

BENCHMARK(CopySheetBytes)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(OverPaint)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartupPhase, Units, TPhase::Units)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartupPhase, ReadForm3, TPhase::ReadForm)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartupPhase, FirstStyleRequest, TPhase::FirstStyle)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartupPhase, ApplyStyles, TPhase::ApplyStyles)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartupPhase, FirstPaint, TPhase::FirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullRepaint)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(HoverRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FocusRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(CaretBlinkRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
  const std::string copy = "CopySheetBytes/manual_time";
  const std::string over1 = "OverPaint/1/manual_time", over2 = "OverPaint/2/manual_time";
  auto phase = [](const char* name) { return std::string("StartupPhase/") + name + "/iterations:10/manual_time"; };
  return Bench::RunWithRatios(argc, argv, "The demo window, as multiples of a baseline (thread CPU time)",
                              {
                                  {phase("Units"), copy},
                                  {phase("ReadForm3"), copy},
                                  {phase("FirstStyleRequest"), copy},
                                  {phase("ApplyStyles"), copy},
                                  {phase("FirstPaint"), copy},
                                  {"FullRepaint/1/manual_time", over1},
                                  {"FullRepaint/2/manual_time", over2},
                                  {"HoverRepaint/manual_time", over1},
                                  {"FocusRepaint/manual_time", over1},
                                  {"CaretBlinkRepaint/manual_time", over1},
                              });
}
