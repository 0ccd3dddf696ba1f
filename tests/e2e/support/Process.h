#pragma once
// TProcess: a child program that a test starts and stops again by its own id. The child gets
// the test's environment with some variables set and some removed; its standard output and
// error go to a file (or nowhere), so that a failing test can show what the program said.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace E2e {

struct TProcessOptions {
  std::map<std::string, std::string> SetEnv;
  std::vector<std::string> UnsetEnv;
  // Where stdout and stderr go; empty sends them to /dev/null.
  std::string OutputFile;
};

class TProcess {
public:
  TProcess() = default;
  ~TProcess() { Stop(); }
  TProcess(const TProcess&) = delete;
  TProcess& operator=(const TProcess&) = delete;

  // Starts Program (a path) with Args; answers false when it cannot be started.
  bool Start(const std::string& program, const std::vector<std::string>& args,
             const TProcessOptions& options = {});
  bool Running();
  pid_t Pid() const { return FPid; }
  // Waits up to Timeout for the child to end; answers its exit code (128 + signal when a
  // signal ended it), or nothing when it is still running.
  std::optional<int> WaitExit(std::chrono::milliseconds timeout);
  // Ends the child (SIGTERM, then SIGKILL after a grace period) and reaps it.
  void Stop();
  // What the child wrote so far, when it writes to a file.
  std::string Output() const;

private:
  pid_t FPid = -1;
  std::optional<int> FExit;
  std::string FOutputFile;
};

// The full path of an executable found on PATH, or empty.
std::string FindProgram(const std::string& name);

} // namespace E2e
