// Entry point of kivra and kivra-boot: finds the subcommand and turns every failure into one
// line "kivra: MESSAGE" on stderr and exit code 1.

#include "tools/kivra/ToolClasses.h"
#include "tools/kivra/ToolCommand.h"

#include <iostream>
#include <new>

int main(int argc, char** argv) {
  using namespace Kivra::Tool;
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.empty()) throw EUsageError("no command (see kivra --help)");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
      std::cout << ToolUsage();
      return 0;
    }
    for (const TToolCommand& c : ToolCommands()) {
      if (args[0] != c.Name) continue;
      RegisterToolClasses();
      c.Run(std::vector<std::string>(args.begin() + 1, args.end()));
      std::cout.flush();
      if (!std::cout) throw Fmx::Exception("cannot write to stdout");
      return 0;
    }
    throw EUsageError("unknown command '" + args[0] + "' (see kivra --help)");
  } catch (const std::bad_alloc&) {
    std::cerr << "kivra: out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << "kivra: " << e.what() << "\n";
  }
  return 1;
}
