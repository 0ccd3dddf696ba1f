#pragma once
// The subcommands of the kivra tool. Each one lives in a file of its own and is listed once in
// Commands.cpp. A command writes its results to stdout and reports a failure by throwing an
// Fmx::Exception, whose message main prints as "kivra: MESSAGE" before exiting with 1.

#include "platform/rtl/SysUtils.h"

#include <string>
#include <vector>

namespace Kivra::Tool {

struct TToolCommand {
  const char* Name;
  const char* Arguments; // as shown in the help, after the name
  const char* Summary;
  void (*Run)(const std::vector<std::string>& args);
};

// A command line the tool does not understand.
class EUsageError : public Fmx::Exception {
  using Fmx::Exception::Exception;
};

// Every command, in the order the help lists them.
const std::vector<TToolCommand>& ToolCommands();
std::string ToolUsage();

TToolCommand DumpCommand();
TToolCommand CompileCommand();
TToolCommand StatsCommand();
TToolCommand CheckCommand();
TToolCommand RenderCommand();
TToolCommand SheetCommand();
TToolCommand PreviewCommand();

} // namespace Kivra::Tool
