#pragma once
// TBitmapSwitchObject: a switch drawn from two bitmap links at a time, a track and a thumb,
// each at its natural size. The track is centred in the element; the thumb sits at the track's
// left end while off and at its right end while on, centred vertically.
//
//   track   checked: TrackHotOn while hot, else TrackOn     unchecked: TrackHot while hot, else Track
//   thumb   pressed: ThumbPressed                           checked: ThumbHotOn while hot, else ThumbOn
//                                                           unchecked: ThumbHot while hot, else Thumb
//
// A hot or pressed link that is empty falls back to the plain one of the same side. Checked,
// hot and pressed are the owning control's IsChecked, IsMouseOver and IsPressed, read when
// their triggers arrive. Cap insets of links stored without them come from Track (track links)
// and Thumb (thumb links).

#include "platform/fmx/Control.h"
#include "styles/BitmapLink.h"

#include <array>
#include <memory>
#include <string>

namespace Fmx {

class TBitmapSwitchObject : public TControl {
  FMX_CLASS(TBitmapSwitchObject, TControl)
public:
  enum TLinkIndex {
    Track, TrackOn, TrackHot, TrackHotOn, TrackZoom, Thumb, ThumbOn, ThumbHot, ThumbHotOn, ThumbPressed,
    TextBitmap, TextBitmapOn, TextBitmapEn, TextBitmapEnOn, TextBitmapJp, TextBitmapJpOn, LinkCount
  };

  explicit TBitmapSwitchObject(TComponent* owner = nullptr);
  ~TBitmapSwitchObject() override;

  const std::string& SourceLookup() const { return FSourceLookup; }
  void SetSourceLookup(const std::string& v) { FSourceLookup = v, Repaint(); }
  TBitmapLinks* Link(TLinkIndex i) const { return FLinks[i].get(); }
  TImageWrapMode TrackWrapMode() const { return FTrackWrapMode; }
  void SetTrackWrapMode(TImageWrapMode v) { FTrackWrapMode = v; }
  TImageWrapMode ThumbWrapMode() const { return FThumbWrapMode; }
  void SetThumbWrapMode(TImageWrapMode v) { FThumbWrapMode = v; }
  float TrackingThumbScale() const { return FTrackingThumbScale; }
  void SetTrackingThumbScale(float v) { FTrackingThumbScale = v; }

  bool Checked() const { return FChecked; }
  const TBitmapLinks* CurrentTrack() const;
  const TBitmapLinks* CurrentThumb() const;

  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override;
  void Loaded() override;

  template <TLinkIndex I> TBitmapLinks* LinkAt() const { return FLinks[I].get(); }

protected:
  void Paint() override;

private:
  const TBitmapLinks* Choose(TLinkIndex wanted, TLinkIndex fallback) const;

  std::string FSourceLookup;
  std::array<std::unique_ptr<TBitmapLinks>, LinkCount> FLinks;
  TImageWrapMode FTrackWrapMode = TImageWrapMode::Stretch;
  TImageWrapMode FThumbWrapMode = TImageWrapMode::Stretch;
  float FTrackingThumbScale = 1;
  bool FChecked = false;
  bool FHot = false;
  bool FPressed = false;
};

} // namespace Fmx
