#include "focus/FocusAwareStyleObjects.h"

#include "platform/rtl/ClassBuilder.h"

namespace Kivra::Styles {

// The three ring properties, declared default 0 (the animation itself starts at radius 2).
FMX_IMPLEMENT_CLASS(TStyleObjectKivra,
  .Property("Radius", &TStyleObjectKivra::Radius, &TStyleObjectKivra::SetRadius, 0.0f)
  .Property("Inflate", &TStyleObjectKivra::Inflate, &TStyleObjectKivra::SetInflate, 0.0f))

FMX_IMPLEMENT_CLASS(TActiveStyleObjectKivra,
  .Property("Radius", &TActiveStyleObjectKivra::Radius, &TActiveStyleObjectKivra::SetRadius, 0.0f)
  .Property("FocusMarginBottom", &TActiveStyleObjectKivra::FocusMarginBottom,
            &TActiveStyleObjectKivra::SetFocusMarginBottom, 0.0f)
  .Property("Inflate", &TActiveStyleObjectKivra::Inflate, &TActiveStyleObjectKivra::SetInflate, 0.0f))

FMX_IMPLEMENT_CLASS(TCheckStyleObjectKivra,
  .Property("Radius", &TCheckStyleObjectKivra::Radius, &TCheckStyleObjectKivra::SetRadius, 0.0f)
  .Property("FocusMarginBottom", &TCheckStyleObjectKivra::FocusMarginBottom,
            &TCheckStyleObjectKivra::SetFocusMarginBottom, 0.0f)
  .Property("Inflate", &TCheckStyleObjectKivra::Inflate, &TCheckStyleObjectKivra::SetInflate, 0.0f))

FMX_IMPLEMENT_CLASS(TButtonStyleObjectKivra,
  .Property("Radius", &TButtonStyleObjectKivra::Radius, &TButtonStyleObjectKivra::SetRadius, 0.0f)
  .Property("FocusMarginBottom", &TButtonStyleObjectKivra::FocusMarginBottom,
            &TButtonStyleObjectKivra::SetFocusMarginBottom, 0.0f)
  .Property("Inflate", &TButtonStyleObjectKivra::Inflate, &TButtonStyleObjectKivra::SetInflate, 0.0f))

} // namespace Kivra::Styles
