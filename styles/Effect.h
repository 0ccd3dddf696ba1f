#pragma once
// TEffect: the base of the bitmap effects a style element may hold as children (a shadow under
// the element's picture, a glow inside it). An effect draws nothing by itself: the element
// paints its face through PaintWithEffects, which composes the enabled effects around it. An
// effect whose Trigger names a flag is switched on and off by that trigger.

#include "platform/fmx/FmxObject.h"

#include <functional>
#include <string>

namespace Fmx {

class TCanvas;
class TCanvasLayer;
class TControl;

class TEffect : public TFmxObject {
  FMX_CLASS(TEffect, TFmxObject)
public:
  explicit TEffect(TComponent* owner = nullptr) : TFmxObject(owner) {}

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v);
  // Conditions as an animation's ("IsPressed=true"): while they all hold the effect is enabled.
  const std::string& Trigger() const { return FTrigger; }
  void SetTrigger(const std::string& v) { FTrigger = v; }

  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override;

  // Drawn before the face (under it), with the face as a layer in the element's units.
  virtual void PaintUnder(TCanvas& canvas, const TCanvasLayer& face) const {
    (void)canvas;
    (void)face;
  }
  // Drawn after the face (over it).
  virtual void PaintOver(TCanvas& canvas, const TCanvasLayer& face) const {
    (void)canvas;
    (void)face;
  }

private:
  bool FEnabled = true;
  std::string FTrigger;
};

// Paints Control's face with PaintFace, composed with the enabled effects among its children.
// Without one, PaintFace runs straight onto the canvas at no extra cost.
void PaintWithEffects(const TControl& control, TCanvas& canvas, const std::function<void()>& paintFace);

} // namespace Fmx
