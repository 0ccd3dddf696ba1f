#pragma once
// TXInput: real input on an X server, sent through the XTEST extension by xdotool, exactly as
// a pointer and a keyboard would send it. Coordinates are screen pixels; keys are X keysym
// names ("Tab", "Return", "Escape", "Down", "alt+Down", "ctrl+c").

#include <string>
#include <vector>

namespace E2e {

class TXServer;

class TXInput {
public:
  // Server outlives this object.
  explicit TXInput(const TXServer& server) : FServer(server) {}

  static bool Available();

  bool MoveTo(int x, int y);
  bool ButtonDown(int button = 1);
  bool ButtonUp(int button = 1);
  // Moves to (x, y), presses and releases the button there.
  bool Click(int x, int y, int button = 1);
  // Presses and releases a key or a chord.
  bool Key(const std::string& keys);
  bool KeyDown(const std::string& keys);
  bool KeyUp(const std::string& keys);
  // Types text character by character.
  bool Type(const std::string& text);
  // Runs xdotool with these arguments (split at spaces, or one by one); answers whether it
  // succeeded.
  bool Run(const std::string& args);
  bool Run(const std::vector<std::string>& args);

private:
  const TXServer& FServer;
};

} // namespace E2e
