#pragma once
// TThumb: the part of a track that the pointer drags ("thumb"). While the left button holds it,
// every move sets the track's Value for the thumb's new place: the press point stays under the
// pointer along the track. It never takes the focus; its face shows normal, hot and pressed,
// after the thumb's own flags.

#include "platform/fmx/StyledControl.h"

namespace Fmx {

class TTrack;

class TThumb : public TStyledControl {
  FMX_CLASS(TThumb, TStyledControl)
public:
  explicit TThumb(TComponent* owner = nullptr);

  // The track the thumb belongs to: the nearest TTrack above it, or null.
  TTrack* Track() const;

  void MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;
  void MouseMove(Native::TShiftState shift, TPointF local) override;
  void MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;
  // Hands every trigger to the thumb's face as the thumb's own: a control that holds the thumb
  // in its style (a track bar) passes its triggers down, and its focus must not reach a face
  // whose focused state is empty.
  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override;

private:
  bool FDragging = false;
  TPointF FDownAt; // the press point, in the thumb's coordinates
};

} // namespace Fmx
