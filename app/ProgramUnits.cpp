/*
 * Builds the ordered list of unit entries that a TUnitTable runs. Each entry pairs a name with an
 * optional initialisation and an optional finalisation. The five control units go through
 * ControlsUnit, so on start they only register their class group. Every call builds a new vector,
 * so each TDemoRun of the bench gets a table of its own.
 */
#include "app/ProgramUnits.h"

#include "app/Unit1.h"
#include "focus/KivraStylesUnits.h"
#include "frame/KivraUnits.h"
#include "platform/fmx/FmxUnits.h"
#include "platform/fmx/controls/CalendarUnit.h"
#include "platform/fmx/controls/EditControlsUnit.h"
#include "platform/fmx/controls/ListControlsUnit.h"
#include "platform/fmx/controls/RangeControlsUnit.h"
#include "platform/fmx/controls/StdCtrlsUnit.h"
#include "platform/fmx/controls/ToolBar.h"
#include "styles/StylesObjectsUnit.h"

namespace KivraDemo {

namespace {

// A framework unit whose initialisation registers a group of control classes.
Fmx::TUnitEntry ControlsUnit(const char* name, void (*registerClasses)()) {
  // The third member is the finalisation, left null: these units do nothing at shutdown.
  return {name, registerClasses, nullptr};
}

} // namespace

std::vector<Fmx::TUnitEntry> ProgramUnits() {
  // Unit1's entry comes after the forms unit and every control unit, so all the classes of
  // TForm3's controls are registered before its unit starts.
  return {
      Fmx::FmxStylesUnit(),
      Fmx::FmxStylesObjectsUnit(),
      Fmx::FmxStdCtrlsUnit(),
      Fmx::FmxPlatformUnit(),
      Kivra::Styles::Mac::UnitEntry(),
      Kivra::Styles::UnitEntry(),
      Kivra::Mac::UnitEntry(),
      Kivra::UnitEntry(),
      Fmx::FmxFormsUnit(),
      ControlsUnit("FMX.ToolBar", Fmx::RegisterToolBarClasses),
      ControlsUnit("FMX.ExtCtrls", Fmx::RegisterRangeControlsClasses),
      ControlsUnit("FMX.ComboEdit", Fmx::RegisterEditControlsClasses),
      ControlsUnit("FMX.TreeView", Fmx::RegisterListControlsClasses),
      ControlsUnit("FMX.Calendar", Fmx::RegisterCalendarClasses),
      Unit1::UnitEntry(),
      {"KivraDemo", nullptr, [] {}},
  };
}

} // namespace KivraDemo
