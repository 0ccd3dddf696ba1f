#pragma once
// The alignment of a parent's children (the Align property of TControl), apart from the
// controls themselves so that a control and a form lay their children out alike.
//
// Order of placement, each group in child order, invisible children skipped:
//   1. MostTop and MostBottom, then MostLeft and MostRight, docked inside the padding;
//   2. Top and Bottom, then Left and Right, docked inside what is left;
//   3. Client, Center, VertCenter, HorzCenter, Horizontal, Vertical, Fit, FitLeft and FitRight
//      inside what is left after all docking;
//   4. Contents: the parent's whole bounds, ignoring padding and siblings.
// Every placement subtracts the child's margins. A docked child keeps its width (Left, Right)
// or height (Top, Bottom); centred ones keep their size; Fit keeps the aspect ratio.

#include "platform/fmx/Types.h"

namespace Fmx {

class TFmxObject;

class TControlAligner {
public:
  // Lays out the TControl children of Parent. Bounds is the parent's rectangle in its own
  // coordinates, Padding its padding (may be null).
  static void AlignChildren(TFmxObject& parent, const TRectF& bounds, const TBounds* padding);
  // The smallest size (X the width, Y the height) in which Parent's docked children do not
  // overlap: the Left and Right ones side by side, the Top and Bottom ones stacked, each of
  // these no narrower than its own docked children need. Margins and paddings count; the
  // other alignments ask for nothing.
  static TPointF MinimumSize(const TFmxObject& parent, const TBounds* padding);
};

} // namespace Fmx
