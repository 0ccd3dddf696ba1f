#pragma once
// TCustomStyleObject: the base of the bitmap elements. It draws one region of its style's image
// (named by SourceLookup) for the current state's link: nine-slice when the region has cap
// insets, otherwise by WrapMode. Subclasses choose the link (CurrentLink) from the owning
// control's flags, which they read when a trigger arrives.
//
// Every state an element has after loading comes from its published properties or is rebuilt in
// Loaded (the cap insets taken from the normal link), because a control's copy of a style is
// written to a stream and read back.

#include "platform/fmx/Control.h"
#include "styles/BitmapLink.h"
#include "styles/BitmapRegion.h"

#include <memory>
#include <string>

namespace Fmx {

class TImage;

class TCustomStyleObject : public TControl {
  FMX_CLASS(TCustomStyleObject, TControl)
public:
  explicit TCustomStyleObject(TComponent* owner = nullptr);
  ~TCustomStyleObject() override;

  const std::string& SourceLookup() const { return FSourceLookup; }
  void SetSourceLookup(const std::string& v);
  TBitmapLinks* SourceLink() const { return &FSourceLink; }
  TImageWrapMode WrapMode() const { return FWrapMode; }
  void SetWrapMode(TImageWrapMode v);
  TCapWrapMode CapMode() const { return FCapMode; }
  void SetCapMode(TCapWrapMode v);
  // Copied without blending when drawn at full opacity.
  bool Opaque() const { return FOpaque; }
  void SetOpaque(bool v);
  // Non-zero: the picture is drawn in this colour, keeping its alpha (template images).
  TAlphaColor TintColor() const { return FTintColor; }
  void SetTintColor(TAlphaColor v);

  // A sheet to find SourceLookup in, for an element drawn outside any scene whose style is not
  // the active one (a painter's clone). Not owned; must outlive the element's drawing.
  void SetStyleSource(const TFmxObject* sheet) { FStyleSource = sheet; }

  // The link of the current state; null or empty draws nothing.
  virtual const TBitmapLinks* CurrentLink() const { return &FSourceLink; }
  // The region the current link gives at SceneScale; false when nothing would be drawn.
  bool CurrentRegion(float sceneScale, TBitmapRegion& region) const;
  // The size of the current region in logical units at SceneScale; (0, 0) without one.
  TSizeF NaturalSize(float sceneScale) const;

  // Draws the current picture into Rect of Canvas (the canvas's current coordinates), tinted
  // with TintColor when that is not 0, at Opacity. Picks the bitmap by the element's scene
  // scale, or by the canvas's scale outside a scene. Used by painters that draw an element
  // outside its tree (the title bar).
  void DrawToCanvas(TCanvas& canvas, const TRectF& rect, TAlphaColor tintColor, float opacity);

  void Loaded() override;

protected:
  // The picture at the element's absolute opacity. Subclasses that add to the picture (a
  // focus ring) call this first.
  void Paint() override;
  // The base rectangle, grown by what a picture centred at natural size draws outside the
  // element.
  void DoGetUpdateRect(TRectF& r) const override;
  // After loading: links without cap insets take them from the normal link. The base fills
  // nothing (SourceLink is the normal link).
  virtual void FillInLinks() {}
  // Repaints after a change of state when the drawn link changed.
  void StateChanged(const TBitmapLinks* before);

  float SceneScaleFor(const TCanvas* canvas) const;
  TImage* SourceImage() const;

private:
  void DrawPicture(TCanvas& canvas, const TRectF& rect, TAlphaColor tintColor, float opacity, bool alignBottom);

  std::string FSourceLookup;
  // Links are held in the element (a sheet and its copies have thousands), changeable through
  // the const getters like the other sub-objects.
  mutable TBitmapLinks FSourceLink{this};
  TImageWrapMode FWrapMode = TImageWrapMode::Stretch;
  TCapWrapMode FCapMode = TCapWrapMode::Stretch;
  bool FOpaque = false;
  TAlphaColor FTintColor = 0;
  const TFmxObject* FStyleSource = nullptr; // not owned
};

} // namespace Fmx
