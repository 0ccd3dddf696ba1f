#include "styles/StylesObjectsUnit.h"

#include "platform/fmx/Layout.h"
#include "platform/rtl/ClassRegistry.h"
#include "styles/ActiveStyleObject.h"
#include "styles/ActiveStyleTextObject.h"
#include "styles/ButtonStyleObject.h"
#include "styles/ButtonStyleTextObject.h"
#include "styles/CheckStyleObject.h"
#include "styles/Image.h"
#include "styles/StyleObject.h"
#include "styles/TabStyleObject.h"
#include "styles/TabStyleTextObject.h"
#include "styles/Text.h"

namespace Fmx {

namespace {
TUnitGuard StylesObjectsGuard;
} // namespace

void RegisterStyleElementClasses() {
  RegisterFmxClasses({
      TControl::StaticClass(), TLayout::StaticClass(),
      // Bitmap elements.
      TStyleObject::StaticClass(), TActiveStyleObject::StaticClass(), TButtonStyleObject::StaticClass(),
      TTabStyleObject::StaticClass(), TCheckStyleObject::StaticClass(),
      // Text elements.
      TText::StaticClass(), TStyleTextObject::StaticClass(), TButtonStyleTextObject::StaticClass(),
      TActiveStyleTextObject::StaticClass(), TTabStyleTextObject::StaticClass(),
      // Holders.
      TImage::StaticClass(),
  });
}

TUnitEntry FmxStylesObjectsUnit() {
  return {"FMX.Styles.Objects", [] { StylesObjectsGuard.Initialization(RegisterStyleElementClasses); },
          [] { StylesObjectsGuard.Finalization(nullptr); }};
}

} // namespace Fmx
