#pragma once
// TGlyph: the place in a style where a control shows its image-list glyph. It draws nothing of
// its own; ImageIndex -1 means no glyph.

#include "platform/fmx/Control.h"

namespace Fmx {

class TGlyph : public TControl {
  FMX_CLASS(TGlyph, TControl)
public:
  explicit TGlyph(TComponent* owner = nullptr) : TControl(owner) {}
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t v) { FImageIndex = v; }

private:
  int32_t FImageIndex = -1;
};

} // namespace Fmx
