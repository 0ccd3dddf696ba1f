#pragma once
// The demo window's range, choice and panel controls: TTrackBar, TProgressBar, TSwitch,
// TArcDial, TRadioButton, TGroupBox and TCornerButton, registered by name (with
// RegisterFmxClasses) so that a window definition can create them. Registering twice changes
// nothing.

namespace Fmx {

class TFmxObject;

void RegisterRangeControlsClasses();

// Makes every control inside a style copy transparent to the pointer. The controls of this unit
// take the pointer themselves and have no part that reacts to it on its own; a part left
// hit-testable would take the presses meant for the control and miss the control's triggers.
void PassPointerThroughStyle(TFmxObject& copy);

} // namespace Fmx
