#pragma once
// TCornerButton: a push button whose face is a rectangle shaped by the button
// ("cornerbuttonstyle"). It hands its XRadius, YRadius, Corners, CornerType and Sides to the
// style's "background" part whenever it takes its style and whenever one of them changes; a
// style whose "background" lacks such a property is left as it is. Pressing behaves as
// TCustomButton's.

#include "platform/fmx/controls/CustomButton.h"
#include "platform/graphics/CanvasTypes.h"

namespace Fmx {

class TCornerButton : public TCustomButton {
  FMX_CLASS(TCornerButton, TCustomButton)
public:
  explicit TCornerButton(TComponent* owner = nullptr);

  float XRadius() const { return FXRadius; }
  void SetXRadius(float v);
  float YRadius() const { return FYRadius; }
  void SetYRadius(float v);
  TCorners Corners() const { return FCorners; }
  void SetCorners(TCorners v);
  TCornerType CornerType() const { return FCornerType; }
  void SetCornerType(TCornerType v);
  TSides Sides() const { return FSides; }
  void SetSides(TSides v);

  // The face's rectangle with its corners of XRadius.
  TFocusOutline FocusOutline() const override { return {LocalRect(), FXRadius}; }

protected:
  void ApplyStyle() override;

private:
  void UpdateBackground();

  float FXRadius = 3;
  float FYRadius = 3;
  TCorners FCorners = AllCorners;
  TCornerType FCornerType = TCornerType::Round;
  TSides FSides = AllSides;
};

} // namespace Fmx
