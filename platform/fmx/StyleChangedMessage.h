#pragma once
// Sent by the style manager (and by style books) on the default message manager whenever the
// active style changes. Value is the new style (not owned; null when the style was dropped);
// Scene is the scene the change is for, or null for every scene.

#include "platform/rtl/Messaging.h"

namespace Fmx {

class IScene;
class TFmxObject;

class TStyleChangedMessage : public TMessage<TFmxObject*> {
public:
  TStyleChangedMessage(TFmxObject* style, IScene* scene) : TMessage(style), FScene(scene) {}
  IScene* Scene() const { return FScene; }

private:
  IScene* FScene; // not owned
};

} // namespace Fmx
