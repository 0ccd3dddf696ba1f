/*
 * Registers this unit's seven control classes in a single call. It also gives their ApplyStyle a
 * helper that turns off hit testing across a style copy.
 */
#include "platform/fmx/controls/RangeControlsUnit.h"

#include "platform/fmx/Control.h"
#include "platform/fmx/controls/ArcDial.h"
#include "platform/fmx/controls/CornerButton.h"
#include "platform/fmx/controls/GroupBox.h"
#include "platform/fmx/controls/ProgressBar.h"
#include "platform/fmx/controls/RadioButton.h"
#include "platform/fmx/controls/Switch.h"
#include "platform/fmx/controls/TrackBar.h"
#include "platform/rtl/ClassRegistry.h"

namespace Fmx {

void RegisterRangeControlsClasses() {
  RegisterFmxClasses({
      TTrackBar::StaticClass(),
      TProgressBar::StaticClass(),
      TSwitch::StaticClass(),
      TArcDial::StaticClass(),
      TRadioButton::StaticClass(),
      TGroupBox::StaticClass(),
      TCornerButton::StaticClass(),
  });
}

void PassPointerThroughStyle(TFmxObject& copy) {
  for (int i = 0; i < copy.ChildrenCount(); ++i) {
    // The copy itself keeps its own hit testing; only its descendants change.
    if (auto* c = ObjectAs<TControl>(copy.Children(i))) c->SetHitTest(false);
    // Recursion reaches every depth, including the children of objects that are not controls.
    PassPointerThroughStyle(*copy.Children(i));
  }
}

} // namespace Fmx
