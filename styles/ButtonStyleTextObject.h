/*
 * Holds four text colours, one per button state, plus the state machine that picks among them.
 * Setters go through Set so that a change to any colour is reported to the base text object, and
 * StateColor supplies the current state's colour to it.
 */
#pragma once
// TButtonStyleTextObject: a button's text, coloured by the four button states (the table in
// ButtonStateMachine.h): NormalColor, HotColor, PressedColor, FocusedColor.

#include "styles/ButtonStateMachine.h"
#include "styles/StyleTextObject.h"

namespace Fmx {

class TButtonStyleTextObject : public TStyleTextObject, public IButtonStatePart {
  FMX_CLASS(TButtonStyleTextObject, TStyleTextObject)
public:
  explicit TButtonStyleTextObject(TComponent* owner = nullptr) : TStyleTextObject(owner) {}

  TAlphaColor NormalColor() const { return FNormalColor; }
  void SetNormalColor(TAlphaColor v) { Set(FNormalColor, v); }
  TAlphaColor HotColor() const { return FHotColor; }
  void SetHotColor(TAlphaColor v) { Set(FHotColor, v); }
  TAlphaColor PressedColor() const { return FPressedColor; }
  void SetPressedColor(TAlphaColor v) { Set(FPressedColor, v); }
  TAlphaColor FocusedColor() const { return FFocusedColor; }
  void SetFocusedColor(TAlphaColor v) { Set(FFocusedColor, v); }

  TButtonState State() const { return FMachine.State(); }
  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override;
  void StartPressed() override;

protected:
  // The colour of the current state, or NormalColor for a state outside the four.
  TAlphaColor StateColor() const override;
  // Runs each of the four colours through FillIn after loading.
  void FillInColors() override;

private:
  // Writes a colour field between reading the current colour and calling ColorMayChange.
  void Set(TAlphaColor& field, TAlphaColor v);

  TAlphaColor FNormalColor = 0;
  TAlphaColor FHotColor = 0;
  TAlphaColor FPressedColor = 0;
  TAlphaColor FFocusedColor = 0;
  // Starts in Normal, so NormalColor applies until a trigger or StartPressed moves the state.
  TButtonStateMachine FMachine;
};

} // namespace Fmx
