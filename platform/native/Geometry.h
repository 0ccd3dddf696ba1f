#pragma once

// The value types of native windows. A rectangle is an origin and a size in points, four
// 32-bit floats, laid out exactly as the "{NSRect={NSPoint=ff}{NSSize=ff}}" type encoding of a
// drawing method says. Inside a view the origin is the bottom-left corner and y grows upwards.

#include <algorithm>

namespace Native {

struct NSPoint {
  float X = 0;
  float Y = 0;
  bool operator==(const NSPoint&) const = default;
};

struct NSSize {
  float Width = 0;
  float Height = 0;
  bool operator==(const NSSize&) const = default;
};

struct NSRect {
  NSPoint Origin;
  NSSize Size;

  float Left() const { return Origin.X; }
  float Bottom() const { return Origin.Y; }
  float Right() const { return Origin.X + Size.Width; }
  float Top() const { return Origin.Y + Size.Height; }
  bool IsEmpty() const { return Size.Width <= 0 || Size.Height <= 0; }
  bool Contains(NSPoint p) const {
    return p.X >= Left() && p.X < Right() && p.Y >= Bottom() && p.Y < Top();
  }
  bool operator==(const NSRect&) const = default;
};

inline NSRect MakeRect(float x, float y, float width, float height) {
  return NSRect{{x, y}, {width, height}};
}

// The common part of two rectangles; empty (zero size) when they do not meet.
inline NSRect Intersection(const NSRect& a, const NSRect& b) {
  float left = std::max(a.Left(), b.Left());
  float bottom = std::max(a.Bottom(), b.Bottom());
  float right = std::min(a.Right(), b.Right());
  float top = std::min(a.Top(), b.Top());
  if (right <= left || top <= bottom) return NSRect{{left, bottom}, {0, 0}};
  return NSRect{{left, bottom}, {right - left, top - bottom}};
}

} // namespace Native
