/*
 * Declares the four focus-aware elements that the style unit registers. Each pairs
 * TFocusRingElement with one framework bitmap element class. Only the constructor is their own: it
 * passes the owner through the template, which creates the ring animation for the element.
 */
#pragma once
// The focus-aware style elements of the pack: the framework's bitmap elements with a focus
// ring (FocusRingElement.h tells the shared design).

#include "focus/FocusRingElement.h"
#include "styles/ActiveStyleObject.h"
#include "styles/ButtonStyleObject.h"
#include "styles/CheckStyleObject.h"
#include "styles/StyleObject.h"

namespace Kivra::Styles {

class TStyleObjectKivra : public TFocusRingElement<Fmx::TStyleObject> {
  // The second argument is the framework element because the template declares no class of its own
  // to name.
  FMX_CLASS(TStyleObjectKivra, Fmx::TStyleObject)
public:
  // The owner goes on to the framework base, and the animation gets this element as the control it
  // repaints.
  explicit TStyleObjectKivra(Fmx::TComponent* owner = nullptr) : TFocusRingElement(owner) {}
};

class TActiveStyleObjectKivra : public TFocusRingElement<Fmx::TActiveStyleObject> {
  FMX_CLASS(TActiveStyleObjectKivra, Fmx::TActiveStyleObject)
public:
  explicit TActiveStyleObjectKivra(Fmx::TComponent* owner = nullptr) : TFocusRingElement(owner) {}
};

class TCheckStyleObjectKivra : public TFocusRingElement<Fmx::TCheckStyleObject> {
  FMX_CLASS(TCheckStyleObjectKivra, Fmx::TCheckStyleObject)
public:
  explicit TCheckStyleObjectKivra(Fmx::TComponent* owner = nullptr) : TFocusRingElement(owner) {}
};

class TButtonStyleObjectKivra : public TFocusRingElement<Fmx::TButtonStyleObject> {
  FMX_CLASS(TButtonStyleObjectKivra, Fmx::TButtonStyleObject)
public:
  explicit TButtonStyleObjectKivra(Fmx::TComponent* owner = nullptr) : TFocusRingElement(owner) {}
};

} // namespace Kivra::Styles
