#pragma once
// A vector outline: a list of points, each with the kind of segment that ends there. A curve is
// three consecutive CurveTo points (two control points and the end point), as the stored form
// keeps them. The stored form is the binary property "Path":
//
//   u32 count N, then N points of 12 bytes (kind byte, three zero bytes, X and Y as 32-bit
//   floats), or of 9 bytes (kind, X, Y) when the payload is exactly 4 + 9·N bytes long.
//   Kinds: 0 MoveTo, 1 LineTo, 2 CurveTo, 3 Close. Little-endian throughout.

#include "platform/graphics/Geometry.h"
#include "platform/graphics/Matrix.h"
#include "platform/rtl/Persistent.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Fmx {

enum class TPathPointKind : uint8_t { MoveTo, LineTo, CurveTo, Close };

struct TPathPoint {
  TPathPointKind Kind = TPathPointKind::MoveTo;
  TPointF Point;
  bool operator==(const TPathPoint&) const = default;
};

class TPathData : public TPersistent {
  FMX_CLASS(TPathData, TPersistent)
public:
  TPathData() = default;

  void MoveTo(TPointF p);
  void LineTo(TPointF p);
  void CurveTo(TPointF control1, TPointF control2, TPointF end);
  void ClosePath();
  void Clear();

  const std::vector<TPathPoint>& Points() const { return FPoints; }
  int Count() const { return static_cast<int>(FPoints.size()); }
  bool IsEmpty() const { return FPoints.empty(); }
  // The box around every point, control points included; empty for an empty path.
  TRectF GetBounds() const;
  void ApplyMatrix(const TMatrix& m);
  // Stretches the path so that its bounds fill Rect; a path with no width or no height keeps
  // its extent along that axis and is only moved.
  void FitToRect(const TRectF& rect);

  // Decodes a "Path" payload; throws EReadError ("Stream read error") when it is shorter than its
  // count says and EPropertyConvertError ("Invalid property value") for an unknown point kind.
  static std::vector<TPathPoint> DecodePayload(std::span<const uint8_t> bytes);
  // The 12-byte form of the points.
  static std::vector<uint8_t> EncodePayload(const std::vector<TPathPoint>& points);

  void DefineProperties(TFiler& filer) override;
  void Assign(const TPersistent* source) override;

  // Called after every change of the points.
  std::function<void()> OnChanged;

private:
  void Changed() const {
    if (OnChanged) OnChanged();
  }

  std::vector<TPathPoint> FPoints;
};

} // namespace Fmx
