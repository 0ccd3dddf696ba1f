/*
 * Effects are child objects that a trigger can switch on or off and that paint beneath and above
 * their parent's face. PaintWithEffects draws the face directly when no enabled effect child
 * exists. Otherwise it captures the face in a layer, lets each enabled effect paint under it in
 * child order, composes the face, then lets the effects paint over it.
 */
#include "styles/Effect.h"

#include "platform/fmx/Control.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TEffect,
  .Property("Enabled", &TEffect::Enabled, &TEffect::SetEnabled, true)
  .Property("Trigger", &TEffect::Trigger, &TEffect::SetTrigger, std::string()))

void TEffect::SetEnabled(bool v) {
  if (FEnabled == v) return;
  FEnabled = v;
  if (auto* parent = ObjectAs<TControl>(Parent())) parent->Repaint();
}

void TEffect::StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) {
  // A trigger that Trigger does not mention, such as IsPressed against "IsMouseOver=True", leaves
  // Enabled unchanged.
  if (FTrigger.empty() || !instance || !ContainsText(FTrigger, trigger)) return;
  bool all = true;
  for (const std::string& part : SplitString(FTrigger, ';')) {
    const std::string condition = Trim(part);
    if (condition.empty()) continue;
    const std::size_t eq = condition.find('=');
    const TPropInfo* prop = instance->ClassType()->FindProperty(Trim(condition.substr(0, eq)));
    // An unknown name or a non-enumeration property abandons the whole trigger without changing
    // Enabled.
    if (!prop || prop->Type->Kind != TTypeKind::Enumeration) return;
    // A condition without '=' means true, and any value other than False also means true; for
    // example, "IsMouseOver=True;IsPressed" needs both flags set.
    const bool wanted = eq == std::string::npos || !SameText(Trim(condition.substr(eq + 1)), "False");
    all = all && (prop->Get(*instance).AsOrdinal() != 0) == wanted;
  }
  SetEnabled(all);
}

void PaintWithEffects(const TControl& control, TCanvas& canvas, const std::function<void()>& paintFace) {
  std::vector<const TEffect*> effects;
  for (int i = 0; i < control.ChildrenCount(); ++i)
    if (auto* e = ObjectAs<TEffect>(control.Children(i)); e && e->Enabled()) effects.push_back(e);
  if (effects.empty()) {
    paintFace();
    return;
  }
  // The face is drawn into a layer kept in the element's coordinates, so effects can move and
  // mask with it.
  canvas.BeginLayer();
  paintFace();
  const TCanvasLayer face = canvas.EndLayer();
  for (const TEffect* e : effects) e->PaintUnder(canvas, face);
  canvas.DrawLayer(face, 1);
  for (const TEffect* e : effects) e->PaintOver(canvas, face);
}

} // namespace Fmx
