/*
 * Defines the unit entry for FMX.Styles.Objects and the list of classes it registers. Both the
 * unit's initialization and its finalization pass through one file-local guard, and registration
 * happens only within initialization.
 */
#include "styles/StylesObjectsUnit.h"

#include "platform/fmx/Layout.h"
#include "platform/rtl/ClassRegistry.h"
#include "styles/ActiveStyleObject.h"
#include "styles/ActiveStyleTextObject.h"
#include "styles/ButtonStyleObject.h"
#include "styles/ButtonStyleTextObject.h"
#include "styles/BitmapListAnimation.h"
#include "styles/BitmapSwitchObject.h"
#include "styles/CalloutRectangle.h"
#include "styles/CheckStyleObject.h"
#include "styles/ColorAnimation.h"
#include "styles/Ellipse.h"
#include "styles/FloatAnimation.h"
#include "styles/FloatKeyAnimation.h"
#include "styles/Glyph.h"
#include "styles/GridLayout.h"
#include "styles/Image.h"
#include "styles/InnerGlowEffect.h"
#include "styles/Path.h"
#include "styles/Rectangle.h"
#include "styles/ShadowEffect.h"
#include "styles/StyleHolders.h"
#include "styles/StyleObject.h"
#include "styles/TabStyleObject.h"
#include "styles/TabStyleTextObject.h"
#include "styles/Text.h"

namespace Fmx {

namespace {
// Shared by both unit steps, so that repeated invocations run each step only once.
TUnitGuard StylesObjectsGuard;
} // namespace

// Tools and tests can call this directly; calling it this way skips the guard, so it registers
// again on every call.
void RegisterStyleElementClasses() {
  // A new style element class has to be added to this list for style streams to create it by name.
  // The base classes TControl, TLayout and TFmxObject are listed too, so sheets may name them
  // directly.
  RegisterFmxClasses({
      TControl::StaticClass(), TLayout::StaticClass(),
      // Bitmap elements.
      TStyleObject::StaticClass(), TActiveStyleObject::StaticClass(), TButtonStyleObject::StaticClass(),
      TTabStyleObject::StaticClass(), TCheckStyleObject::StaticClass(), TBitmapSwitchObject::StaticClass(),
      // Text elements.
      TText::StaticClass(), TStyleTextObject::StaticClass(), TButtonStyleTextObject::StaticClass(),
      TActiveStyleTextObject::StaticClass(), TTabStyleTextObject::StaticClass(),
      // Holders.
      TFmxObject::StaticClass(), TBrushObject::StaticClass(), TColorObject::StaticClass(),
      TFontObject::StaticClass(), TGlyph::StaticClass(), TImage::StaticClass(), TGridLayout::StaticClass(),
      // Shapes and effects.
      TRectangle::StaticClass(), TEllipse::StaticClass(), TCircle::StaticClass(), TCalloutRectangle::StaticClass(),
      TPath::StaticClass(), TShadowEffect::StaticClass(), TInnerGlowEffect::StaticClass(),
      // Animations.
      TFloatAnimation::StaticClass(), TColorAnimation::StaticClass(), TFloatKeyAnimation::StaticClass(),
      TBitmapListAnimation::StaticClass(),
  });
}

TUnitEntry FmxStylesObjectsUnit() {
  // Finalization gives the guard no step of its own to run.
  return {"FMX.Styles.Objects", [] { StylesObjectsGuard.Initialization(RegisterStyleElementClasses); },
          [] { StylesObjectsGuard.Finalization(nullptr); }};
}

} // namespace Fmx
