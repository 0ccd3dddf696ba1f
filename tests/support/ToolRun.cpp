/*
 * Starts a program with fork and execve, with standard input read from a file and output and
 * errors sent to files, all in one folder. RunTool first builds the argument and environment
 * arrays and writes the input file, then forks. The child applies the CPU limit, redirects the
 * three streams and executes the program. The parent waits and then reads both output files.
 * ToolRunTest makes a folder per test in SetUp and deletes it in TearDown.
 */
#include "tests/support/ToolRun.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace Fmx::Test {

namespace fs = std::filesystem;

namespace {

// The test's environment with Settings ("NAME=VALUE") replacing or adding variables.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings) {
  std::vector<std::string> env;
  // Drops every inherited entry whose name matches a setting's name, then appends all settings, so
  // NAME=b in Settings replaces an inherited NAME=a.
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    const std::string_view name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string& s : settings)
      replaced = replaced || s.substr(0, s.find('=')) == name;
    if (!replaced) env.emplace_back(entry);
  }
  env.insert(env.end(), settings.begin(), settings.end());
  return env;
}

} // namespace

TToolRun RunTool(const std::string& program, const std::vector<std::string>& args,
                 const fs::path& folder, const TToolRunOptions& options) {
  if (folder.empty()) {
    // Without a folder, one named by the process id and a running count is made, used by the
    // recursive call, and removed after the output files are read.
    static int serial = 0;
    const fs::path own = fs::temp_directory_path() / ("kivra-run-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(++serial));
    fs::create_directories(own);
    TToolRun run = RunTool(program, args, own, options);
    fs::remove_all(own);
    return run;
  }
  const std::string in = (folder / "stdin").string(), out = (folder / "stdout").string(),
                    err = (folder / "stderr").string();
  std::ofstream(in, std::ios::binary) << options.Input;
  // Everything the child needs is made before the fork: after it, only async-signal-safe calls.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env = EnvironmentWith(options.Environment);
  std::vector<char*> envp;
  for (std::string& e : env)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (options.CpuLimitSeconds > 0) {
      const rlimit cpu{options.CpuLimitSeconds, options.CpuLimitSeconds};
      ::setrlimit(RLIMIT_CPU, &cpu);
    }
    const int i = ::open(in.c_str(), O_RDONLY);
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Exit code 127 reports a stream file that cannot be opened, and, below, a program that execve
    // could not start.
    if (i < 0 || o < 0 || e < 0) ::_exit(127);
    ::dup2(i, 0);
    ::dup2(o, 1);
    ::dup2(e, 2);
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  TToolRun run;
  if (pid < 0) return run;
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return run;
  run.Killed = WIFSIGNALED(status);
  // A signal gives 128 plus its number, so SIGKILL (9) reads as 137.
  run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.PeakKb = usage.ru_maxrss;
  // These files are read only after wait4 has returned, when the child has ended.
  run.Out = ReadText(out);
  run.Err = ReadText(err);
  return run;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void ToolRunTest::SetUp() {
  FDir =
      fs::temp_directory_path() / (FPrefix + "-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::create_directories(FDir);
}

void ToolRunTest::TearDown() {
  fs::remove_all(FDir);
}

std::string ToolRunTest::WriteFile(const std::string& name, std::string_view text) {
  std::ofstream(Path(name), std::ios::binary) << text;
  return Path(name);
}

} // namespace Fmx::Test
