#pragma once

namespace Kivra::Tool {

// Registers every class the tool links, so that `check` can create them by name. Later layers
// add their registration calls here as the tool comes to link them. Runs its body once.
void RegisterToolClasses();

} // namespace Kivra::Tool
