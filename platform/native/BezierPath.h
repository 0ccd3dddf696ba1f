#pragma once

// A closed path in the user space of the current graphics context. Only what the window frame
// needs: a rectangle with elliptical corners, which can be filled, stroked or added to the clip.

#include "platform/native/Geometry.h"

#include <cairo.h>
#include <memory>

namespace Native {

class TBezierPath {
public:
  // Radii larger than half the rectangle's side are reduced to it; negative ones count as 0.
  static std::unique_ptr<TBezierPath> BezierPathWithRoundedRect(const NSRect& rect, float xRadius,
                                                                float yRadius);

  // Intersects the current context's clip with the path; does nothing outside drawing. The clip
  // lasts until the drawing view's state is restored.
  void AddClip() const;
  void Fill() const;
  void Stroke(double lineWidth) const;
  // Lays the path into any Cairo context, replacing its current path.
  void AppendTo(cairo_t* cr) const;

  const NSRect& Rect() const { return FRect; }

private:
  TBezierPath(const NSRect& rect, float xRadius, float yRadius);

  NSRect FRect;
  float FXRadius;
  float FYRadius;
};

} // namespace Native
