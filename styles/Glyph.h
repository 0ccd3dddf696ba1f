#pragma once
// TGlyph: the place in a style where a control shows its image-list glyph. It draws nothing of
// its own; ImageIndex -1 means no glyph. With AutoHide (the default) the place is visible only
// while there is a glyph to show, so that an empty place takes no room from the text beside it
// (a button's caption stays centred on the button).

#include "platform/fmx/Control.h"

namespace Fmx {

class TGlyph : public TControl {
  FMX_CLASS(TGlyph, TControl)
public:
  explicit TGlyph(TComponent* owner = nullptr);
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t v);
  bool AutoHide() const { return FAutoHide; }
  void SetAutoHide(bool v);

private:
  void UpdateVisible();
  bool VisibleStored() const { return !FAutoHide && !Visible(); }

  int32_t FImageIndex = -1;
  bool FAutoHide = true;
};

} // namespace Fmx
