/*
 * Starts child programs with posix_spawn and a rebuilt environment, and reaps them by polling
 * waitpid. Start first stops any earlier child, so one TProcess holds at most one child at a time.
 * FExit caches the exit code, so later calls still see it after the pid has been cleared.
 * FindProgram searches PATH for a bare name the way a shell would.
 */
#include "tests/e2e/support/Process.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace E2e {

using namespace std::chrono_literals;

// An empty PATH entry means the current directory, and an unset PATH searches /usr/bin and /bin.
// The first executable match wins.
std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

bool TProcess::Start(const std::string& program, const std::vector<std::string>& args,
                     const TProcessOptions& options) {
  Stop();
  FExit.reset();
  FOutputFile = options.OutputFile;

  // argStore owns the strings that argv points into, so it must stay alive until posix_spawn has
  // returned.
  std::vector<std::string> argStore{program};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argStore)
    argv.push_back(a.data());
  argv.push_back(nullptr);

  // Every SetEnv name is also dropped from the inherited environment, so a value that is set
  // replaces the old one instead of appearing twice.
  std::set<std::string> drop(options.UnsetEnv.begin(), options.UnsetEnv.end());
  for (auto& [name, value] : options.SetEnv)
    drop.insert(name);
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    // An entry without '=' is compared by its whole text, because find then returns npos.
    if (!drop.count(entry.substr(0, entry.find('=')))) envStore.push_back(entry);
  }
  for (auto& [name, value] : options.SetEnv)
    envStore.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& e : envStore)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const char* out = options.OutputFile.empty() ? "/dev/null" : options.OutputFile.c_str();
  // The output file is truncated on every start, and stderr is duplicated onto it, so both streams
  // are interleaved in one file. Stdin reads from /dev/null, so the child cannot block waiting for
  // input.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out, O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const int rc = posix_spawn(&FPid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // On failure the pid goes back to -1, so Running and Stop treat the object as having no child.
  if (rc != 0) FPid = -1;
  return rc == 0;
}

bool TProcess::Running() {
  // The zero-length wait reaps a child that has already ended, so a later WaitExit answers from
  // FExit.
  return FPid > 0 && !WaitExit(0ms);
}

std::optional<int> TProcess::WaitExit(std::chrono::milliseconds timeout) {
  if (FExit) return FExit;
  if (FPid <= 0) return std::nullopt;
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (true) {
    int status = 0;
    // Polls every 10 ms rather than blocking, so the timeout holds; a zero timeout checks only
    // once. A child ended by SIGTERM (15) reports 143.
    if (waitpid(FPid, &status, WNOHANG) == FPid) {
      FPid = -1;
      FExit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return FExit;
    }
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(10ms);
  }
}

void TProcess::Stop() {
  if (FPid <= 0) return;
  kill(FPid, SIGTERM);
  // SIGKILL is sent only when the child has not ended within 3 s of SIGTERM.
  if (!WaitExit(3s)) {
    kill(FPid, SIGKILL);
    WaitExit(3s);
  }
}

std::string TProcess::Output() const {
  if (FOutputFile.empty()) return {};
  std::ifstream in(FOutputFile);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

} // namespace E2e
