/*
 * Builds the FMX.StdCtrls unit entry, whose initialization registers the standard controls'
 * classes by name. Both of its steps go through one guard local to this file, so invoking them
 * repeatedly runs the registration once.
 */
#include "platform/fmx/controls/StdCtrlsUnit.h"

#include "platform/fmx/controls/Button.h"
#include "platform/fmx/controls/CheckBox.h"
#include "platform/fmx/controls/ClearEditButton.h"
#include "platform/fmx/controls/ExpanderButton.h"
#include "platform/fmx/controls/Header.h"
#include "platform/fmx/controls/Label.h"
#include "platform/fmx/controls/ListBox.h"
#include "platform/fmx/controls/PathLabel.h"
#include "platform/fmx/controls/PopupBox.h"
#include "platform/fmx/controls/SizeGrip.h"
#include "platform/fmx/controls/SmallScrollBar.h"
#include "platform/fmx/controls/SpeedButton.h"
#include "platform/fmx/controls/StyleProbe.h"
#include "platform/fmx/controls/Thumb.h"
#include "platform/fmx/controls/Track.h"
#include "platform/rtl/ClassRegistry.h"

namespace Fmx {

namespace {
// Shared by both lambdas of the unit entry, so it keeps the once-only state across them.
TUnitGuard StdCtrlsGuard;
} // namespace

// Registers without the guard; the unit entry's guarded initialization calls this same function.
void RegisterStdCtrlsClasses() {
  // The groups are only for reading: one call hands all sixteen classes over together.
  RegisterFmxClasses({
      // Buttons.
      TButton::StaticClass(),
      TSpeedButton::StaticClass(),
      TExpanderButton::StaticClass(),
      TClearEditButton::StaticClass(),
      TPopupBox::StaticClass(),
      // Text and glyphs.
      TCheckBox::StaticClass(),
      TLabel::StaticClass(),
      TPathLabel::StaticClass(),
      // Ranges.
      TScrollBar::StaticClass(),
      TSmallScrollBar::StaticClass(),
      TTrack::StaticClass(),
      TThumb::StaticClass(),
      // The rest.
      TSizeGrip::StaticClass(),
      TListBox::StaticClass(),
      THeader::StaticClass(),
      // For looking at a style on its own (kivra render).
      TStyleProbe::StaticClass(),
  });
}

TUnitEntry FmxStdCtrlsUnit() {
  // Finalization hands the guard no step of its own, only the guard's handling runs.
  return {"FMX.StdCtrls", [] { StdCtrlsGuard.Initialization(RegisterStdCtrlsClasses); },
          [] { StdCtrlsGuard.Finalization(nullptr); }};
}

} // namespace Fmx
