#pragma once
// Plane geometry in logical units: points, sizes and rectangles with float coordinates. A
// rectangle is given by its edges; Right and Bottom lie outside it (Width = Right - Left).

#include <algorithm>

namespace Fmx {

struct TPointF {
  float X = 0;
  float Y = 0;

  constexpr TPointF() = default;
  constexpr TPointF(float x, float y) : X(x), Y(y) {}
  constexpr TPointF operator+(TPointF o) const { return {X + o.X, Y + o.Y}; }
  constexpr TPointF operator-(TPointF o) const { return {X - o.X, Y - o.Y}; }
  constexpr bool operator==(const TPointF&) const = default;
};

struct TSizeF {
  float Width = 0;
  float Height = 0;

  constexpr TSizeF() = default;
  constexpr TSizeF(float w, float h) : Width(w), Height(h) {}
  constexpr bool operator==(const TSizeF&) const = default;
};

struct TRectF {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  constexpr TRectF() = default;
  constexpr TRectF(float l, float t, float r, float b) : Left(l), Top(t), Right(r), Bottom(b) {}
  constexpr TRectF(TPointF topLeft, float w, float h)
      : Left(topLeft.X), Top(topLeft.Y), Right(topLeft.X + w), Bottom(topLeft.Y + h) {}

  constexpr float Width() const { return Right - Left; }
  constexpr float Height() const { return Bottom - Top; }
  constexpr TSizeF Size() const { return {Width(), Height()}; }
  constexpr TPointF TopLeft() const { return {Left, Top}; }
  constexpr TPointF BottomRight() const { return {Right, Bottom}; }
  constexpr TPointF CenterPoint() const { return {(Left + Right) / 2, (Top + Bottom) / 2}; }
  // True when the rectangle encloses no area (a zero or negative width or height).
  constexpr bool IsEmpty() const { return !(Right > Left) || !(Bottom > Top); }

  // Left and Top move out by DX and DY, Right and Bottom by the same amounts; negative
  // values shrink the rectangle.
  constexpr void Inflate(float dx, float dy) {
    Left -= dx;
    Top -= dy;
    Right += dx;
    Bottom += dy;
  }
  constexpr void Offset(float dx, float dy) {
    Left += dx;
    Top += dy;
    Right += dx;
    Bottom += dy;
  }
  // Rectangles that only touch along an edge do not intersect.
  constexpr bool IntersectsWith(const TRectF& o) const {
    return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
  }
  // Points on the left and top edges are inside, on the right and bottom edges outside.
  constexpr bool Contains(TPointF p) const {
    return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
  }
  // The smallest rectangle holding both; an empty operand does not count.
  static constexpr TRectF Union(const TRectF& a, const TRectF& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
  }
  // The common part of both, or an empty rectangle at the origin when they do not meet.
  static constexpr TRectF Intersect(const TRectF& a, const TRectF& b) {
    if (!a.IntersectsWith(b)) return {};
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
  }
  constexpr bool operator==(const TRectF&) const = default;
};

} // namespace Fmx
