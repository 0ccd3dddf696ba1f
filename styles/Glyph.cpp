#include "styles/Glyph.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

// Under AutoHide the visibility follows the image and is not stored, so that a copy of the
// style reads back exactly as the sheet stores it.
FMX_IMPLEMENT_CLASS(TGlyph,
  .Property("Visible", static_cast<bool (TGlyph::*)() const>(&TControl::Visible),
            static_cast<void (TGlyph::*)(bool)>(&TControl::SetVisible), true)
  .Stored(&TGlyph::VisibleStored)
  .Property("ImageIndex", &TGlyph::ImageIndex, &TGlyph::SetImageIndex, -1)
  .Property("AutoHide", &TGlyph::AutoHide, &TGlyph::SetAutoHide, true))

TGlyph::TGlyph(TComponent* owner) : TControl(owner) { UpdateVisible(); }

void TGlyph::SetImageIndex(int32_t v) {
  if (FImageIndex == v) return;
  FImageIndex = v;
  UpdateVisible();
}

void TGlyph::SetAutoHide(bool v) {
  if (FAutoHide == v) return;
  FAutoHide = v;
  UpdateVisible();
}

void TGlyph::UpdateVisible() {
  if (FAutoHide) SetVisible(FImageIndex >= 0);
}

} // namespace Fmx
