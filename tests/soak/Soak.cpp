// kivra-soak [EVENTS]: the demo window on the offscreen backend takes EVENTS random events
// (100,000 when not given): pointer moves, clicks, drags, wheel turns, keys and typing,
// resizes and focus changes, each followed by a turn of the loop that runs the timers and
// paints. Every tenth of the run it samples the live heap (the bytes allocated and not yet
// freed) and prints it. Once the first tenth has warmed the caches up (style copies, glyphs,
// layouts), the heap must stay flat: a later sample above the first by more than the slack
// below ends the run with exit code 1. The seed is fixed, so a failure repeats.

#include "app/ProgramUnits.h"
#include "app/Unit1.h"
#include "platform/fmx/Application.h"
#include "platform/fmx/FmxUnits.h"
#include "platform/fmx/PlatformNative.h"
#include "platform/fmx/WindowHandle.h"
#include "platform/graphics/StretchCache.h"
#include "platform/native/Backend.h"
#include "platform/native/NativeWindow.h"
#include "platform/rtl/ExitProcs.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIVRA_SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KIVRA_SOAK_ASAN 1
#endif
#ifdef KIVRA_SOAK_ASAN
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>

namespace {

using namespace Native;

// How far a later sample may lie above the first: room for the allocator's own bookkeeping and
// for text typed into the edits, far below what a leak of a few bytes per event adds up to.
constexpr long long SlackBytes = 1 << 20;

// The live heap less the stretched copies of the atlas: those fill a store of bounded size over
// the first repaints (its bound is tested on its own), which is not a leak.
long long LiveHeapBytes() {
#ifdef KIVRA_SOAK_ASAN
  const auto live = static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
  const auto live = static_cast<long long>(mallinfo2().uordblks);
#endif
  return live - static_cast<long long>(Fmx::TStretchCache::TotalHeldBytes());
}

class TSoak {
public:
  TSoak(TBackend& backend, TNativeWindow& window) : FBackend(backend), FWindow(window) {}

  void Event() {
    const int kind = Uniform(0, 99);
    if (kind < 30) {
      FBackend.DispatchMouseMove(Point(), Shift());
    } else if (kind < 45) {
      const NSPoint p = Point();
      const TMouseButton button = Uniform(0, 9) == 0 ? TMouseButton::Right : TMouseButton::Left;
      const int clicks = Uniform(0, 4) == 0 ? 2 : 1;
      FBackend.DispatchMouseMove(p, 0);
      FBackend.DispatchMouseDown(p, button, 0, clicks);
      FBackend.DispatchMouseUp(p, button, 0);
    } else if (kind < 50) {
      NSPoint p = Point();
      FBackend.DispatchMouseMove(p, 0);
      FBackend.DispatchMouseDown(p, TMouseButton::Left, 0, 1);
      for (int step = 0; step < 5; ++step) {
        p.X += float(Uniform(-30, 30));
        p.Y += float(Uniform(-30, 30));
        FBackend.DispatchMouseMove(p, ssLeft);
      }
      FBackend.DispatchMouseUp(p, TMouseButton::Left, 0);
    } else if (kind < 60) {
      FBackend.DispatchMouseWheel(Point(), 0, float(Uniform(-3, 3)), Shift());
    } else if (kind < 75) {
      static constexpr uint16_t Keys[] = {vkTab,  vkTab,   vkLeft,  vkRight, vkUp,     vkDown,  vkHome,
                                          vkEnd,  vkBack,  vkBack,  vkDelete, vkDelete, vkReturn,
                                          vkSpace, vkEscape, vkPrior, vkNext};
      TKeyEventArgs key;
      key.Key = Keys[Uniform(0, int(std::size(Keys)) - 1)];
      key.Shift = Shift();
      FBackend.DispatchKeyDown(key);
      FBackend.DispatchKeyUp(key);
    } else if (kind < 88) {
      FBackend.DispatchTextInput(std::string(1, char('a' + Uniform(0, 25))));
    } else if (kind < 94) {
      FWindow.SetClientSize({float(Uniform(320, 1200)), float(Uniform(240, 800))});
    } else {
      if (Uniform(0, 1) == 0)
        FBackend.DeactivateAll();
      else
        FBackend.Activate(&FWindow);
    }
    FBackend.HandleMessages(false);
  }

private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(FRandom); }
  TShiftState Shift() { return Uniform(0, 7) == 0 ? TShiftState(ssShift) : TShiftState(0); }
  // A point in the window below its title bar (whose buttons would close it), or now and then
  // anywhere on the topmost window, an open popup included.
  NSPoint Point() {
    const std::vector<TNativeWindow*>& stack = FBackend.ZOrder();
    const bool top = !stack.empty() && stack.back() != &FWindow && Uniform(0, 2) == 0;
    const NSRect f = top ? stack.back()->Frame() : FWindow.Frame();
    const float titleBar = top ? 0 : 24;
    return {f.Origin.X + float(Uniform(0, std::max(1, int(f.Size.Width) - 1))),
            f.Origin.Y + titleBar + float(Uniform(0, std::max(1, int(f.Size.Height - titleBar) - 1)))};
  }

  TBackend& FBackend;
  TNativeWindow& FWindow;
  std::mt19937 FRandom{20261216};
};

bool RunSoak(long events) {
  TBackend& backend = Fmx::PlatformNative()->Backend();
  TNativeWindow* window = Unit1::Form3 && Unit1::Form3->Handle() ? Unit1::Form3->Handle()->Wnd() : nullptr;
  if (!window) {
    std::fprintf(stderr, "kivra-soak: the demo window is not there\n");
    return false;
  }
  TSoak soak(backend, *window);
  const NSSize startSize = window->ClientSize();
  const long interval = std::max(1L, events / 10);
  long long first = -1, highest = 0;
  for (long n = 1; n <= events; ++n) {
    soak.Event();
    if (!Unit1::Form3 || !window->IsVisible()) {
      std::fprintf(stderr, "kivra-soak: the demo window went away after %ld events\n", n);
      return false;
    }
    if (n % interval != 0) continue;
    // Samples are taken in the same state: no popup open, the window at its first size (its
    // surface alone differs by megabytes between the sizes the run gives it).
    backend.CloseAllPopups();
    window->SetClientSize(startSize);
    backend.HandleMessages(false);
    const long long live = LiveHeapBytes();
    std::printf("events %ld: live heap %lld bytes\n", n, live);
    std::fflush(stdout);
    if (first < 0)
      first = live;
    else
      highest = std::max(highest, live);
  }
  const bool flat = highest <= first + SlackBytes;
  std::printf("%s: highest sample after the first %+lld bytes against it (slack %lld)\n",
              flat ? "flat" : "GROWING", highest - first, SlackBytes);
  return flat;
}

} // namespace

int main(int argc, char** argv) {
  const long events = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
  if (events <= 0) {
    std::fprintf(stderr, "usage: kivra-soak [EVENTS]\n");
    return 2;
  }
  setenv("KIVRA_BACKEND", "offscreen", 1);
  Fmx::TUnitTable units(KivraDemo::ProgramUnits());
  Fmx::SetRunningUnitTable(&units);
  units.Initialize();
  Fmx::Application->Initialize();
  Fmx::Application->CreateForm(Unit1::Form3);
  bool flat = false;
  Fmx::PlatformNative()->Backend().Post([&] {
    flat = RunSoak(events);
    Fmx::Application->Terminate();
  });
  Fmx::Application->Run();
  return Fmx::Halt(flat ? 0 : 1);
}
