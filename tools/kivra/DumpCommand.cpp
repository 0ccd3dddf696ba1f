// kivra dump FILE|@RESOURCE: the text form of a stream, or of the stream inside a container.

#include "stream/TextForm.h"
#include "tools/kivra/ToolArguments.h"
#include "tools/kivra/ToolCommand.h"
#include "tools/kivra/ToolInput.h"

#include <iostream>

namespace Kivra::Tool {

namespace {

void RunDump(const std::vector<std::string>& args) {
  TToolArguments a("dump", args, {});
  std::vector<uint8_t> data = LoadInput(a.Single("a FILE"));
  std::cout << Fmx::ObjectBinaryToText(InnerStream(data));
}

} // namespace

TToolCommand DumpCommand() {
  return {"dump", "FILE|@RESOURCE", "print the text form of a stream", RunDump};
}

} // namespace Kivra::Tool
