#pragma once
// Running a built program of the project in a child process as a user's shell would, without
// the shell: the arguments passed as they are, standard input from a string, standard output
// and error captured, optionally under a CPU limit. ToolRunTest gives each test a scratch
// folder of its own for the streams and for the files the program reads and writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Fmx::Test {

struct TToolRun {
  int ExitCode = -1;   // 128 + the signal when a signal ended the program
  bool Killed = false; // a signal ended it
  long PeakKb = 0;     // its peak resident memory
  std::string Out;
  std::string Err;
};

struct TToolRunOptions {
  std::string Input;                    // standard input
  std::vector<std::string> Environment; // "NAME=VALUE" settings over the test's own
  unsigned CpuLimitSeconds = 0;         // 0: no limit
};

// Runs Program with Args, its streams passing through the files "stdin", "stdout" and "stderr"
// of Folder (which must exist); they stay there for a look afterwards. With no Folder, a
// temporary one of the run's own is made and removed again.
TToolRun RunTool(const std::string& program, const std::vector<std::string>& args,
                 const std::filesystem::path& folder, const TToolRunOptions& options = {});

// A whole file as bytes in a string; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file);

class ToolRunTest : public ::testing::Test {
protected:
  // Prefix names the scratch folders: "<temp>/<prefix>-<pid>-<test>".
  explicit ToolRunTest(std::string prefix) : FPrefix(std::move(prefix)) {}
  void SetUp() override;
  void TearDown() override;

  std::string Path(const std::string& name) const { return (FDir / name).string(); }
  // Writes Text to a file of the scratch folder and answers its path.
  std::string WriteFile(const std::string& name, std::string_view text);
  TToolRun RunTool(const std::string& program, const std::vector<std::string>& args,
                   const TToolRunOptions& options = {}) const {
    return Fmx::Test::RunTool(program, args, FDir, options);
  }

  std::filesystem::path FDir;

private:
  std::string FPrefix;
};

} // namespace Fmx::Test
