// The program's own unit table: its units in the order that start-up relies on, and what running
// it wires in (the pack's classes, the Sierra sheet as the platform's style, the decorator in
// place of the platform's window service) and what the halt routine undoes.

#include "app/ProgramUnits.h"
#include "frame/PlatformMac.h"
#include "platform/fmx/FmxUnits.h"
#include "platform/fmx/PlatformNative.h"
#include "platform/fmx/PlatformServices.h"
#include "platform/fmx/StyleManager.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/ExitProcs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace KivraDemo {
namespace {

using namespace Fmx;

void CountClasses(const TFmxObject& node, std::map<std::string, int>& counts) {
  ++counts[node.ClassName()];
  for (int i = 0; i < node.ChildrenCount(); ++i) CountClasses(*node.Children(i), counts);
}

TEST(ProgramUnits, TheFrameworkFirstThenThePackThenTheFormsThenTheDemoAndTheMainModule) {
  std::vector<TUnitEntry> entries = ProgramUnits();
  std::vector<std::string> names;
  for (const TUnitEntry& e : entries) names.push_back(e.Name);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "FMX.Styles", "FMX.Styles.Objects", "FMX.StdCtrls", "FMX.Platform",
                       "Kivra.Styles.Mac", "Kivra.Styles", "Kivra.Mac", "Kivra", "FMX.Forms",
                       "FMX.ToolBar", "FMX.ExtCtrls", "FMX.ComboEdit", "FMX.TreeView",
                       "FMX.Calendar", "Unit1", "KivraDemo"}));
  // The main module's entry: no initialisation, an empty finalisation.
  EXPECT_FALSE(entries.back().Initialization);
  ASSERT_TRUE(entries.back().Finalization);
}

TEST(ProgramUnits, RunningTheTableWiresThePackInAndTheHaltUndoesIt) {
  setenv("KIVRA_BACKEND", "offscreen", 1);
  TUnitTable units(ProgramUnits());
  SetRunningUnitTable(&units);
  units.Initialize();

  // Kivra ran after FMX.Platform: the decorator stands in the registry for the platform's own
  // window service, which it keeps.
  {
    TInterfacePtr<IFMXWindowService> registered;
    ASSERT_TRUE(TPlatformServices::Current().SupportsPlatformService(registered));
    ASSERT_NE(Kivra::Mac::PlatformMac, nullptr);
    EXPECT_EQ(registered.Get(), static_cast<IFMXWindowService*>(Kivra::Mac::PlatformMac));
    EXPECT_EQ(Kivra::Mac::SavedWindowService.Get(), static_cast<IFMXWindowService*>(PlatformNative()));
  }
  // The pack's classes and the demo's controls resolve by name.
  for (const char* name : {"TMacToolbarObject", "TStyleObjectKivra", "TActiveStyleObjectKivra",
                           "TCheckStyleObjectKivra", "TButtonStyleObjectKivra", "TToolBar",
                           "TTrackBar", "TComboEdit", "TTreeView", "TCalendar", "TApplication"})
    EXPECT_NE(GetClass(name), nullptr) << name;
  // Kivra.Mac made "sierrastyle" the platform's style: the first request loads the Sierra sheet,
  // with the pack's focus-aware elements in it.
  TFmxObject* sheet = TStyleManager::ActiveStyle();
  ASSERT_NE(sheet, nullptr);
  std::map<std::string, int> counts;
  CountClasses(*sheet, counts);
  EXPECT_EQ(counts["TActiveStyleObjectKivra"], 7);
  EXPECT_EQ(counts["TCheckStyleObjectKivra"], 2);
  EXPECT_EQ(counts["TButtonStyleObjectKivra"], 2);

  EXPECT_EQ(Halt(0), 0);
  SetRunningUnitTable(nullptr);
  EXPECT_EQ(units.StartedCount(), 0);
  EXPECT_EQ(Kivra::Mac::PlatformMac, nullptr) << "UnregisterServices ran";
  EXPECT_FALSE(Kivra::Mac::SavedWindowService);
  EXPECT_EQ(PlatformNative(), nullptr) << "the registry was released last";
}

} // namespace
} // namespace KivraDemo
