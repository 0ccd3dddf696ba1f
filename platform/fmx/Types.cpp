/*
 * Registers the streamed properties of the value classes and implements their setters. Each setter
 * passes every coordinate through LayoutLength and calls the holder's ValueChanged only when the
 * stored value actually changes. Assign copies from the same class through these setters, so it
 * clamps and notifies like any other change; other sources go to TPersistent::Assign.
 */
#include "platform/fmx/Types.h"

#include "platform/rtl/ClassBuilder.h"

#include <cmath>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TBounds,
  .Property("Left", &TBounds::Left, &TBounds::SetLeft, 0.0f)
  .Property("Top", &TBounds::Top, &TBounds::SetTop, 0.0f)
  .Property("Right", &TBounds::Right, &TBounds::SetRight, 0.0f)
  .Property("Bottom", &TBounds::Bottom, &TBounds::SetBottom, 0.0f))

FMX_IMPLEMENT_CLASS(TPosition,
  .Property("X", &TPosition::X, &TPosition::SetX, 0.0f)
  .Property("Y", &TPosition::Y, &TPosition::SetY, 0.0f))

// Width and Height are always stored: a stored size is what a control shows.
FMX_IMPLEMENT_CLASS(TControlSize,
  .Property("Width", &TControlSize::Width, &TControlSize::SetWidth)
  .Property("Height", &TControlSize::Height, &TControlSize::SetHeight)
  .Property("PlatformDefault", &TControlSize::PlatformDefault, &TControlSize::SetPlatformDefault))

float LayoutLength(float v) { return std::isfinite(v) && std::abs(v) <= MaxLayoutLength ? v : 0.0f; }

TRectF LayoutLengths(const TRectF& r) {
  return {LayoutLength(r.Left), LayoutLength(r.Top), LayoutLength(r.Right), LayoutLength(r.Bottom)};
}

void TBounds::Set(float& field, float v) {
  v = LayoutLength(v);
  // The comparison is made after clamping, so setting 1e30 on a field that is already 0 notifies
  // nothing.
  if (field == v) return;
  field = v;
  if (FHolder) FHolder->ValueChanged(*this);
}

void TBounds::SetRect(const TRectF& rect) {
  const TRectF r = LayoutLengths(rect);
  // All four sides are replaced together, so the holder gets one notification, not four.
  if (FRect == r) return;
  FRect = r;
  if (FHolder) FHolder->ValueChanged(*this);
}

TRectF TBounds::PaddingRect(const TRectF& r) const {
  // With distances 1, 2, 3, 4, the rectangle (0, 0, 100, 50) becomes (1, 2, 97, 46); MarginRect
  // gives (-1, -2, 103, 54).
  return {r.Left + FRect.Left, r.Top + FRect.Top, r.Right - FRect.Right, r.Bottom - FRect.Bottom};
}

TRectF TBounds::MarginRect(const TRectF& r) const {
  return {r.Left - FRect.Left, r.Top - FRect.Top, r.Right + FRect.Right, r.Bottom + FRect.Bottom};
}

void TBounds::Assign(const TPersistent* source) {
  if (auto* b = ObjectAs<TBounds>(source)) {
    SetRect(b->FRect);
    return;
  }
  TPersistent::Assign(source);
}

// Both setters go through SetPoint, so each change is clamped and notified in one place.
void TPosition::SetX(float v) { SetPoint({v, FPoint.Y}); }
void TPosition::SetY(float v) { SetPoint({FPoint.X, v}); }

void TPosition::SetPoint(TPointF point) {
  const TPointF p{LayoutLength(point.X), LayoutLength(point.Y)};
  if (FPoint == p) return;
  FPoint = p;
  if (FHolder) FHolder->ValueChanged(*this);
}

void TPosition::Assign(const TPersistent* source) {
  if (auto* p = ObjectAs<TPosition>(source)) {
    SetPoint(p->FPoint);
    return;
  }
  TPersistent::Assign(source);
}

void TControlSize::SetWidth(float v) { SetSize({v, FSize.Height}); }
void TControlSize::SetHeight(float v) { SetSize({FSize.Width, v}); }

void TControlSize::SetSize(TSizeF size) {
  const TSizeF s{LayoutLength(size.Width), LayoutLength(size.Height)};
  if (FSize == s) return;
  FSize = s;
  if (FHolder) FHolder->ValueChanged(*this);
}

void TControlSize::Assign(const TPersistent* source) {
  if (auto* s = ObjectAs<TControlSize>(source)) {
    // PlatformDefault is copied without a notification; only a size change reaches the holder.
    FPlatformDefault = s->FPlatformDefault;
    SetSize(s->FSize);
    return;
  }
  TPersistent::Assign(source);
}

} // namespace Fmx
