/*
 * Builds rotation matrices and inverts an affine matrix. A rotation about a point shifts that
 * point to the origin, rotates, then shifts back, in that order because A * B applies A first.
 */
#include "platform/graphics/Matrix.h"

#include <cmath>

namespace Fmx {

TMatrix TMatrix::CreateRotation(float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  return {c, s, -s, c, 0, 0};
}

TMatrix TMatrix::CreateRotation(float angle, TPointF center) {
  return CreateTranslation(-center.X, -center.Y) * CreateRotation(angle) *
         CreateTranslation(center.X, center.Y);
}

TMatrix TMatrix::Inverse() const {
  float det = Determinant();
  // A zero or non-finite determinant cannot be divided by, so the identity is returned instead.
  if (det == 0 || !std::isfinite(det)) return Identity();
  float inv = 1.0f / det;
  TMatrix r;
  r.M11 = M22 * inv;
  r.M12 = -M12 * inv;
  r.M21 = -M21 * inv;
  r.M22 = M11 * inv;
  r.M31 = (M21 * M32 - M22 * M31) * inv;
  r.M32 = (M12 * M31 - M11 * M32) * inv;
  return r;
}

} // namespace Fmx
