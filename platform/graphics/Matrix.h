#pragma once
// An affine transformation of the plane, in the framework's row-vector form: a point (x, y)
// maps to (x·M11 + y·M21 + M31, x·M12 + y·M22 + M32). A * B applies A first, then B.

#include "platform/graphics/Geometry.h"

namespace Fmx {

struct TMatrix {
  float M11 = 1, M12 = 0;
  float M21 = 0, M22 = 1;
  float M31 = 0, M32 = 0;

  static constexpr TMatrix Identity() { return {}; }
  static constexpr TMatrix CreateTranslation(float dx, float dy) { return {1, 0, 0, 1, dx, dy}; }
  static constexpr TMatrix CreateScaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Rotation by Angle radians; positive angles turn clockwise on a y-down surface.
  static TMatrix CreateRotation(float angle);
  // Rotation by Angle radians about Center.
  static TMatrix CreateRotation(float angle, TPointF center);

  constexpr TMatrix operator*(const TMatrix& b) const {
    return {M11 * b.M11 + M12 * b.M21,       M11 * b.M12 + M12 * b.M22,
            M21 * b.M11 + M22 * b.M21,       M21 * b.M12 + M22 * b.M22,
            M31 * b.M11 + M32 * b.M21 + b.M31, M31 * b.M12 + M32 * b.M22 + b.M32};
  }
  constexpr TPointF Transform(TPointF p) const {
    return {p.X * M11 + p.Y * M21 + M31, p.X * M12 + p.Y * M22 + M32};
  }
  constexpr float Determinant() const { return M11 * M22 - M12 * M21; }
  // The inverse transformation; the identity for a singular matrix.
  TMatrix Inverse() const;
  constexpr bool operator==(const TMatrix&) const = default;
};

} // namespace Fmx
