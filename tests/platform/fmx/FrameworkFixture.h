#pragma once
// The framework started as the program starts it, on the offscreen backend: the three framework
// units of the unit table, initialised for each test and finalised after it.

#include "platform/fmx/Application.h"
#include "platform/fmx/FmxUnits.h"
#include "platform/fmx/PlatformNative.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleManager.h"
#include "platform/native/OffscreenBackend.h"
#include "platform/rtl/ExitProcs.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Fmx {

class FrameworkTest : public ::testing::Test {
protected:
  // Extra entries go between the platform and the forms units, where the pack's units sit.
  void StartUp(std::vector<TUnitEntry> between = {}) {
    setenv("KIVRA_BACKEND", "offscreen", 1);
    // The offscreen screen takes the display's scale; these tests draw at 1 whatever the desktop.
    setenv("KIVRA_SCALE", "1", 1);
    std::vector<TUnitEntry> entries{FmxStylesUnit(), FmxPlatformUnit()};
    for (auto& e : between) entries.push_back(std::move(e));
    entries.push_back(FmxFormsUnit());
    entries.push_back({"main", nullptr, [] {}});
    FTable = std::make_unique<TUnitTable>(std::move(entries));
    SetRunningUnitTable(FTable.get());
    FTable->Initialize();
  }
  void SetUp() override { StartUp(); }
  void TearDown() override {
    if (FTable) Halt(0);
    SetRunningUnitTable(nullptr);
    FTable.reset();
  }
  // Forms take their background from the active style when they paint: give them an empty
  // sheet, so that painting needs no registered platform style.
  static void UseEmptyStyle() { TStyleManager::SetStyle(std::make_unique<TStyleContainer>()); }
  static Native::TOffscreenBackend& Backend() {
    return static_cast<Native::TOffscreenBackend&>(PlatformNative()->Backend());
  }

  std::unique_ptr<TUnitTable> FTable;
};

} // namespace Fmx
