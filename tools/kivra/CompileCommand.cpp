// kivra compile TEXT|- -o FILE [--container]: the binary stream of a text, or a style
// container holding it. Nothing is written when the text does not compile.

#include "stream/StyleContainer.h"
#include "stream/TextForm.h"
#include "tools/kivra/ToolArguments.h"
#include "tools/kivra/ToolCommand.h"
#include "tools/kivra/ToolInput.h"

namespace Kivra::Tool {

namespace {

void RunCompile(const std::vector<std::string>& args) {
  TToolArguments a("compile", args, {"--container"}, {"-o"});
  const std::string& source = a.Single("a TEXT file or -");
  const std::string output = a.Value("-o");
  if (output.empty()) throw EUsageError("compile needs -o FILE");
  std::string text = LoadText(source);
  std::vector<uint8_t> stream;
  try {
    stream = Fmx::ObjectTextToBinary(text);
  } catch (const Fmx::ETextFormError& e) {
    throw Fmx::Exception((source == "-" ? std::string("<stdin>") : source) + ":" +
                         std::to_string(e.Line()) + ": " + e.Detail());
  }
  if (a.Has("--container")) stream = Fmx::MakeStyleContainer(stream);
  SaveOutput(output, stream);
}

} // namespace

TToolCommand CompileCommand() {
  return {"compile", "TEXT|- -o FILE [--container]",
          "compile the text form to a stream (or a style container)", RunCompile};
}

} // namespace Kivra::Tool
