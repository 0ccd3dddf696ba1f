/*
 * Holds the command table that main searches by name, and builds the help text from the same
 * table, so every command appears in both. ToolUsage pads each "name arguments" column to the
 * widest one, plus two spaces, so all summaries start in the same column.
 */
#include "tools/kivra/ToolCommand.h"

#include <algorithm>

namespace Kivra::Tool {

const std::vector<TToolCommand>& ToolCommands() {
  static const std::vector<TToolCommand> commands = {
      DumpCommand(),
      CompileCommand(),
      StatsCommand(),
      CheckCommand(),
      RenderCommand(),
      SheetCommand(),
      PreviewCommand(),
  };
  return commands;
}

std::string ToolUsage() {
  std::size_t width = 0;
  for (const TToolCommand& c : ToolCommands())
    width = std::max(width, std::string(c.Name).size() + 1 + std::string(c.Arguments).size());
  std::string out = "usage: kivra COMMAND [ARGUMENTS]\n\n";
  for (const TToolCommand& c : ToolCommands()) {
    std::string left = std::string(c.Name) + " " + c.Arguments;
    out += "  " + left + std::string(width - left.size() + 2, ' ') + c.Summary + "\n";
  }
  // "--help" is 6 characters, so it gets the same padding as any other 6-character left column and
  // its summary lines up with the rest.
  out += "  --help" + std::string(width - 6 + 2, ' ') + "print this help\n";
  out += "\nFILE may be @NAME, a resource embedded in the tool.\n";
  return out;
}

} // namespace Kivra::Tool
