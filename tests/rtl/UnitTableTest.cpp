/*
 * Checks unit start-up and shut-down. A TUnitGuard runs its initialisation body on the first call
 * only, and its finalisation body only when its counter returns to zero. A TUnitTable initialises
 * its entries in order. On Halt it runs its exit procedures last-added first, then finalises the
 * started units in reverse. TRecorder builds entries whose steps append to one shared log, so each
 * test compares that log against the exact order it expects.
 */
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/UnitTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Fmx {
namespace {

TEST(UnitGuard, EachBodyRunsOnceAndFinalisesWhenBackAtZero) {
  TUnitGuard guard;
  int inits = 0, finals = 0;
  auto init = [&] { ++inits; };
  auto fini = [&] { ++finals; };
  guard.Initialization(init);
  // The second call only raises the counter; the body has already run.
  guard.Initialization(init);
  EXPECT_EQ(inits, 1);
  guard.Finalization(fini);
  EXPECT_EQ(finals, 0) << "two initialisations take two finalisations";
  guard.Finalization(fini);
  EXPECT_EQ(finals, 1);
  EXPECT_EQ(guard.Counter(), 0);

  // A fresh guard with a counter of zero.
  TUnitGuard never;
  never.Finalization(fini);
  EXPECT_EQ(finals, 1) << "no finalisation body before the initialisation ran";
}

// A table whose steps record what ran; a step named in Fail throws.
struct TRecorder {
  std::vector<std::string> Log;
  std::string FailInit, FailFini;

  TUnitEntry Unit(const std::string& name, bool hasInit = true, bool hasFini = true) {
    // A null step means the unit has no body for that phase, and the table passes over it.
    TUnitEntry e{name, nullptr, nullptr};
    if (hasInit)
      e.Initialization = [this, name] {
        Log.push_back("init " + name);
        if (name == FailInit) throw Exception("init " + name + " failed");
      };
    if (hasFini)
      e.Finalization = [this, name] {
        Log.push_back("fini " + name);
        if (name == FailFini) throw Exception("fini " + name + " failed");
      };
    return e;
  }
};

TEST(UnitTable, HaltRunsExitProceduresThenFinalisesInReverse) {
  TRecorder r;
  // B has only a finalisation and Main has neither, yet all four entries count as started.
  TUnitTable table({r.Unit("A"), r.Unit("B", false, true), r.Unit("C"), r.Unit("Main", false, false)});
  table.Initialize();
  EXPECT_EQ(table.StartedCount(), 4);
  table.AddExitProc([&] { r.Log.push_back("exit 1"); });
  table.AddExitProc([&] { r.Log.push_back("exit 2"); });
  EXPECT_EQ(table.Halt(0), 0);
  // Only A and C initialise. The exit procedures run in reverse of their adding. Finalisation
  // walks C, B, A, and Main adds nothing.
  EXPECT_EQ(r.Log, (std::vector<std::string>{"init A", "init C", "exit 2", "exit 1", "fini C", "fini B", "fini A"}));
}

TEST(UnitTable, FailingInitialisationFinalisesTheStartedUnitsAndPassesTheErrorOn) {
  TRecorder r;
  r.FailInit = "B";
  TUnitTable table({r.Unit("A"), r.Unit("B"), r.Unit("C")});
  try {
    table.Initialize();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "init B failed");
  }
  // B's finalisation runs even though its initialisation threw, while C, never reached, is not
  // finalised. The table ends with nothing started.
  EXPECT_EQ(r.Log, (std::vector<std::string>{"init A", "init B", "fini B", "fini A"}));
  EXPECT_EQ(table.StartedCount(), 0);
}

TEST(UnitTable, FailingFinalisationStillFinalisesTheRest) {
  TRecorder r;
  r.FailFini = "B";
  TUnitTable table({r.Unit("A"), r.Unit("B"), r.Unit("C")});
  table.Initialize();
  // Cleared so the log holds the finalisation steps alone.
  r.Log.clear();
  try {
    table.Finalize();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "fini B failed");
  }
  // B's exception waits until A has finalised too, then reaches the caller.
  EXPECT_EQ(r.Log, (std::vector<std::string>{"fini C", "fini B", "fini A"}));
}

} // namespace
} // namespace Fmx
