/*
 * Tests the unit table, which runs units' initialisation steps in order and their finalisation
 * steps in reverse. Halt first runs the exit procedures, last added first, and then finalises.
 * RunProgram wraps start-up, the main block and the halt, and reports a failure. TRecorder builds
 * entries whose steps write to one log and throw on a chosen name, so each test compares the log
 * with the order it expects. TUnitGuard is tested alone as a counter: the first Initialization
 * runs its body, and the Finalization that brings the count back to zero runs its body.
 */
#include "platform/rtl/ExitProcs.h"
#include "platform/rtl/RunProgram.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/UnitTable.h"

#include <gtest/gtest.h>

#include <sstream>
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
  // The second call only raises the counter; the body does not run again.
  guard.Initialization(init);
  EXPECT_EQ(inits, 1);
  guard.Finalization(fini);
  EXPECT_EQ(finals, 0) << "two initialisations take two finalisations";
  guard.Finalization(fini);
  EXPECT_EQ(finals, 1);
  // Matching pairs leave the counter at zero.
  EXPECT_EQ(guard.Counter(), 0);

  TUnitGuard never;
  never.Finalization(fini);
  EXPECT_EQ(finals, 1) << "no finalisation body before the initialisation ran";
}

// A table whose steps record what ran; a step named in Fail throws.
struct TRecorder {
  std::vector<std::string> Log;
  std::string FailInit, FailFini;

  // Passing false leaves that step nullptr, so B below has no initialisation and Main has neither
  // step.
  TUnitEntry Unit(const std::string& name, bool hasInit = true, bool hasFini = true) {
    TUnitEntry e{name, nullptr, nullptr};
    if (hasInit)
      e.Initialization = [this, name] {
        Log.push_back("init " + name);
        // The log line is written before the throw, so a failing step still shows in the log.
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
  TUnitTable table({r.Unit("A"), r.Unit("B", false, true), r.Unit("C"), r.Unit("Main", false, false)});
  table.Initialize();
  // All four count as started, including B and Main, which have no initialisation step.
  EXPECT_EQ(table.StartedCount(), 4);
  table.AddExitProc([&] { r.Log.push_back("exit 1"); });
  // Both run before any finalisation, in reverse: exit 2, then exit 1.
  table.AddExitProc([&] { r.Log.push_back("exit 2"); });
  EXPECT_EQ(table.Halt(0), 0);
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
  // B's finalisation runs although its initialisation threw, and C never starts.
  EXPECT_EQ(r.Log, (std::vector<std::string>{"init A", "init B", "fini B", "fini A"}));
  // After the unwinding, no unit counts as started.
  EXPECT_EQ(table.StartedCount(), 0);
}

TEST(UnitTable, FailingFinalisationStillFinalisesTheRest) {
  TRecorder r;
  r.FailFini = "B";
  TUnitTable table({r.Unit("A"), r.Unit("B"), r.Unit("C")});
  table.Initialize();
  // The log is cleared so that only the finalisation order is compared.
  r.Log.clear();
  try {
    table.Finalize();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "fini B failed");
  }
  // C finalises first, B throws, and A is still finalised; the error reaches the caller after
  // that.
  EXPECT_EQ(r.Log, (std::vector<std::string>{"fini C", "fini B", "fini A"}));
}

// The program's frame: a failure of the start-up or of the main block is one line with the
// framework's message, then the halt routine as on the normal path, and exit code 1.
TEST(RunProgram, AFailureIsReportedThenTheProgramHaltsWithExitCodeOne) {
  struct TCase {
    const char* What;
    std::string FailInit;   // a unit whose initialisation fails
    bool FailMain;          // the main block fails after adding an exit procedure
    int ExitCode;
    std::string Err;
    std::vector<std::string> Log;
  } cases[] = {
      {"normal path", "", false, 0, "",
       {"init A", "init C", "main", "exit", "fini C", "fini B", "fini A"}},
      {"main block fails", "", true, 1, "Demo: Error reading Form3.Caption: Invalid property value\n",
       {"init A", "init C", "main", "exit", "fini C", "fini B", "fini A"}},
      {"start-up fails", "C", false, 1, "Demo: init C failed\n",
       {"init A", "init C", "fini C", "fini B", "fini A"}},
  };
  for (const TCase& c : cases) {
    TRecorder r;
    r.FailInit = c.FailInit;
    TUnitTable table({r.Unit("A"), r.Unit("B", false, true), r.Unit("C"), r.Unit("Main", false, false)});
    std::ostringstream err;
    const int code = RunProgram(table, "Demo", [&] {
      r.Log.push_back("main");
      // The free AddExitProc reaches the table that RunProgram is running, as the log's "exit"
      // line shows.
      AddExitProc([&] { r.Log.push_back("exit"); });
      // The throw comes after the exit procedure is added, so the halt on the failure path still
      // runs it.
      if (c.FailMain) throw EReadError("Error reading Form3.Caption: Invalid property value");
    }, err);
    // Exit code 1 on either failure, with one line on err: the program's name, a colon, then the
    // message.
    EXPECT_EQ(code, c.ExitCode) << c.What;
    EXPECT_EQ(err.str(), c.Err) << c.What;
    EXPECT_EQ(r.Log, c.Log) << c.What;
    EXPECT_EQ(table.StartedCount(), 0) << c.What;
    // Once RunProgram returns, no table is left running.
    EXPECT_EQ(RunningUnitTable(), nullptr) << c.What;
  }
}

} // namespace
} // namespace Fmx
