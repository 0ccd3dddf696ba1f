/*
 * Paints a callout rectangle in two parts. The body is the shape rectangle shortened by
 * CalloutLength on the callout's side; it is filled and stroked as a rounded rectangle. The
 * triangle has its base on that side of the body and its tip on the outer edge; it is filled, and
 * its two slanted edges are stroked. CalloutPosition picks the side that is cut and the axis along
 * which CalloutOffset moves the triangle from that side's centre.
 */
#include "styles/CalloutRectangle.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/PathData.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TCalloutRectangle,
  .Property("CalloutWidth", &TCalloutRectangle::CalloutWidth, &TCalloutRectangle::SetCalloutWidth, 23.0f)
  .Property("CalloutLength", &TCalloutRectangle::CalloutLength, &TCalloutRectangle::SetCalloutLength, 11.0f)
  .Property("CalloutPosition", &TCalloutRectangle::CalloutPosition, &TCalloutRectangle::SetCalloutPosition,
            TCalloutPosition::Top)
  .Property("CalloutOffset", &TCalloutRectangle::CalloutOffset, &TCalloutRectangle::SetCalloutOffset, 0.0f))

void TCalloutRectangle::PaintShape(TCanvas& canvas, float opacity) {
  const TRectF outer = ShapeRect();
  TRectF body = outer;
  // For example, a shape from (0, 0) to (100, 50) with Top, length 11, width 23 and offset 0 gives
  // a body top of 11, a base from (38.5, 11) to (61.5, 11) and a tip at (50, 0).
  const float len = FCalloutLength, half = FCalloutWidth / 2;
  // The callout's base runs along one side of the body; its tip lies on the element's edge.
  TPointF a, tip, b;
  switch (FCalloutPosition) {
  case TCalloutPosition::Top: {
    body.Top += len;
    const float c = outer.CenterPoint().X + FCalloutOffset;
    a = {c - half, body.Top}, tip = {c, outer.Top}, b = {c + half, body.Top};
    break;
  }
  case TCalloutPosition::Bottom: {
    body.Bottom -= len;
    const float c = outer.CenterPoint().X + FCalloutOffset;
    a = {c - half, body.Bottom}, tip = {c, outer.Bottom}, b = {c + half, body.Bottom};
    break;
  }
  case TCalloutPosition::Left: {
    body.Left += len;
    const float c = outer.CenterPoint().Y + FCalloutOffset;
    a = {body.Left, c - half}, tip = {outer.Left, c}, b = {body.Left, c + half};
    break;
  }
  case TCalloutPosition::Right: {
    body.Right -= len;
    const float c = outer.CenterPoint().Y + FCalloutOffset;
    a = {body.Right, c - half}, tip = {outer.Right, c}, b = {body.Right, c + half};
    break;
  }
  }
  canvas.FillRect(body, XRadius(), YRadius(), Corners(), opacity, CornerType());
  TPathData arrow;
  arrow.MoveTo(a);
  arrow.LineTo(tip);
  arrow.LineTo(b);
  arrow.ClosePath();
  // A zero or negative length or width gives no triangle, so the path is neither filled nor
  // stroked.
  if (len > 0 && half > 0) canvas.FillPath(arrow, opacity);
  if (!HasStroke()) return;
  canvas.DrawRect(body, XRadius(), YRadius(), Corners(), opacity, CornerType());
  // Unlike the fill path this one is not closed, so only the two slanted edges are stroked.
  TPathData edges;
  edges.MoveTo(a);
  edges.LineTo(tip);
  edges.LineTo(b);
  if (len > 0 && half > 0) canvas.DrawPath(edges, opacity);
}

} // namespace Fmx
