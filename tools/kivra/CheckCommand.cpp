// kivra check FILE|@RESOURCE [--strict|--style]: reads the stream into live objects with the
// framework's reader and prints what it created and what it passed over.
//
// --strict reads a window definition: the root is created from the registry and any error
// ends the reading. --style loads a style container leniently; a start the loader does not
// recognise, or a root it cannot create, is "no style sheet". Without either, a file that
// starts with the container's signature is a style container and anything else is strict.
// A lenient read that broke off before the root's end prints its counts, then fails with where
// it stopped.

#include "platform/fmx/FmxUnits.h"
#include "stream/ObjectReader.h"
#include "stream/StyleContainer.h"
#include "tools/kivra/ToolArguments.h"
#include "tools/kivra/ToolCommand.h"
#include "tools/kivra/ToolInput.h"
#include "tools/kivra/UnitScope.h"

#include <cstdlib>
#include <iostream>

namespace Kivra::Tool {

namespace {

// The framework's platform and forms units, started on the offscreen backend for the length of
// a strict read: a window definition's root is a form, and forms are made only where there is
// a window service. No window is opened: reading fills the form without making its window.
std::vector<Fmx::TUnitEntry> FrameworkUnits() {
  setenv("KIVRA_BACKEND", "offscreen", 1);
  return {Fmx::FmxPlatformUnit(), Fmx::FmxFormsUnit()};
}

void RunCheck(const std::vector<std::string>& args) {
  TToolArguments a("check", args, {"--strict", "--style"});
  if (a.Has("--strict") && a.Has("--style"))
    throw EUsageError("check: --strict and --style exclude each other");
  std::vector<uint8_t> data = LoadInput(a.Single("a FILE"));
  bool style = a.Has("--style") || (!a.Has("--strict") && IsStyleContainer(data));

  Fmx::TReadStats stats;
  if (style) {
    std::unique_ptr<Fmx::TComponent> sheet = Fmx::LoadStyleContainer(data, &stats);
    if (!sheet) throw Fmx::Exception("no style sheet");
  } else {
    TUnitScope framework(FrameworkUnits());
    Fmx::TObjectReader reader(data, Fmx::TReadMode::Strict);
    std::unique_ptr<Fmx::TComponent> root = reader.ReadComponent(nullptr);
    stats = reader.Stats();
  }
  std::cout << "objects: " << stats.ObjectsRead << "\n"
            << "skipped-properties: " << stats.SkippedProperties << "\n"
            << "skipped-objects: " << stats.SkippedObjects << "\n"
            << "broken-off: " << (stats.BrokenOff ? "yes" : "no") << "\n";
  // A read that broke off kept only what came before the break: not a clean sheet.
  if (stats.BrokenOff)
    throw Fmx::Exception(Fmx::Format("the read broke off at byte %s of %s: %s",
                                     {std::to_string(stats.BrokenAt), std::to_string(data.size()),
                                      stats.BreakMessage}));
}

} // namespace

TToolCommand CheckCommand() {
  return {"check", "FILE|@RESOURCE [--strict|--style]",
          "read into live objects and count what was read", RunCheck};
}

} // namespace Kivra::Tool
