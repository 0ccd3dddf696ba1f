/*
 * Registers TScreen's class and keeps its list of forms.
 */
#include "platform/fmx/Screen.h"

#include "platform/rtl/ClassBuilder.h"

#include <algorithm>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TScreen, )

TScreen* Screen = nullptr;

void TScreen::AddForm(TCommonCustomForm* form) {
  // Adding a form already listed changes nothing, so each form appears once.
  if (std::find(FForms.begin(), FForms.end(), form) == FForms.end()) FForms.push_back(form);
}

void TScreen::RemoveForm(TCommonCustomForm* form) { std::erase(FForms, form); }

} // namespace Fmx
