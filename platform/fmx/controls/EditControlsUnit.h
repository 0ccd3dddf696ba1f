#pragma once
// The text-entry controls (TEdit, TComboEdit) registered by name, so that a window definition
// can create them. Registering twice is harmless: a name registered before keeps its class.

namespace Fmx {

void RegisterEditControlsClasses();

} // namespace Fmx
