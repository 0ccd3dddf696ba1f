/*
 * Implements a control tree node that is laid out, painted, hit-tested and focused. Setters change
 * a field, mark the affected area with Repaint in the scene and ask the parent to realign; changes
 * to the Position, Size, Margins and Padding objects come back through ValueChanged. Painting runs
 * PaintTo, then PaintSelf, then PaintChildren down the tree, and a TPaintPass lets UpdateRect be
 * memoised for one pass. Flag setters raise triggers through StartTriggerAnimation, which routes
 * them to animations and to locked, non-hit-testable children, and settles the framework focus
 * ring. Where an area can shrink or move, Repaint is called before the change as well as after it.
 */
#include "platform/fmx/Control.h"

#include "platform/fmx/Animation.h"
#include "platform/fmx/ControlAligner.h"
#include "platform/fmx/Scene.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/PathData.h"
#include "platform/rtl/ClassBuilder.h"

#include <cmath>
#include <numbers>

namespace Fmx {

bool GlobalDisableFocusEffect = false;

// Margins and Padding are stored only once they have been made, as MarginsStored and PaddingStored
// report.
FMX_IMPLEMENT_CLASS(TControl,
  .Object("Position", &TControl::Position)
  .Object("Size", &TControl::Size)
  .Object("Margins", &TControl::Margins).Stored(&TControl::MarginsStored)
  .Object("Padding", &TControl::Padding).Stored(&TControl::PaddingStored)
  .Property("Align", &TControl::Align, &TControl::SetAlign, TAlignLayout::None)
  .Property("FixedWidth", &TControl::FixedWidth, &TControl::SetFixedWidth, 0.0f)
  .Property("FixedHeight", &TControl::FixedHeight, &TControl::SetFixedHeight, 0.0f)
  .Property("Visible", &TControl::Visible, &TControl::SetVisible, true)
  .Property("Opacity", &TControl::Opacity, &TControl::SetOpacity, 1.0f)
  .Property("ClipChildren", &TControl::ClipChildren, &TControl::SetClipChildren, false)
  .Property("ClipParent", &TControl::ClipParent, &TControl::SetClipParent, false)
  .Property("RotationAngle", &TControl::RotationAngle, &TControl::SetRotationAngle, 0.0f)
  .Property("HitTest", &TControl::HitTest, &TControl::SetHitTest, true)
  .Property("Locked", &TControl::Locked, &TControl::SetLocked, false)
  .Property("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
  .Property("CanFocus", &TControl::CanFocus, &TControl::SetCanFocus, false)
  .Property("TabOrder", &TControl::TabOrder, &TControl::SetTabOrder, -1)
  .Property("TabStop", &TControl::TabStop, &TControl::SetTabStop, true)
  .Property("DisableFocusEffect", &TControl::DisableFocusEffect, &TControl::SetDisableFocusEffect, false)
  // The flags kept at run time (pointer, focus, window, drag) are published so that trigger
  // conditions can read them, but never stored.
  .ReadOnly("IsMouseOver", &TControl::IsMouseOver)
  .Property("IsPressed", &TControl::IsPressed, &TControl::SetIsPressed, false)
  .ReadOnly("IsFocused", &TControl::IsFocused)
  .Property("IsSelected", &TControl::IsSelected, &TControl::SetIsSelected, false)
  .Property("IsChecked", &TControl::IsChecked, &TControl::SetIsChecked, false)
  .Property("IsActive", &TControl::IsActive, &TControl::SetIsActive, false)
  .Stored(&TControl::RunTimeFlagStored)
  .Property("IsExpanded", &TControl::IsExpanded, &TControl::SetIsExpanded, false)
  .Property("IsDropDown", &TControl::IsDropDown, &TControl::SetIsDropDown, false)
  .Property("IsDragOver", &TControl::IsDragOver, &TControl::SetIsDragOver, false)
  .Stored(&TControl::RunTimeFlagStored))

TControl::TControl(TComponent* owner) : TFmxObject(owner), FPosition(this), FSize(this) {}

TControl::~TControl() = default;

// Made on demand through the const getters; no control is ever const itself.
TBounds* TControl::Margins() const {
  // Holder() registers this control as the value holder, so later edits to the bounds come back
  // through ValueChanged.
  if (!FMargins) FMargins = std::make_unique<TBounds>(Holder());
  return FMargins.get();
}

TBounds* TControl::Padding() const {
  if (!FPadding) FPadding = std::make_unique<TBounds>(Holder());
  return FPadding.get();
}

// Dispatches on which owned object changed, by address. A margin or padding that was never made
// has a null address here, so it cannot match any value.
void TControl::ValueChanged(const TPersistent& value) {
  if (&value == &FPosition) {
    // A move invalidates the rectangle last painted and the new update rectangle.
    BoundsChanged(FPaintedRect);
  } else if (&value == &FSize) {
    // A resize also runs Resize, lays out the children in the new bounds, and lets an aligned
    // control's parent lay it out again.
    BoundsChanged(FPaintedRect);
    Resize();
    Realign();
    ParentRealign();
  } else if (&value == FMargins.get()) {
    ParentRealign();
  } else if (&value == FPadding.get()) {
    PaddingChanged();
  }
}

const TBounds& TControl::ZeroBounds() {
  // This is one shared, default-constructed instance that stands in for bounds that have not been
  // made.
  static const TBounds zero;
  return zero;
}

// Position and size are set separately, so each one raises its own ValueChanged, with its own
// repaint and layout.
void TControl::SetBounds(float x, float y, float width, float height) {
  FPosition.SetPoint({x, y});
  FSize.SetSize({width, height});
}

void TControl::SetAlign(TAlignLayout v) {
  if (FAlign == v) return;
  FAlign = v;
  ParentRealign();
}

void TControl::Realign() {
  // The counter stops re-entry when the aligner resizes children whose changes lead back here.
  // During loading nothing is laid out; Loaded realigns afterwards. A padding that was never made
  // is passed as null.
  if (FRealigning > 0 || IsLoading()) return;
  ++FRealigning;
  TControlAligner::AlignChildren(*this, LocalRect(), FPadding.get());
  --FRealigning;
}

void TControl::ParentRealign() {
  // A control with Align None does not take part in its parent's layout.
  if (FAlign == TAlignLayout::None) return;
  if (TControl* parent = ParentControl()) parent->Realign();
}

void TControl::SetVisible(bool v) {
  if (FVisible == v) return;
  // Repaint runs before FVisible is cleared, because Repaint does nothing once the control is
  // hidden, and the area it covered must still be cleared.
  if (!v) Repaint();
  FVisible = v;
  if (v) {
    // Its subtree was passed over while it was hidden: the next paint prepares it.
    PrepareNeeded();
    Repaint();
  }
  ParentRealign();
}

void TControl::SetOpacity(float v) {
  if (FOpacity == v) return;
  FOpacity = v;
  Repaint();
}

float TControl::AbsoluteOpacity() const {
  float o = FOpacity;
  // For example, an opacity of 0.5 inside a parent at 0.5 inside a root at 1 gives 0.25.
  for (TControl* p = ParentControl(); p; p = p->ParentControl()) o *= p->FOpacity;
  return o;
}

void TControl::SetClipChildren(bool v) {
  if (FClipChildren == v) return;
  // Repaint runs before and after the change: unclipped children may reach past the control, so
  // both the old area and the new one must be covered.
  Repaint();
  FClipChildren = v;
  Repaint();
}

void TControl::SetClipParent(bool v) {
  if (FClipParent == v) return;
  FClipParent = v;
  // The parent's face is cut by this control's rectangle, so the parent repaints.
  if (TControl* parent = ParentControl()) parent->Repaint();
}

void TControl::SetRotationAngle(float v) {
  if (FRotationAngle == v) return;
  // The rotated bounding box changes, so both the old box and the new one are marked.
  Repaint();
  FRotationAngle = v;
  Repaint();
}

void TControl::SetEnabled(bool v) {
  if (FEnabled == v) return;
  FEnabled = v;
  // A focused control that becomes disabled takes the focus off the root.
  if (!v && IsFocused())
    if (IRoot* root = Root()) root->SetFocused(nullptr);
  Repaint();
}

bool TControl::AbsoluteEnabled() const {
  // Walks up to the root. One disabled ancestor is enough to disable the control.
  for (const TControl* c = this; c; c = c->ParentControl())
    if (!c->FEnabled) return false;
  return true;
}

bool TControl::AbsoluteVisible() const {
  for (const TControl* c = this; c; c = c->ParentControl())
    if (!c->FVisible) return false;
  return true;
}

// Tab lands only on a control that can focus, is a tab stop, and is visible and enabled up to the
// root.
bool TControl::IsTabStop() const { return FCanFocus && FTabStop && AbsoluteVisible() && AbsoluteEnabled(); }

void TControl::SetFlag(bool& field, bool v, const char* trigger) {
  // An unchanged value raises no trigger.
  if (field == v) return;
  field = v;
  StartTriggerAnimation(this, trigger);
}

void TControl::SetIsActive(bool v) {
  // This check is needed because SetFlag's own check would not stop DoActiveChanged.
  if (FIsActive == v) return;
  SetFlag(FIsActive, v, "IsActive");
  DoActiveChanged();
}

bool TControl::RootActive() const {
  IRoot* root = Root();
  // A control outside a root counts as active.
  return !root || root->GetActive();
}

void TControl::SetIsMouseOver(bool v) {
  if (FIsMouseOver == v) return;
  FIsMouseOver = v;
  StartTriggerAnimation(this, "IsMouseOver");
  if (v)
    DoMouseEnter();
  else
    DoMouseLeave();
}

void TControl::SetIsFocused(bool v) {
  if (FIsFocused == v) return;
  FIsFocused = v;
  // DoEnter and DoExit raise IsFocused, which reaches the ring through StartTriggerAnimation. When
  // focus effects are off, they raise nothing, and the ring is called directly below. In both
  // cases the ring gets the trigger once.
  if (v)
    DoEnter();
  else
    DoExit();
  // The framework's ring shows where the keyboard is even where the style's focus effects are
  // off: they raised no trigger, so the ring is told here.
  if (!FocusEffectsOn()) TriggerFocusRing("IsFocused");
}

void TControl::DoEnter() {
  if (FocusEffectsOn()) StartTriggerAnimation(this, "IsFocused");
}

void TControl::DoExit() {
  if (FocusEffectsOn()) StartTriggerAnimation(this, "IsFocused");
}

// Whether an element that the triggers reach (through every locked control that is not
// hit-testable, as StartTriggerAnimation passes them) draws the focus itself.
static bool TriggersReachFocusElement(const TFmxObject& parent) {
  // Descends the way StartTriggerAnimation does. Animations are skipped. A control that is not
  // locked, or is hit-testable, ends that branch. Other objects are searched.
  for (int i = 0; i < parent.ChildrenCount(); ++i) {
    const TFmxObject* child = parent.Children(i);
    if (child->Is<TAnimation>()) continue;
    if (const auto* control = ObjectAs<TControl>(child)) {
      if (!control->Locked() || control->HitTest()) continue;
      if (control->ShowsFocus()) return true;
    }
    if (TriggersReachFocusElement(*child)) return true;
  }
  return false;
}

void TControl::TriggerFocusRing(const std::string& trigger) {
  // Only IsFocused decides whether the ring is made or dropped. Other triggers go only to a ring
  // that already exists.
  if (trigger == "IsFocused") {
    // Settled anew at every focus change and with every new style copy (which raises
    // IsFocused on a focused control): a style whose elements draw a ring keeps the framework's
    // out.
    const TFocusRingMaker& maker = FocusRingMaker();
    // A ring that is still shown is repainted before it is dropped, while UpdateRect still covers
    // its band.
    if (!maker || TriggersReachFocusElement(*this)) {
      if (FocusRingShown()) Repaint();
      FFocusRing.reset();
      return;
    }
    // The ring is made only on gaining focus. Once made, it is kept after the focus leaves, until
    // a style that draws its own focus replaces it.
    if (!FFocusRing && FIsFocused) FFocusRing = maker(*this);
  }
  if (!FFocusRing) return;
  // A ring that goes off takes its band out of the update rectangle: that band, as it was,
  // must still be repainted. (A ring that comes on repaints the grown rectangle itself.)
  const bool wasShown = FFocusRing->Shown();
  // The band is taken before Trigger, because UpdateRect includes the ring only while it is shown.
  const TRectF band = wasShown ? UpdateRect() : TRectF();
  FFocusRing->Trigger(*this, trigger);
  if (wasShown && !FFocusRing->Shown() && FVisible)
    if (IScene* scene = Scene(); scene && !scene->WhollyInvalid()) scene->AddUpdateRect(band);
}

TRectF TControl::FocusRingRect() const {
  // For example, an outline of (0, 0, 100, 20) with a reach of 3 becomes (-3, -3, 103, 23).
  TRectF r = FocusOutline().Rect;
  const float reach = FFocusRing ? FFocusRing->Reach() : 0;
  r.Inflate(reach, reach);
  return r;
}

void TControl::PaintFocusRing(TCanvas& canvas, const TRectF& dirty) {
  if (!FocusRingShown() || !AbsoluteVisible()) return;
  // The check is made in absolute coordinates, against the bounding box of the possibly rotated
  // ring rectangle.
  if (!AbsoluteBounds(FocusRingRect()).IntersectsWith(dirty)) return;
  TCanvasSaveState save(canvas);
  // A control scrolled partly out of a list's view shows its ring only where it shows itself.
  for (const TControl* p = ParentControl(); p; p = p->ParentControl())
    if (p->FClipChildren) canvas.IntersectClipRect(p->GetAbsoluteRect());
  canvas.MultiplyMatrix(AbsoluteMatrix());
  FFocusRing->Paint(canvas, FocusOutline());
}

void TControl::StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) {
  // The ring sees only the control's own triggers. A trigger forwarded into a child keeps the
  // original instance, so that child's ring stays untouched.
  if (instance == this) TriggerFocusRing(trigger);
  // Children may change while a trigger runs (an animation that frees a part), so index.
  for (int i = 0; i < ChildrenCount(); ++i) {
    TFmxObject* child = Children(i);
    if (auto* animation = ObjectAs<TAnimation>(child)) {
      animation->StartTrigger(instance, trigger);
    } else if (auto* control = ObjectAs<TControl>(child)) {
      // Only locked controls that are not hit-testable carry the trigger further. Other child
      // controls raise their own triggers.
      if (control->FLocked && !control->FHitTest) control->StartTriggerAnimation(instance, trigger);
    } else {
      child->StartTriggerAnimation(instance, trigger);
    }
  }
}

TControl* TControl::ParentControl() const { return ObjectAs<TControl>(Parent()); }

TMatrix TControl::LocalMatrix() const {
  // With no rotation, the matrix is just the translation to Position.
  TMatrix m = TMatrix::CreateTranslation(FPosition.X(), FPosition.Y());
  if (FRotationAngle == 0) return m;
  const float radians = FRotationAngle * std::numbers::pi_v<float> / 180.0f;
  // The rotation about the centre comes first, then the translation. For example, 90 degrees
  // becomes pi/2 radians.
  return TMatrix::CreateRotation(radians, LocalRect().CenterPoint()) * m;
}

TMatrix TControl::AbsoluteMatrix() const {
  TMatrix m = LocalMatrix();
  // Applies this control's matrix first, then each ancestor's, outwards to the root.
  for (TControl* p = ParentControl(); p; p = p->ParentControl()) m = m * p->LocalMatrix();
  return m;
}

TRectF TControl::GetAbsoluteRect() const { return AbsoluteBounds(LocalRect()); }

TRectF TControl::AbsoluteBounds(const TRectF& r) const {
  const TMatrix m = AbsoluteMatrix();
  // All four corners are transformed. Under rotation, the box must hold them all: a 100×20
  // rectangle turned 90 degrees about its centre gives a box 20 wide and 100 high.
  const TPointF corners[] = {m.Transform(r.TopLeft()), m.Transform({r.Right, r.Top}),
                             m.Transform({r.Left, r.Bottom}), m.Transform(r.BottomRight())};
  TRectF out{corners[0].X, corners[0].Y, corners[0].X, corners[0].Y};
  for (const TPointF& p : corners) {
    out.Left = std::min(out.Left, p.X);
    out.Top = std::min(out.Top, p.Y);
    out.Right = std::max(out.Right, p.X);
    out.Bottom = std::max(out.Bottom, p.Y);
  }
  return out;
}

bool TControl::PointInObject(TPointF absolute) const { return LocalRect().Contains(AbsoluteToLocal(absolute)); }

TControl* TControl::ObjectAtPoint(TPointF absolute) {
  // A hidden or disabled control hides its whole subtree from hits.
  if (!FVisible || !FEnabled) return nullptr;
  const bool inside = PointInObject(absolute);
  // Children of a clipping control cannot be hit outside it. Unclipped children can be hit beyond
  // the parent's rectangle.
  if (FClipChildren && !inside) return nullptr;
  // Children are checked last to first: later children paint on top, so they are hit first.
  for (int i = ChildrenCount() - 1; i >= 0; --i)
    if (auto* child = ObjectAs<TControl>(Children(i)))
      if (TControl* hit = child->ObjectAtPoint(absolute)) return hit;
  // A control that is not hit-testable still lets its children be hit.
  return inside && FHitTest ? this : nullptr;
}

void TControl::DoGetUpdateRect(TRectF& r) const {
  r = GetAbsoluteRect();
  // Children of a clipping control cannot draw outside it, so the control's own rectangle is
  // enough.
  if (FClipChildren) return;
  for (int i = 0; i < ChildrenCount(); ++i)
    if (auto* child = ObjectAs<TControl>(Children(i)); child && child->FVisible)
      r = TRectF::Union(r, child->UpdateRect());
}

TRectF TControl::UpdateRect() const {
  // The memo is valid only while a pass lives and only for the pass that made it. Each new
  // TPaintPass raises FPass, so older memos miss.
  if (FDepth > 0 && FUpdateRectPass == FPass) return FUpdateRectMemo;
  TRectF r;
  DoGetUpdateRect(r);
  if (FocusRingShown()) r = TRectF::Union(r, AbsoluteBounds(FocusRingRect()));
  if (FDepth > 0) {
    FUpdateRectPass = FPass;
    FUpdateRectMemo = r;
  }
  return r;
}

void TControl::Repaint() {
  if (!FVisible) return;
  // When the scene is wholly invalid, adding rectangles would change nothing.
  if (IScene* scene = Scene(); scene && !scene->WhollyInvalid()) scene->AddUpdateRect(UpdateRect());
}

void TControl::BoundsChanged(const TRectF& oldPainted) {
  IScene* scene = Scene();
  if (!scene || !FVisible || scene->WhollyInvalid()) return;
  // The old painted rectangle is cleared first, then Repaint marks the new update rectangle.
  if (!oldPainted.IsEmpty()) scene->AddUpdateRect(oldPainted);
  Repaint();
}

void TControl::PaintTo(TCanvas& canvas, const TRectF& dirty) {
  // A control that is hidden or fully transparent paints nothing, not even its children, and keeps
  // its old FPaintedRect.
  if (!FVisible || FOpacity <= 0) return;
  const TRectF update = UpdateRect();
  if (!update.IntersectsWith(dirty)) return;
  // Records what is now on screen. BoundsChanged and DoRemoveObject invalidate it later.
  FPaintedRect = update;
  TCanvasSaveState save(canvas);
  // Adds this control's mapping to the parent's, which is already on the canvas.
  canvas.MultiplyMatrix(LocalMatrix());
  // The face is painted whenever the dirty area meets the update rectangle, not only the
  // control's own: an element that draws beyond itself (a focus ring) must be redrawn when a
  // repaint touches only that band. The canvas is clipped to the dirty area.
  PaintSelf(canvas);
  PaintChildren(canvas, dirty);
}

void TControl::PaintSelf(TCanvas& canvas) {
  TCanvasSaveState save(canvas);
  // Children that clip their parent keep this control's face out of their rectangles.
  TPathData cut;
  bool cutting = false;
  // The path is built as the control's own rectangle, added once, plus each visible ClipParent
  // child's rectangle, taken into this control's coordinates through the child's LocalMatrix.
  for (int i = 0; i < ChildrenCount(); ++i)
    if (auto* child = ObjectAs<TControl>(Children(i)); child && child->FVisible && child->FClipParent) {
      if (!cutting) {
        const TRectF own = LocalRect();
        cut.MoveTo(own.TopLeft());
        cut.LineTo({own.Right, own.Top});
        cut.LineTo(own.BottomRight());
        cut.LineTo({own.Left, own.Bottom});
        cut.ClosePath();
      }
      cutting = true;
      const TMatrix m = child->LocalMatrix();
      const TRectF r = child->LocalRect();
      cut.MoveTo(m.Transform(r.TopLeft()));
      cut.LineTo(m.Transform({r.Right, r.Top}));
      cut.LineTo(m.Transform(r.BottomRight()));
      cut.LineTo(m.Transform({r.Left, r.Bottom}));
      cut.ClosePath();
    }
  if (cutting) canvas.IntersectClipPath(cut);
  // Canvas() is non-null only while Paint runs.
  FCanvas = &canvas;
  Paint();
  FCanvas = nullptr;
}

void TControl::PaintChildren(TCanvas& canvas, const TRectF& dirty) {
  TCanvasSaveState save(canvas);
  if (FClipChildren) canvas.IntersectClipRect(LocalRect());
  for (int i = 0; i < ChildrenCount(); ++i)
    if (auto* child = ObjectAs<TControl>(Children(i))) child->PaintTo(canvas, dirty);
}

void TControl::ApplyFixedSize(float fixedWidth, float fixedHeight) {
  // A value of 0 or below leaves that side unchanged.
  if (fixedWidth > 0) SetWidth(fixedWidth);
  if (fixedHeight > 0) SetHeight(fixedHeight);
}

void TControl::MouseDown(Native::TMouseButton button, Native::TShiftState, TPointF) {
  // Only the left button presses the control.
  if (button == Native::TMouseButton::Left) SetIsPressed(true);
}

void TControl::MouseMove(Native::TShiftState, TPointF) {}

void TControl::MouseUp(Native::TMouseButton button, Native::TShiftState, TPointF) {
  // Click fires only if the pointer is still over the control on release. A press that is dragged
  // off and released there just un-presses the control.
  if (button != Native::TMouseButton::Left || !FIsPressed) return;
  SetIsPressed(false);
  if (FIsMouseOver) Click();
}

void TControl::Click() {}

void TControl::KeyDown(uint16_t&, char32_t&, Native::TShiftState) {}
void TControl::MouseWheel(Native::TShiftState, int, bool&) {}

void TControl::KeyUp(uint16_t&, char32_t&, Native::TShiftState) {}

void TControl::Loaded() {
  // Layout was skipped while loading, so it runs once here, after the base has finished loading.
  TFmxObject::Loaded();
  Realign();
}

void TControl::DoAddObject(TFmxObject* child) {
  // Repaint does nothing for a hidden child or outside a scene.
  if (auto* control = ObjectAs<TControl>(child)) control->Repaint();
}

void TControl::DoRemoveObject(TFmxObject* child) {
  // The child will no longer be painted through this tree, so the area it last painted is
  // invalidated in this control's scene.
  if (auto* control = ObjectAs<TControl>(child); control && control->FVisible)
    if (IScene* scene = Scene(); scene && !control->FPaintedRect.IsEmpty()) scene->AddUpdateRect(control->FPaintedRect);
}

// Adding or removing children may change the layout.
void TControl::ChildrenChanged() { Realign(); }

void TControl::RemovingFromRoot(IRoot& root) {
  // The root is told before the base removal goes on.
  root.ControlRemoved(this);
  TFmxObject::RemovingFromRoot(root);
}

} // namespace Fmx
