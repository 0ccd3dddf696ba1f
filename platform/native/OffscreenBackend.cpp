/*
 * Keeps a screen image in memory and composes it: the desktop colour first, then each visible
 * window's surface at its rounded pixel origin, in ZOrder's order so that later windows cover
 * earlier ones. Present maps a window's damage to screen pixels, recomposes only that region,
 * keeps it as the last presented region and counts presents. Time is a simulated clock that
 * AdvanceTime and WaitEvents move forward.
 */
#include "platform/native/OffscreenBackend.h"

#include <algorithm>
#include <cmath>

namespace Native {

// The screen's pixel size is its point size times the scale, rounded up; composing it whole here
// leaves no pixel undefined.
TOffscreenBackend::TOffscreenBackend(float scale, NSSize screen)
    : FScale(scale), FScreenSize(screen),
      FScreen(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::ceil(screen.Width * scale)),
                                         int(std::ceil(screen.Height * scale)))),
      FLastPresented(cairo_region_create()) {
  cairo_rectangle_int_t all{0, 0, cairo_image_surface_get_width(FScreen),
                            cairo_image_surface_get_height(FScreen)};
  cairo_region_t* region = cairo_region_create_rectangle(&all);
  Compose(region);
  cairo_region_destroy(region);
}

TOffscreenBackend::~TOffscreenBackend() {
  DestroyAllWindows();
  cairo_region_destroy(FLastPresented);
  cairo_surface_destroy(FScreen);
}

void TOffscreenBackend::AdvanceTime(uint64_t ms) {
  uint64_t end = FNow + ms;
  // Step from deadline to deadline so that each timer sees the clock at its own due time.
  while (auto next = Timers().NextDue()) {
    if (*next > end) break;
    FNow = std::max(FNow, *next);
    Timers().FireDue(FNow);
  }
  FNow = end;
}

bool TOffscreenBackend::WaitEvents(std::optional<uint64_t> timeoutMs) {
  if (!timeoutMs) return false; // no timer: nothing can ever happen
  // The clock jumps by the whole timeout; no timer is fired here.
  FNow += *timeoutMs;
  return true;
}

void TOffscreenBackend::Compose(const cairo_region_t* region) {
  cairo_t* cr = cairo_create(FScreen);
  for (int i = 0, n = cairo_region_num_rectangles(region); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(region, i, &r);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  }
  cairo_clip(cr);
  cairo_set_source_rgb(cr, ((DesktopColor >> 16) & 0xFF) / 255.0,
                       ((DesktopColor >> 8) & 0xFF) / 255.0, (DesktopColor & 0xFF) / 255.0);
  cairo_paint(cr);
  for (TNativeWindow* w : ZOrder()) {
    if (!w->IsVisible()) continue;
    // The origin is rounded to whole pixels the same way Present translates damage, so the two
    // regions line up.
    cairo_set_source_surface(cr, w->Surface(), std::round(w->Frame().Origin.X * FScale),
                             std::round(w->Frame().Origin.Y * FScale));
    cairo_paint(cr);
  }
  cairo_destroy(cr);
}

void TOffscreenBackend::Present(TNativeWindow& window, const cairo_region_t* damage) {
  // A copy, because the damage belongs to the caller.
  cairo_region_t* onScreen = cairo_region_copy(damage);
  cairo_region_translate(onScreen, int(std::round(window.Frame().Origin.X * FScale)),
                         int(std::round(window.Frame().Origin.Y * FScale)));
  Compose(onScreen);
  // FLastPresented owns its region: the previous one is destroyed before it is replaced.
  cairo_region_destroy(FLastPresented);
  FLastPresented = onScreen;
  ++FPresents;
}

void TOffscreenBackend::StackingChanged() {
  // Moving, raising or hiding a window changes what the screen shows everywhere; the screen is
  // small enough to recompose whole.
  cairo_rectangle_int_t all{0, 0, cairo_image_surface_get_width(FScreen),
                            cairo_image_surface_get_height(FScreen)};
  cairo_region_t* region = cairo_region_create_rectangle(&all);
  Compose(region);
  cairo_region_destroy(region);
}

} // namespace Native
