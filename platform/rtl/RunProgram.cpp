/*
 * Wraps a program run so no exception leaves it: start-up and main block run under one guard, the
 * halt routine under a second, and each reported failure sets the exit code to 1.
 */
#include "platform/rtl/RunProgram.h"

#include "platform/rtl/ExitProcs.h"

#include <exception>
#include <ostream>

namespace Fmx {

namespace {

// Runs Step; a failure is reported as one line and answered with false.
bool Guarded(const std::function<void()>& step, std::string_view program, std::ostream& err) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    err << program << ": " << e.what() << "\n";
  } catch (...) {
    err << program << ": unknown failure\n";
  }
  err.flush();
  return false;
}

} // namespace

int RunProgram(TUnitTable& units, std::string_view program, const std::function<void()>& mainBlock,
               std::ostream& err) {
  SetRunningUnitTable(&units);
  int exitCode = 0;
  if (!Guarded([&] {
        units.Initialize();
        mainBlock();
      },
               program, err))
    exitCode = 1;
  // Halt receives 1 after a failed start-up or main block, and its answer becomes the exit code; a
  // failure inside it also gives 1.
  if (!Guarded([&] { exitCode = Halt(exitCode); }, program, err)) exitCode = 1;
  SetRunningUnitTable(nullptr);
  return exitCode;
}

} // namespace Fmx
