#pragma once
// The design the four focus-aware style elements share: a bitmap element of the framework that
// owns a TFocusAnimation and draws its ring over the element's own picture while the control
// the element belongs to has the keyboard focus.
//
// Every override runs the base class's own implementation first and then adds its step:
//   Paint                  the picture, then the ring (nothing while the ring is hidden)
//   DoGetUpdateRect        the base rectangle grown by 3 on every side, ring shown or not
//   StartTriggerAnimation  the element's own state change, then the trigger passed to the
//                          animation unless the triggering control has DisableFocusEffect set
//   ShowsFocus             true: the control's focus shows through this element
// Radius, Inflate and FocusMarginBottom are read and written straight through to the animation
// with no repaint. Their declared stream default is 0 while the animation starts with a radius
// of 2: a copy made through a stream of an element whose radius is 0 draws radius 2.

#include "focus/FocusAnimation.h"
#include "platform/fmx/Control.h"

#include <memory>
#include <string>

namespace Kivra::Styles {

template <class TBase> class TFocusRingElement : public TBase {
public:
  explicit TFocusRingElement(Fmx::TComponent* owner)
      : TBase(owner), FFocusAnimation(TFocusAnimation::CreateAnimation(this)) {}

  float Radius() const { return FFocusAnimation->Radius(); }
  void SetRadius(float v) { FFocusAnimation->SetRadius(v); }
  float Inflate() const { return FFocusAnimation->Inflate(); }
  void SetInflate(float v) { FFocusAnimation->SetInflate(v); }
  float FocusMarginBottom() const { return FFocusAnimation->FocusMarginBottom(); }
  void SetFocusMarginBottom(float v) { FFocusAnimation->SetFocusMarginBottom(v); }
  TFocusAnimation& FocusAnimation() const { return *FFocusAnimation; }

  void StartTriggerAnimation(Fmx::TFmxObject* instance, const std::string& trigger) override {
    TBase::StartTriggerAnimation(instance, trigger);
    auto* control = Fmx::ObjectAs<Fmx::TControl>(instance);
    if (control && !control->DisableFocusEffect()) FFocusAnimation->DeliverTrigger(instance, trigger);
  }
  // The element draws its control's focus: the framework adds no ring of its own.
  bool ShowsFocus() const override { return true; }

protected:
  void Paint() override {
    TBase::Paint();
    if (Fmx::TCanvas* canvas = this->Canvas()) FFocusAnimation->Draw(*canvas, this->LocalRect());
  }
  void DoGetUpdateRect(Fmx::TRectF& r) const override {
    TBase::DoGetUpdateRect(r);
    r.Inflate(3, 3);
  }

private:
  std::unique_ptr<TFocusAnimation> FFocusAnimation; // created with the element, freed with it
};

} // namespace Kivra::Styles
