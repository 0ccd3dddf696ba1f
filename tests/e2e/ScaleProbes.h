#pragma once
// Pixel probes on the demo window at any scale, for seams on Button1's nine-slice face and on
// Edit1's focus ring. A seam is a pixel that differs from its neighbours where the picture is
// uniform (or a smooth gradient): a gap or an overlap between two slices, or an edge drawn
// twice. Pixel is any callable that answers 0xRRGGBB for a client point in units, so that the
// same probes read a headless picture and the screen.

#include "tests/e2e/support/ScreenImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace E2e {

inline int Distance(uint32_t a, uint32_t b) {
  return std::max(
      {std::abs(Red(a) - Red(b)), std::abs(Green(a) - Green(b)), std::abs(Blue(a) - Blue(b))});
}

// Every pixel of a row (client units X0 to X1 at Y, stepped by Step units, one device pixel or
// less) within Tolerance of the first.
template <class Pixel>
void ExpectUniformRow(Pixel pixel, float x0, float x1, float y, float step, int tolerance,
                      const char* what) {
  const uint32_t first = pixel(x0, y);
  int worst = 0;
  float worstAt = x0;
  for (float x = x0; x <= x1; x += step) {
    const int d = Distance(pixel(x, y), first);
    if (d > worst) worst = d, worstAt = x;
  }
  EXPECT_LE(worst, tolerance) << what << ": a seam at x = " << worstAt << " units, row y = " << y;
}

// Neighbouring pixels down a column within Tolerance of each other: a smooth gradient.
template <class Pixel>
void ExpectSmoothColumn(Pixel pixel, float x, float y0, float y1, float step, int tolerance,
                        const char* what) {
  int worst = 0;
  float worstAt = y0;
  for (float y = y0; y + step <= y1; y += step) {
    const int d = Distance(pixel(x, y), pixel(x, y + step));
    if (d > worst) worst = d, worstAt = y;
  }
  EXPECT_LE(worst, tolerance) << what << ": a seam below y = " << worstAt
                              << " units, column x = " << x;
}

// Button1 (16, 64, 89 x 32 units): its face is uniform along a row above the caption, from
// rounded end to rounded end, and a smooth gradient down a column left of the caption: the
// corners, edges and centre of the nine slices meet on both.
template <class Pixel> void ExpectSeamFreeButtonFace(Pixel pixel, float scale) {
  ExpectUniformRow(pixel, 16 + 5, 16 + 89 - 5, 64 + 8, 1 / scale, 3, "Button1's face");
  ExpectSmoothColumn(pixel, 16 + 10, 64 + 3, 64 + 32 - 3, 1 / scale, 2, "Button1's face");
}

// Edit1's ring (304, 112, 153 x 22 units, grown by 1, 4 units thick): the middle of its top
// stroke is one even band of translucent blue.
template <class Pixel> void ExpectSeamFreeRing(Pixel pixel, float scale) {
  EXPECT_TRUE(IsBluish(pixel(380, 110))) << std::hex << pixel(380, 110);
  ExpectUniformRow(pixel, 304 + 6, 304 + 153 - 6, 110, 1 / scale, 3, "Edit1's focus ring");
}

} // namespace E2e
