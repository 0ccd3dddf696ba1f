/*
 * Draws a bitmap element. The current link is resolved against the image found through
 * SourceLookup (or the style source sheet) at the scene's scale, and the resulting region is drawn
 * with the element's wrap, cap, opacity and tint settings. Paint wraps that drawing in the child
 * effects. DoGetUpdateRect widens the repaint area for a centred picture larger than the element.
 * Setters repaint only when the value actually changes.
 */
#include "styles/CustomStyleObject.h"

#include "platform/fmx/Scene.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"
#include "styles/Effect.h"
#include "styles/Image.h"
#include "styles/StyleImageLookup.h"

namespace Fmx {

// Elements are not hit-testable, and say so in their declared default: a control passes its
// triggers only to locked children that are not hit-testable.
FMX_IMPLEMENT_CLASS(TCustomStyleObject,
  .Property("HitTest", static_cast<bool (TCustomStyleObject::*)() const>(&TControl::HitTest),
            static_cast<void (TCustomStyleObject::*)(bool)>(&TControl::SetHitTest), false)
  .Property("SourceLookup", &TCustomStyleObject::SourceLookup, &TCustomStyleObject::SetSourceLookup, std::string())
  .Object("SourceLink", &TCustomStyleObject::SourceLink)
  .Property("WrapMode", &TCustomStyleObject::WrapMode, &TCustomStyleObject::SetWrapMode, TImageWrapMode::Stretch)
  .Property("CapMode", &TCustomStyleObject::CapMode, &TCustomStyleObject::SetCapMode, TCapWrapMode::Stretch)
  .Property("Opaque", &TCustomStyleObject::Opaque, &TCustomStyleObject::SetOpaque, false)
  .Property("TintColor", TypeInfoAlphaColor(), &TCustomStyleObject::TintColor, &TCustomStyleObject::SetTintColor,
            TAlphaColor(0)))

TCustomStyleObject::TCustomStyleObject(TComponent* owner)
    : TControl(owner) {
  // Matches the declared default of false, so a streamed copy that omits HitTest keeps it off.
  SetHitTest(false);
}

TCustomStyleObject::~TCustomStyleObject() = default;

void TCustomStyleObject::SetSourceLookup(const std::string& v) {
  // Equal values return early and skip the repaint; the other setters follow the same rule.
  if (FSourceLookup == v) return;
  FSourceLookup = v;
  Repaint();
}

void TCustomStyleObject::SetWrapMode(TImageWrapMode v) {
  if (FWrapMode == v) return;
  FWrapMode = v;
  Repaint();
}

void TCustomStyleObject::SetCapMode(TCapWrapMode v) {
  if (FCapMode == v) return;
  FCapMode = v;
  Repaint();
}

void TCustomStyleObject::SetOpaque(bool v) {
  if (FOpaque == v) return;
  FOpaque = v;
  Repaint();
}

void TCustomStyleObject::SetTintColor(TAlphaColor v) {
  if (FTintColor == v) return;
  FTintColor = v;
  Repaint();
}

TImage* TCustomStyleObject::SourceImage() const { return FindStyleImage(*this, FSourceLookup, FStyleSource); }

float TCustomStyleObject::SceneScaleFor(const TCanvas* canvas) const {
  // The scene's scale is used even when a canvas is given; with neither a scene nor a canvas the
  // scale is 1.
  if (const IScene* scene = Scene()) return scene->GetSceneScale();
  return canvas ? canvas->Scale() : 1.0f;
}

bool TCustomStyleObject::CurrentRegion(float sceneScale, TBitmapRegion& region) const {
  const TBitmapLinks* link = CurrentLink();
  // A null or empty link, a missing image or a failed LinkRegion each give false.
  if (!link || link->IsEmpty()) return false;
  const TImage* image = SourceImage();
  return image && LinkRegion(*link, *image->MultiResBitmap(), sceneScale, region);
}

TSizeF TCustomStyleObject::NaturalSize(float sceneScale) const {
  TBitmapRegion region;
  return CurrentRegion(sceneScale, region) ? Fmx::NaturalSize(region) : TSizeF();
}

void TCustomStyleObject::DrawPicture(TCanvas& canvas, const TRectF& rect, TAlphaColor tintColor, float opacity,
                                     bool alignBottom) {
  TBitmapRegion region;
  if (rect.IsEmpty() || !CurrentRegion(SceneScaleFor(&canvas), region)) return;
  TRegionDrawOptions options;
  options.WrapMode = FWrapMode;
  options.CapMode = FCapMode;
  options.AlignBottom = alignBottom;
  if (tintColor == 0) {
    options.Opacity = opacity;
    // Opaque copying is used only at full opacity, since a lower opacity needs blending.
    options.Opaque = FOpaque && opacity >= 1;
    DrawBitmapRegion(canvas, region, rect, options);
    return;
  }
  // A tinted picture: drawn into a layer, recoloured where it has alpha, then composed.
  canvas.BeginLayer();
  DrawBitmapRegion(canvas, region, rect, options);
  // Atop fills only where the layer already has alpha, so the picture's shape is kept; Opacity is
  // applied once, when the layer is composed.
  canvas.FillClip(tintColor, TCompositeOperator::Atop);
  canvas.DrawLayer(canvas.EndLayer(), opacity);
}

void TCustomStyleObject::DrawToCanvas(TCanvas& canvas, const TRectF& rect, TAlphaColor tintColor, float opacity) {
  DrawPicture(canvas, rect, tintColor, opacity, false);
}

void TCustomStyleObject::Paint() {
  TCanvas* canvas = Canvas();
  if (!canvas) return;
  // The shortfall rule: an element in the lower half of its parent keeps its bottom edge.
  const TControl* parent = ParentControl();
  // For example, in a parent 40 high, an element whose bottom is at 30 (more than 20) aligns
  // bottom; one ending at 20 does not.
  const bool alignBottom = parent && BoundsRect().Bottom > parent->Height() / 2;
  PaintWithEffects(*this, *canvas, [&] { DrawPicture(*canvas, LocalRect(), FTintColor, AbsoluteOpacity(), alignBottom); });
}

void TCustomStyleObject::DoGetUpdateRect(TRectF& r) const {
  TControl::DoGetUpdateRect(r);
  // Only Center can draw beyond the element; a region with cap insets is nine-sliced to the
  // element instead.
  if (FWrapMode != TImageWrapMode::Center) return;
  TBitmapRegion region;
  if (!CurrentRegion(SceneScaleFor(nullptr), region) || HasCapInsets(region)) return;
  const TSizeF natural = Fmx::NaturalSize(region);
  // For example, a 32×32 picture in a 24×24 element centred at (12, 12) spans (-4, -4) to (28, 28)
  // before the transform.
  if (natural.Width <= Width() && natural.Height <= Height()) return;
  const TPointF c = LocalRect().CenterPoint();
  const TMatrix m = AbsoluteMatrix();
  const TPointF a = m.Transform({c.X - natural.Width / 2, c.Y - natural.Height / 2});
  const TPointF b = m.Transform({c.X + natural.Width / 2, c.Y + natural.Height / 2});
  // Taking the min and max of the transformed corners keeps the rectangle ordered when the matrix
  // flips an axis.
  r = TRectF::Union(r, {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)});
}

void TCustomStyleObject::StateChanged(const TBitmapLinks* before) {
  // Comparing link pointers means a state change that keeps the same link costs no repaint.
  if (CurrentLink() != before) Repaint();
}

void TCustomStyleObject::Loaded() {
  TControl::Loaded();
  FillInLinks();
}

} // namespace Fmx
