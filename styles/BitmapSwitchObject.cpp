#include "styles/BitmapSwitchObject.h"

#include "platform/fmx/Scene.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"
#include "styles/Image.h"
#include "styles/StyleImageLookup.h"

namespace Fmx {

using S = TBitmapSwitchObject;

FMX_IMPLEMENT_CLASS(TBitmapSwitchObject,
  .Property("HitTest", static_cast<bool (S::*)() const>(&TControl::HitTest),
            static_cast<void (S::*)(bool)>(&TControl::SetHitTest), false)
  .Property("SourceLookup", &S::SourceLookup, &S::SetSourceLookup, std::string())
  .Object("Track", &S::LinkAt<S::Track>)
  .Object("TrackOn", &S::LinkAt<S::TrackOn>)
  .Object("TrackHot", &S::LinkAt<S::TrackHot>)
  .Object("TrackHotOn", &S::LinkAt<S::TrackHotOn>)
  .Object("TrackZoom", &S::LinkAt<S::TrackZoom>)
  .Object("Thumb", &S::LinkAt<S::Thumb>)
  .Object("ThumbOn", &S::LinkAt<S::ThumbOn>)
  .Object("ThumbHot", &S::LinkAt<S::ThumbHot>)
  .Object("ThumbHotOn", &S::LinkAt<S::ThumbHotOn>)
  .Object("ThumbPressed", &S::LinkAt<S::ThumbPressed>)
  .Object("TextBitmap", &S::LinkAt<S::TextBitmap>)
  .Object("TextBitmapOn", &S::LinkAt<S::TextBitmapOn>)
  .Object("TextBitmapEn", &S::LinkAt<S::TextBitmapEn>)
  .Object("TextBitmapEnOn", &S::LinkAt<S::TextBitmapEnOn>)
  .Object("TextBitmapJp", &S::LinkAt<S::TextBitmapJp>)
  .Object("TextBitmapJpOn", &S::LinkAt<S::TextBitmapJpOn>)
  .Property("TrackWrapMode", &S::TrackWrapMode, &S::SetTrackWrapMode, TImageWrapMode::Stretch)
  .Property("ThumbWrapMode", &S::ThumbWrapMode, &S::SetThumbWrapMode, TImageWrapMode::Stretch)
  .Property("TrackingThumbScale", &S::TrackingThumbScale, &S::SetTrackingThumbScale, 1.0f))

TBitmapSwitchObject::TBitmapSwitchObject(TComponent* owner) : TControl(owner) {
  SetHitTest(false);
  for (auto& link : FLinks) link = std::make_unique<TBitmapLinks>(this);
}

TBitmapSwitchObject::~TBitmapSwitchObject() = default;

const TBitmapLinks* TBitmapSwitchObject::Choose(TLinkIndex wanted, TLinkIndex fallback) const {
  return FLinks[wanted]->IsEmpty() ? FLinks[fallback].get() : FLinks[wanted].get();
}

const TBitmapLinks* TBitmapSwitchObject::CurrentTrack() const {
  if (FChecked) return FHot ? Choose(TrackHotOn, TrackOn) : FLinks[TrackOn].get();
  return FHot ? Choose(TrackHot, Track) : FLinks[Track].get();
}

const TBitmapLinks* TBitmapSwitchObject::CurrentThumb() const {
  const TLinkIndex plain = FChecked ? ThumbOn : Thumb;
  if (FPressed) return Choose(ThumbPressed, plain);
  if (FHot) return Choose(FChecked ? ThumbHotOn : ThumbHot, plain);
  return FLinks[plain].get();
}

void TBitmapSwitchObject::StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) {
  TControl::StartTriggerAnimation(instance, trigger);
  const auto* c = ObjectAs<TControl>(instance);
  if (!c) return;
  const bool before[] = {FChecked, FHot, FPressed};
  if (SameText(trigger, "IsChecked")) FChecked = c->IsChecked();
  if (SameText(trigger, "IsMouseOver")) FHot = c->IsMouseOver();
  if (SameText(trigger, "IsPressed")) FPressed = c->IsPressed();
  if (before[0] != FChecked || before[1] != FHot || before[2] != FPressed) Repaint();
}

void TBitmapSwitchObject::Loaded() {
  TControl::Loaded();
  for (int i = TrackOn; i <= TrackZoom; ++i) FLinks[i]->TakeCapInsetsFrom(*FLinks[Track]);
  for (int i = ThumbOn; i <= ThumbPressed; ++i) FLinks[i]->TakeCapInsetsFrom(*FLinks[Thumb]);
}

void TBitmapSwitchObject::Paint() {
  TCanvas* canvas = Canvas();
  const TImage* image = FindStyleImage(*this, FSourceLookup);
  if (!canvas || !image) return;
  const IScene* scene = Scene();
  const float scale = scene ? scene->GetSceneScale() : canvas->Scale();
  TBitmapRegion track, thumb;
  const bool hasTrack = LinkRegion(*CurrentTrack(), *image->MultiResBitmap(), scale, track);
  const bool hasThumb = LinkRegion(*CurrentThumb(), *image->MultiResBitmap(), scale, thumb);
  const TRectF local = LocalRect();
  const TSizeF t = hasTrack ? NaturalSize(track) : local.Size();
  const TPointF c = local.CenterPoint();
  const TRectF trackRect{c.X - t.Width / 2, c.Y - t.Height / 2, c.X + t.Width / 2, c.Y + t.Height / 2};
  TRegionDrawOptions options;
  options.Opacity = AbsoluteOpacity();
  if (hasTrack) {
    options.WrapMode = FTrackWrapMode;
    DrawBitmapRegion(*canvas, track, trackRect, options);
  }
  if (hasThumb) {
    const TSizeF n = NaturalSize(thumb);
    const float x = FChecked ? trackRect.Right - n.Width : trackRect.Left;
    options.WrapMode = FThumbWrapMode;
    DrawBitmapRegion(*canvas, thumb, {x, c.Y - n.Height / 2, x + n.Width, c.Y + n.Height / 2}, options);
  }
}

} // namespace Fmx
