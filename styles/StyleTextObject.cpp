/*
 * Publishes ShadowVisible (default true) and, after loading, fills zero state colours from the
 * font colour.
 */
#include "styles/StyleTextObject.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TStyleTextObject,
  .Property("ShadowVisible", &TStyleTextObject::ShadowVisible, &TStyleTextObject::SetShadowVisible, true))

void TStyleTextObject::Loaded() {
  TText::Loaded();
  FillInColors();
}

} // namespace Fmx
