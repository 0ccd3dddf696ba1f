/*
 * Builds a vector outline as a flat list of kinded points, edits it, and converts it to and from
 * the binary "Path" payload. Every edit ends in Changed, so OnChanged sees each change. FitToRect
 * measures the points with GetBounds and moves them through ApplyMatrix. Writing always uses the
 * 12-byte layout.
 */
#include "platform/graphics/PathData.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <cstring>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TPathData)

void TPathData::MoveTo(TPointF p) {
  FPoints.push_back({TPathPointKind::MoveTo, p});
  Changed();
}

void TPathData::LineTo(TPointF p) {
  FPoints.push_back({TPathPointKind::LineTo, p});
  Changed();
}

void TPathData::CurveTo(TPointF control1, TPointF control2, TPointF end) {
  FPoints.push_back({TPathPointKind::CurveTo, control1});
  FPoints.push_back({TPathPointKind::CurveTo, control2});
  FPoints.push_back({TPathPointKind::CurveTo, end});
  Changed();
}

void TPathData::ClosePath() {
  // Close carries a default point, which GetBounds and ApplyMatrix skip.
  FPoints.push_back({TPathPointKind::Close, {}});
  Changed();
}

void TPathData::Clear() {
  FPoints.clear();
  Changed();
}

TRectF TPathData::GetBounds() const {
  bool any = false;
  TRectF r;
  for (const TPathPoint& p : FPoints) {
    if (p.Kind == TPathPointKind::Close) continue;
    // The first non-Close point seeds the box, so the box does not start at the origin; with no
    // such point the default TRectF is returned.
    if (!any) {
      r = {p.Point.X, p.Point.Y, p.Point.X, p.Point.Y};
      any = true;
      continue;
    }
    r.Left = std::min(r.Left, p.Point.X);
    r.Top = std::min(r.Top, p.Point.Y);
    r.Right = std::max(r.Right, p.Point.X);
    r.Bottom = std::max(r.Bottom, p.Point.Y);
  }
  return r;
}

void TPathData::ApplyMatrix(const TMatrix& m) {
  for (TPathPoint& p : FPoints)
    if (p.Kind != TPathPointKind::Close) p.Point = m.Transform(p.Point);
  Changed();
}

void TPathData::FitToRect(const TRectF& rect) {
  if (FPoints.empty()) return;
  TRectF b = GetBounds();
  // Zero-width bounds would divide by zero, so scale 1 keeps that extent. For example, bounds
  // (10,10)-(30,20) fitted into (0,0)-(100,50) give sx = sy = 5, and (30,20) goes to (20,10) and
  // then to (100,50).
  float sx = b.Width() > 0 ? rect.Width() / b.Width() : 1.0f;
  float sy = b.Height() > 0 ? rect.Height() / b.Height() : 1.0f;
  // Shift the bounds' corner to the origin, scale, then shift to Rect's corner; A * B applies A
  // first.
  ApplyMatrix(TMatrix::CreateTranslation(-b.Left, -b.Top) * TMatrix::CreateScaling(sx, sy) *
              TMatrix::CreateTranslation(rect.Left, rect.Top));
}

namespace {

uint32_t ReadU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

float ReadSingle(const uint8_t* p) {
  uint32_t bits = ReadU32(p);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

void WriteU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

} // namespace

std::vector<TPathPoint> TPathData::DecodePayload(std::span<const uint8_t> bytes) {
  if (bytes.size() < 4) throw EReadError(std::string(Msg::ReadError));
  // Widened to 64 bits so that 12·count cannot overflow in the length check.
  const uint64_t count = ReadU32(bytes.data());
  const uint64_t body = bytes.size() - 4;
  // Only a body of exactly 9·count bytes is packed: count 2 with 18 bytes is packed, with 24 or
  // more it is read as 12-byte points, and with 20 it throws.
  const uint64_t pointSize = body == 9 * count ? 9 : 12;
  if (body < pointSize * count) throw EReadError(std::string(Msg::ReadError));
  const size_t xOffset = pointSize == 9 ? 1 : 4;

  std::vector<TPathPoint> points;
  // Reserved only after the length check, so the reservation is bounded by the payload size.
  points.reserve(count);
  const uint8_t* p = bytes.data() + 4;
  for (uint64_t i = 0; i < count; ++i, p += pointSize) {
    if (p[0] > static_cast<uint8_t>(TPathPointKind::Close))
      throw EPropertyConvertError(std::string(Msg::InvalidPropertyValue));
    points.push_back({static_cast<TPathPointKind>(p[0]),
                      {ReadSingle(p + xOffset), ReadSingle(p + xOffset + 4)}});
  }
  return points;
}

std::vector<uint8_t> TPathData::EncodePayload(const std::vector<TPathPoint>& points) {
  std::vector<uint8_t> out;
  out.reserve(4 + 12 * points.size());
  WriteU32(out, static_cast<uint32_t>(points.size()));
  for (const TPathPoint& p : points) {
    out.push_back(static_cast<uint8_t>(p.Kind));
    // Three zero bytes pad the kind, so X and Y sit at offsets 4 and 8 of each point.
    out.insert(out.end(), 3, 0);
    uint32_t bits;
    std::memcpy(&bits, &p.Point.X, 4);
    WriteU32(out, bits);
    std::memcpy(&bits, &p.Point.Y, 4);
    WriteU32(out, bits);
  }
  return out;
}

void TPathData::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Path",
      [this](std::span<const uint8_t> bytes) {
        FPoints = DecodePayload(bytes); // decodes fully before replacing anything
        // A payload that throws leaves the points as they were, and Changed is not called.
        Changed();
      },
      [this] { return EncodePayload(FPoints); }, !FPoints.empty());
}

void TPathData::Assign(const TPersistent* source) {
  if (auto* p = ObjectAs<TPathData>(source)) {
    // Only the points are copied; OnChanged stays this object's own.
    FPoints = p->FPoints;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

} // namespace Fmx
