#pragma once
// TScreen: the forms that exist, in creation order. The forms unit creates the one Screen at
// start-up and frees it at its finalisation.

#include "platform/rtl/Component.h"

#include <vector>

namespace Fmx {

class TCommonCustomForm;

class TScreen : public TComponent {
  FMX_CLASS(TScreen, TComponent)
public:
  explicit TScreen(TComponent* owner = nullptr) : TComponent(owner) {}

  int FormCount() const { return static_cast<int>(FForms.size()); }
  TCommonCustomForm* Forms(int index) const { return FForms.at(index); }
  // Called by the forms as they are made and destroyed.
  void AddForm(TCommonCustomForm* form);
  void RemoveForm(TCommonCustomForm* form);

private:
  std::vector<TCommonCustomForm*> FForms; // not owned
};

// The process's screen object; null outside the forms unit's lifetime. Not owned here.
extern TScreen* Screen;

} // namespace Fmx
