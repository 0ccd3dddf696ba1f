#pragma once
// TStyleTextObject: the base of the text elements that show a control's text in the colour of
// the control's state. State colours are published by the subclasses with no declared default
// (always stored); one that was never set (0) takes the element's own font colour at load.
// ShadowVisible is stored but no shadow is drawn.

#include "styles/Text.h"

namespace Fmx {

class TStyleTextObject : public TText {
  FMX_CLASS(TStyleTextObject, TText)
public:
  explicit TStyleTextObject(TComponent* owner = nullptr) : TText(owner) {}

  bool ShadowVisible() const { return FShadowVisible; }
  void SetShadowVisible(bool v) { FShadowVisible = v; }

  void Loaded() override;

protected:
  // After loading: every state colour that is 0 takes the font colour. The base has none.
  virtual void FillInColors() {}
  // Sets Color to the font colour when it was never set.
  void FillIn(TAlphaColor& color) const {
    if (color == 0) color = TextSettings()->FontColor();
  }
  // Repaints when the drawn colour changed.
  void ColorMayChange(TAlphaColor before) {
    if (CurrentColor() != before) Repaint();
  }

private:
  bool FShadowVisible = true;
};

} // namespace Fmx
