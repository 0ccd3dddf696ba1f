/*
 * Sends pointer and key input to the test server's display by running xdotool as a child process.
 * Every action builds an argument list for the vector Run, which looks xdotool up again on each
 * call and sets DISPLAY to the server's name. An action succeeds only if xdotool exits with code 0
 * within ten seconds.
 */
#include "tests/e2e/support/XInput.h"

#include "tests/e2e/support/Process.h"
#include "tests/e2e/support/XServer.h"

#include <sstream>

namespace E2e {

using namespace std::chrono_literals;

bool TXInput::Available() {
  return !FindProgram("xdotool").empty();
}

bool TXInput::Run(const std::string& args) {
  std::vector<std::string> argv;
  std::istringstream words(args);
  // Arguments are split at whitespace, so none can hold a space; text with spaces needs the vector
  // overload.
  for (std::string word; words >> word;)
    argv.push_back(word);
  return Run(argv);
}

bool TXInput::Run(const std::vector<std::string>& args) {
  const std::string program = FindProgram("xdotool");
  if (program.empty()) return false;
  TProcess tool;
  TProcessOptions options;
  options.SetEnv["DISPLAY"] = FServer.Name();
  if (!tool.Start(program, args, options)) return false;
  // WaitExit gives nothing on a timeout, which compares unequal to 0 and so counts as failure.
  return tool.WaitExit(10s) == 0;
}

bool TXInput::MoveTo(int x, int y) {
  // Without --sync, which waits for a motion that never comes when the pointer is there already.
  return Run({"mousemove", std::to_string(x), std::to_string(y)});
}

bool TXInput::ButtonDown(int button) {
  return Run({"mousedown", std::to_string(button)});
}

bool TXInput::ButtonUp(int button) {
  return Run({"mouseup", std::to_string(button)});
}

bool TXInput::Click(int x, int y, int button) {
  // The click is sent only after the move succeeded.
  return MoveTo(x, y) && Run({"click", std::to_string(button)});
}

bool TXInput::Key(const std::string& keys) {
  return Run({"key", keys});
}

bool TXInput::KeyDown(const std::string& keys) {
  return Run({"keydown", keys});
}

bool TXInput::KeyUp(const std::string& keys) {
  return Run({"keyup", keys});
}

bool TXInput::Type(const std::string& text) {
  return Run({"type", "--delay", "20", text});
}

} // namespace E2e
