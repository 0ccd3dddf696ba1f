#pragma once
// Pixel probes on the demo window at any scale: where a client point lands in pixels, and the
// checks for seams on Button1's nine-slice face and on Edit1's focus ring. A seam is a column
// (or row) of pixels that differs from its neighbours where the picture is uniform: a gap or an
// overlap between two slices, or an edge drawn twice.

#include "tests/app/XSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace KivraTest {

// The window's pixels: Scale pixels per unit, the client area below the 22-unit title bar,
// the window's top-left corner at (Left, Top) on the screen (0, 0 in a picture of its own).
struct TScaledWindow {
  float Scale;
  int Left = 0, Top = 0;
  explicit TScaledWindow(float scale, int left = 0, int top = 0) : Scale(scale), Left(left), Top(top) {}
  int X(float clientX) const { return Left + int(std::floor(clientX * Scale)); }
  int Y(float clientY) const { return Top + int(std::floor((clientY + 22) * Scale)); }
};

inline TRgb FromArgb(uint32_t c) { return TRgb{int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)}; }

inline int Distance(TRgb a, TRgb b) {
  return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
}

// The focus ring's translucent blue over the window's grey.
inline bool IsRingBlue(TRgb p) { return p.B - p.R > 40; }

// Every pixel of a line within Tolerance of the line's first.
template <class Pixel>
void ExpectUniformLine(Pixel pixel, int x0, int y0, int x1, int y1, int tolerance, const char* what) {
  const TRgb first = pixel(x0, y0);
  int worst = 0, worstAt = 0;
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    const int x = x0 + (x1 - x0) * i / std::max(steps, 1), y = y0 + (y1 - y0) * i / std::max(steps, 1);
    const int d = Distance(pixel(x, y), first);
    if (d > worst) worst = d, worstAt = i;
  }
  EXPECT_LE(worst, tolerance) << what << ": a seam " << worstAt << " pixels along the line from (" << x0
                              << ", " << y0 << ")";
}

// Neighbouring pixels of a column within Tolerance of each other: a smooth gradient.
template <class Pixel> void ExpectSmoothColumn(Pixel pixel, int x, int y0, int y1, int tolerance, const char* what) {
  int worst = 0, worstAt = y0;
  for (int y = y0; y < y1; ++y) {
    const int d = Distance(pixel(x, y), pixel(x, y + 1));
    if (d > worst) worst = d, worstAt = y;
  }
  EXPECT_LE(worst, tolerance) << what << ": a seam below pixel row " << worstAt << " of column " << x;
}

// Button1 (16, 64, 89 x 32 units): its face is uniform along a row above the caption, from
// rounded end to rounded end, and a smooth gradient down a column left of the caption: the
// corners, edges and centre of the nine slices meet on both.
template <class Pixel> void ExpectSeamFreeButtonFace(Pixel pixel, const TScaledWindow& w) {
  ExpectUniformLine(pixel, w.X(16 + 5), w.Y(64 + 8), w.X(16 + 89 - 5), w.Y(64 + 8), 3, "Button1's face");
  ExpectSmoothColumn(pixel, w.X(16 + 10), w.Y(64 + 3), w.Y(64 + 32 - 3), 2, "Button1's face");
}

// Edit1's ring (304, 112, 153 x 22 units): the middle of its top stroke is one even band.
template <class Pixel> void ExpectSeamFreeRing(Pixel pixel, const TScaledWindow& w) {
  ExpectUniformLine(pixel, w.X(304 + 6), w.Y(112 - 2), w.X(304 + 153 - 6), w.Y(112 - 2), 3, "Edit1's focus ring");
}

} // namespace KivraTest
