#pragma once
// TControl: a rectangle in a control tree that is laid out, painted, hit and focused.
//
// Coordinates. A control's own coordinates have their origin at its top-left corner; Position
// is that corner in the parent's coordinates, and RotationAngle turns the control about its
// centre. "Absolute" coordinates are those of the root (a form's client area), in logical
// units. During Paint the canvas's matrix maps the control's own coordinates.
//
// Flags. IsMouseOver, IsPressed, IsFocused, IsSelected, IsChecked, IsActive, IsExpanded,
// IsDropDown and IsDragOver are published Booleans; every change raises the flag's name as a
// trigger (StartTriggerAnimation with the control itself as the instance). IsFocused is raised
// only while focus effects are on for the control (DisableFocusEffect False and the
// framework-wide switch GlobalDisableFocusEffect off).

#include "platform/fmx/FmxObject.h"
#include "platform/fmx/FocusRing.h"
#include "platform/fmx/Types.h"
#include "platform/graphics/Matrix.h"
#include "platform/native/Events.h"

#include <memory>
#include <string>

namespace Fmx {

class TCanvas;
class TRootHost;

// Switches focus effects off for every control of the process.
extern bool GlobalDisableFocusEffect;

class TControl : public TFmxObject, private IValueHolder {
  FMX_CLASS(TControl, TFmxObject)
public:
  explicit TControl(TComponent* owner = nullptr);
  ~TControl() override;

  // --- Layout -----------------------------------------------------------------------------
  TPosition* Position() const { return &FPosition; }
  TControlSize* Size() const { return &FSize; }
  // Margins and padding are made when first asked for here, to change them or to stream them:
  // most controls never have any. Code that only reads them uses MarginsValue/PaddingValue.
  TBounds* Margins() const;
  TBounds* Padding() const;
  // The margins and padding as they stand, made or not: zero bounds until they are made.
  const TBounds& MarginsValue() const { return FMargins ? *FMargins : ZeroBounds(); }
  const TBounds& PaddingValue() const { return FPadding ? *FPadding : ZeroBounds(); }
  float Width() const { return FSize.Width(); }
  float Height() const { return FSize.Height(); }
  void SetWidth(float v) { FSize.SetWidth(v); }
  void SetHeight(float v) { FSize.SetHeight(v); }
  // Position and size in the parent's coordinates, before rotation.
  TRectF BoundsRect() const { return TRectF(FPosition.Point(), Width(), Height()); }
  void SetBounds(float x, float y, float width, float height);
  // (0, 0, Width, Height).
  TRectF LocalRect() const { return {0, 0, Width(), Height()}; }

  TAlignLayout Align() const { return FAlign; }
  void SetAlign(TAlignLayout v);
  // The size a style's root gives the control it is applied to; 0 leaves that side alone.
  float FixedWidth() const { return FFixedWidth; }
  void SetFixedWidth(float v) { FFixedWidth = LayoutLength(v); }
  float FixedHeight() const { return FFixedHeight; }
  void SetFixedHeight(float v) { FFixedHeight = LayoutLength(v); }

  // Lays the children out by their Align inside this control's bounds and padding. Called by
  // the control itself whenever its size, padding or an aligned child changes.
  void Realign();

  // --- Appearance -------------------------------------------------------------------------
  bool Visible() const { return FVisible; }
  void SetVisible(bool v);
  float Opacity() const { return FOpacity; }
  void SetOpacity(float v);
  // Opacity multiplied by that of every control above.
  float AbsoluteOpacity() const;
  bool ClipChildren() const { return FClipChildren; }
  void SetClipChildren(bool v);
  // The parent leaves this control's rectangle unpainted (the control paints that area alone).
  bool ClipParent() const { return FClipParent; }
  void SetClipParent(bool v);
  float RotationAngle() const { return FRotationAngle; }
  void SetRotationAngle(float v);

  // --- Input ------------------------------------------------------------------------------
  bool HitTest() const { return FHitTest; }
  void SetHitTest(bool v) { FHitTest = v; }
  // Marks a control of a style copy; no effect on input or layout.
  bool Locked() const { return FLocked; }
  void SetLocked(bool v) { FLocked = v; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v);
  // Enabled and every control above enabled.
  bool AbsoluteEnabled() const;
  bool CanFocus() const { return FCanFocus; }
  void SetCanFocus(bool v) { FCanFocus = v; }
  // Position in the parent's Tab sequence; -1 places the control after those with an order,
  // in child order.
  int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int v) { FTabOrder = v; }
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool v) { FTabStop = v; }
  bool DisableFocusEffect() const { return FDisableFocusEffect; }
  void SetDisableFocusEffect(bool v) { FDisableFocusEffect = v; }
  // The pointer's shape over the control, a value of the cursor table (crDefault 0, crArrow -2,
  // ...). Published by the controls and the shapes, stored by its name in the table.
  int32_t Cursor() const { return FCursor; }
  void SetCursor(int32_t v) { FCursor = v; }
  // Whether Tab can land here: CanFocus, TabStop, visible and enabled up to the root.
  bool IsTabStop() const;
  // Visible up to the root.
  bool AbsoluteVisible() const;

  // --- Flags (published; each change raises its trigger) -----------------------------------
  bool IsMouseOver() const { return FIsMouseOver; }
  bool IsPressed() const { return FIsPressed; }
  void SetIsPressed(bool v) { SetFlag(FIsPressed, v, "IsPressed"); }
  bool IsFocused() const { return FIsFocused; }
  bool IsSelected() const { return FIsSelected; }
  void SetIsSelected(bool v) { SetFlag(FIsSelected, v, "IsSelected"); }
  bool IsChecked() const { return FIsChecked; }
  void SetIsChecked(bool v) { SetFlag(FIsChecked, v, "IsChecked"); }
  // The window the control is in is the active one: the form's activation sets it on every
  // control of the form.
  bool IsActive() const { return FIsActive; }
  void SetIsActive(bool v);
  bool IsExpanded() const { return FIsExpanded; }
  void SetIsExpanded(bool v) { SetFlag(FIsExpanded, v, "IsExpanded"); }
  bool IsDropDown() const { return FIsDropDown; }
  void SetIsDropDown(bool v) { SetFlag(FIsDropDown, v, "IsDropDown"); }
  bool IsDragOver() const { return FIsDragOver; }
  void SetIsDragOver(bool v) { SetFlag(FIsDragOver, v, "IsDragOver"); }
  // Whether a focus change raises "IsFocused" for this control.
  bool FocusEffectsOn() const { return !FDisableFocusEffect && !GlobalDisableFocusEffect; }

  // Whether the window (root) the control is in is the active one; true outside a root. The
  // focus shows only in the active window.
  bool RootActive() const;

  // Hands Trigger to the framework's focus ring (FocusRing.h) when the control raises it
  // itself, then to every child animation and, through every locked child that is not
  // hit-testable (the style copy and its elements), to that child's StartTriggerAnimation.
  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override;

  // --- Focus ring -------------------------------------------------------------------------
  // Whether this element draws its control's focus itself (a focus ring of the style sheet).
  // A control none of whose elements does gets the framework's ring while it has the focus.
  virtual bool ShowsFocus() const { return false; }
  // The face the framework's ring follows: the control's rectangle, square, so that a ring
  // just outside it leaves every pixel of the control alone. A control of another shape
  // (round, a pill, rounded corners) tells its own.
  virtual TFocusOutline FocusOutline() const { return {LocalRect(), 0}; }
  // Whether the framework's ring is drawn around the control now; while it is, the update
  // rectangle covers it.
  bool FocusRingShown() const { return FFocusRing && FFocusRing->Shown(); }
  // Paints the framework's ring when it is shown and meets Dirty (absolute), clipped as the
  // control is by its parents; the canvas's matrix maps absolute coordinates and is restored.
  // The root calls it for its focused control after every control has painted, so that no
  // neighbour covers the ring.
  void PaintFocusRing(TCanvas& canvas, const TRectF& dirty);

  // --- Geometry ---------------------------------------------------------------------------
  TControl* ParentControl() const;
  // Own coordinates to the parent's: rotation about the centre, then the position.
  TMatrix LocalMatrix() const;
  // Own coordinates to absolute ones.
  TMatrix AbsoluteMatrix() const;
  TPointF LocalToAbsolute(TPointF p) const { return AbsoluteMatrix().Transform(p); }
  TPointF AbsoluteToLocal(TPointF p) const { return AbsoluteMatrix().Inverse().Transform(p); }
  // The bounding box of the control's rectangle in absolute coordinates.
  TRectF GetAbsoluteRect() const;
  // Whether an absolute point lies on the control (its own rectangle, rotation included).
  virtual bool PointInObject(TPointF absolute) const;
  // The topmost visible, enabled, hit-testable control at an absolute point in this subtree.
  TControl* ObjectAtPoint(TPointF absolute);

  // --- Painting ---------------------------------------------------------------------------
  // The absolute rectangle that a repaint of this control must cover.
  TRectF UpdateRect() const;
  // While one lives, the controls' update rectangles are taken as fixed: each is worked out
  // once (a parent's covers its children's, so a paint would otherwise work out a deep child's
  // once per ancestor). A root's paint pass holds one.
  class TPaintPass {
  public:
    TPaintPass() { ++FPass, ++FDepth; }
    ~TPaintPass() { --FDepth; }
    TPaintPass(const TPaintPass&) = delete;
    TPaintPass& operator=(const TPaintPass&) = delete;
  };
  // Marks the update rectangle for repainting in the scene; nothing without a scene.
  void Repaint();
  // Paints the control and its children into Canvas, whose matrix is set to map absolute
  // coordinates on entry; Dirty (absolute) limits what is painted. Restores the canvas.
  void PaintTo(TCanvas& canvas, const TRectF& dirty);
  // The canvas of the paint in progress (the scene's), or null.
  TCanvas* Canvas() const { return FCanvas; }

  // --- Input entry points, called by the root host -----------------------------------------
  virtual void MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local);
  virtual void MouseMove(Native::TShiftState shift, TPointF local);
  virtual void MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF local);
  virtual void Click();
  // Key and character for the focused control; setting Key to vkNone (and KeyChar to 0)
  // marks them handled.
  virtual void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift);
  virtual void KeyUp(uint16_t& key, char32_t& keyChar, Native::TShiftState shift);
  // The wheel turned over the control: WheelDelta is 120 a notch (fractions of it from smooth
  // touchpads), positive away from the user. A control that scrolls sets Handled; otherwise
  // the root offers the turn to the parent. The base does nothing.
  virtual void MouseWheel(Native::TShiftState shift, int wheelDelta, bool& handled);
  // How far one notch scrolls: three lines, as the platform does.
  static constexpr float WheelLinesPerNotch = 3;
  static constexpr int WheelDeltaPerNotch = 120;
  // The distance a turn of WheelDelta scrolls content made of lines LineHeight high; positive
  // scrolls towards the end (the wheel turned towards the user).
  static float WheelScrollDistance(int wheelDelta, float lineHeight) {
    return -float(wheelDelta) / WheelDeltaPerNotch * WheelLinesPerNotch * lineHeight;
  }
  // Called before the first paint and whenever the control joins a scene: the place where a
  // styled control takes its style. The base does nothing.
  virtual void PrepareForPaint() {}

  void Loaded() override;

protected:
  // Paints the control's own face in its own coordinates; the base paints nothing.
  virtual void Paint() {}
  // Paints the children in child order (clipping to the control when ClipChildren is set).
  virtual void PaintChildren(TCanvas& canvas, const TRectF& dirty);
  // Sets R to the absolute rectangle a repaint must cover: the base takes the control's
  // rectangle and its unclipped children's; a control that draws outside grows it.
  virtual void DoGetUpdateRect(TRectF& r) const;
  // Applies a style root's FixedWidth and FixedHeight; a control that lies sideways (a
  // vertical track) swaps them. 0 leaves that side as it is.
  virtual void ApplyFixedSize(float fixedWidth, float fixedHeight);
  // After a size change; the base realigns the children.
  virtual void Resize() {}
  // The focus entered or left the control (IsFocused is already set).
  virtual void DoEnter();
  virtual void DoExit();
  // The window's activation changed (IsActive is already set).
  virtual void DoActiveChanged() {}
  // The pointer entered or left the control (IsMouseOver is already set).
  virtual void DoMouseEnter() {}
  virtual void DoMouseLeave() {}

  void DoAddObject(TFmxObject* child) override;
  void DoRemoveObject(TFmxObject* child) override;
  void ChildrenChanged() override;
  void RemovingFromRoot(IRoot& root) override;
  // The parent's layout must change when this control's size, margins, align or visibility do.
  void ParentRealign();
  // After a change of Padding; the base realigns the children.
  virtual void PaddingChanged() { Realign(); }

private:
  friend class TRootHost;
  void SetFlag(bool& field, bool v, const char* trigger);
  bool RunTimeFlagStored() const { return false; }
  void ValueChanged(const TPersistent& value) override;
  IValueHolder* Holder() const { return const_cast<TControl*>(this); }
  // Margins and padding that were never made have nothing to store.
  bool MarginsStored() const { return FMargins != nullptr; }
  bool PaddingStored() const { return FPadding != nullptr; }
  static const TBounds& ZeroBounds();
  void SetIsMouseOver(bool v);
  void SetIsFocused(bool v);
  void BoundsChanged(const TRectF& oldAbsoluteUpdate);
  void PaintSelf(TCanvas& canvas);
  // The bounding box in absolute coordinates of a rectangle in the control's own.
  TRectF AbsoluteBounds(const TRectF& local) const;
  // Makes, keeps or drops the framework's ring and hands it the control's own trigger.
  void TriggerFocusRing(const std::string& trigger);
  // The framework's ring with the band it reaches over, in the control's own coordinates.
  TRectF FocusRingRect() const;

  // Position and size are handed out as changeable through the const getters, as every
  // control has them; margins and padding likewise, made on demand.
  mutable TPosition FPosition;
  mutable TControlSize FSize;
  mutable std::unique_ptr<TBounds> FMargins;
  mutable std::unique_ptr<TBounds> FPadding;
  TAlignLayout FAlign = TAlignLayout::None;
  float FFixedWidth = 0;
  float FFixedHeight = 0;
  float FOpacity = 1;
  float FRotationAngle = 0;
  int FTabOrder = -1;
  int32_t FCursor = 0; // crDefault
  bool FVisible = true;
  bool FClipChildren = false;
  bool FClipParent = false;
  bool FHitTest = true;
  bool FLocked = false;
  bool FEnabled = true;
  bool FCanFocus = false;
  bool FTabStop = true;
  bool FDisableFocusEffect = false;
  bool FIsMouseOver = false;
  bool FIsPressed = false;
  bool FIsFocused = false;
  bool FIsSelected = false;
  bool FIsChecked = false;
  bool FIsActive = false;
  bool FIsExpanded = false;
  bool FIsDropDown = false;
  bool FIsDragOver = false;
  int FRealigning = 0;
  TRectF FPaintedRect; // absolute update rectangle at the last paint: what is on screen
  static inline uint64_t FPass = 0;  // the current (or last) paint pass
  static inline int FDepth = 0;      // paint passes alive
  mutable uint64_t FUpdateRectPass = 0;
  mutable TRectF FUpdateRectMemo;    // UpdateRect() as worked out in pass FUpdateRectPass
  TCanvas* FCanvas = nullptr; // set while the control paints, not owned
  // The framework's focus ring, made when the control first takes the focus with a style that
  // shows none; dropped when a new style shows its own.
  std::unique_ptr<IFocusRing> FFocusRing;
};

} // namespace Fmx
