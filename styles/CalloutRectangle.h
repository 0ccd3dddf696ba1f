#pragma once
// TCalloutRectangle: a rectangle with a triangular callout on one side (a pop-over's arrow):
// CalloutWidth at its base, CalloutLength out from the side, its centre CalloutOffset from the
// middle of that side. The body is the element less the callout's length on that side; corner
// radii round the body's corners.

#include "styles/Rectangle.h"

namespace Fmx {

enum class TCalloutPosition { Top, Left, Bottom, Right };
FMX_ENUM_TYPE(TCalloutPosition, "Top", "Left", "Bottom", "Right")

class TCalloutRectangle : public TRectangle {
  FMX_CLASS(TCalloutRectangle, TRectangle)
public:
  explicit TCalloutRectangle(TComponent* owner = nullptr) : TRectangle(owner) {}

  float CalloutWidth() const { return FCalloutWidth; }
  void SetCalloutWidth(float v) { FCalloutWidth = v, Repaint(); }
  float CalloutLength() const { return FCalloutLength; }
  void SetCalloutLength(float v) { FCalloutLength = v, Repaint(); }
  TCalloutPosition CalloutPosition() const { return FCalloutPosition; }
  void SetCalloutPosition(TCalloutPosition v) { FCalloutPosition = v, Repaint(); }
  float CalloutOffset() const { return FCalloutOffset; }
  void SetCalloutOffset(float v) { FCalloutOffset = v, Repaint(); }

protected:
  void PaintShape(TCanvas& canvas, float opacity) override;

private:
  float FCalloutWidth = 23;
  float FCalloutLength = 11;
  TCalloutPosition FCalloutPosition = TCalloutPosition::Top;
  float FCalloutOffset = 0;
};

} // namespace Fmx
