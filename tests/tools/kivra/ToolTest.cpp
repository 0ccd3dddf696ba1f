// The kivra tool's command-line contracts, run on the built binaries: output lines, error
// lines and exit codes.

#include "stream/StyleContainer.h"
#include "stream/TextForm.h"

#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Fmx {
namespace {

namespace fs = std::filesystem;

using TRun = Fmx::Test::TToolRun;
using Fmx::Test::ReadText;

// Writes the bytes in binary mode and unchanged, so cut or damaged streams reach the tool byte for
// byte; these tests use it for data that ObjectTextToBinary cannot produce.
void WriteBytes(const fs::path& p, std::span<const uint8_t> bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Every test runs a built binary through Run and judges only its exit code, stdout and stderr; the
// files it reads and writes are named with WriteFile and Path, both from ToolRunTest.
class Tool : public Fmx::Test::ToolRunTest {
protected:
  Tool() : ToolRunTest("kivra-tool") {}

  // Runs a tool binary with stdin from Input; a death by signal shows as 128 + the signal.
  TRun Run(const std::vector<std::string>& args, const std::string& input = "", const char* tool = KIVRA_TOOL) {
    Fmx::Test::TToolRunOptions options;
    options.Input = input;
    // The tool defaults to KIVRA_TOOL; the resource test passes KIVRA_BOOT_TOOL to show that the
    // other binary does not carry the embedded resources.
    return RunTool(tool, args, options);
  }

  // A failure: exit code 1, nothing on stdout, one line on stderr.
  void ExpectFailure(const TRun& r, const std::string& line) {
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Out, "");
    // Err must be exactly this line and its newline, so a second line or a missing newline fails
    // the test.
    EXPECT_EQ(r.Err, line + "\n");
  }
};

// The check test bears out the counts from this sample: strict reading stops at TMystery, while a
// lenient read skips B with its child C (2 skipped objects) and one property, and reads Root, A
// and D (3 objects).
const char* const SampleText = "object Root: TComponent\n"
                               "  Tag = 5\n"
                               "  object A: TComponent\n"
                               "  end\n"
                               "  object B: TMystery\n"
                               "    X = 1\n"
                               "    object C: TMystery\n"
                               "    end\n"
                               "  end\n"
                               "  object D: TComponent\n"
                               "    Bogus = 'x'\n"
                               "  end\n"
                               "end\n";

TEST_F(Tool, HelpListsEveryCommand) {
  TRun r = Run({"--help"});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Err, "");
  // Each string is a command's name, a space and its argument text, matched anywhere in the help
  // output.
  for (const char* c : {"dump FILE|@RESOURCE", "compile TEXT|- -o FILE [--container]",
                        "stats FILE|@RESOURCE", "check FILE|@RESOURCE [--strict|--style]"})
    EXPECT_NE(r.Out.find(c), std::string::npos) << c;
}

TEST_F(Tool, CompileThenDumpGivesTheTextBack) {
  std::string text = WriteFile("sample.txt", SampleText);
  TRun r = Run({"compile", text, "-o", Path("sample.bin")});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Out + r.Err, "");
  // The compiled file must equal the library's own ObjectTextToBinary output byte for byte, not
  // merely decode to the same text.
  std::vector<uint8_t> expected = ObjectTextToBinary(SampleText);
  std::string bin = ReadText(Path("sample.bin"));
  EXPECT_EQ(std::vector<uint8_t>(bin.begin(), bin.end()), expected);

  // Dump must give back SampleText exactly, so the sample is already written in the layout dump
  // prints.
  r = Run({"dump", Path("sample.bin")});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Out, SampleText);

  // From stdin, as a container; dump shows the stream inside.
  r = Run({"compile", "-", "--container", "-o", Path("sample.style")}, SampleText);
  EXPECT_EQ(r.ExitCode, 0);
  std::string style = ReadText(Path("sample.style"));
  // A container is the 13-byte signature followed directly by the bare stream, so what follows the
  // signature must equal the file compiled above.
  EXPECT_EQ(style.substr(0, 13), "FMX_STYLE 2.0");
  EXPECT_EQ(style.substr(13), bin);
  r = Run({"dump", Path("sample.style")});
  EXPECT_EQ(r.Out, SampleText);
}

// kivra finds the lower-case name; the boot binary is asked for the upper-case one and fails, and
// its error names the resource as it was given.
TEST_F(Tool, ResourcesAreEmbeddedInKivraOnly) {
  TRun r = Run({"dump", "@kivrasample"});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Out, "object Sample: TComponent\n  Tag = 300\n  object Child: TComponent\n    Tag = "
                   "-1\n  end\nend\n");
  ExpectFailure(Run({"dump", "@KIVRASAMPLE"}, "", KIVRA_BOOT_TOOL),
                "kivra: Resource KIVRASAMPLE not found");
}

// Worked counts: vaList 2 are L's list and the (2.5) inside it, vaInt8 2 are the 1 and the item
// index 7, vaInt16 1 is the child position 300, vaCollection 2 are C and E, and only E is empty.
// Objects 4 are TRoot, two TB and TA, and depth 2 is TA under TB under TRoot.
TEST_F(Tool, StatsCountsEveryValueUnderItsTag) {
  // Values in lists and collection items count, item indexes and child positions too.
  std::string text = WriteFile("s.txt", "object TRoot\n"
                                        "  L = (1 'a' (2.5))\n"
                                        "  C = <\n"
                                        "    item [7]\n"
                                        "      P = {00}\n"
                                        "    end\n"
                                        "    item\n"
                                        "    end>\n"
                                        "  E = <>\n"
                                        "  S = [a, b]\n"
                                        "  object TB [300]\n"
                                        "    object TA\n"
                                        "      W = ''\n"
                                        "    end\n"
                                        "  end\n"
                                        "  object TB\n"
                                        "  end\n"
                                        "end\n");
  ASSERT_EQ(Run({"compile", text, "--container", "-o", Path("s.style")}).ExitCode, 0);
  TRun r = Run({"stats", Path("s.style")});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Err, "");
  // The size is taken from the file on disk, so the expected output carries no fixed byte count.
  const std::string size = std::to_string(fs::file_size(Path("s.style")));
  EXPECT_EQ(r.Out, "bytes: " + size +
                       "\n"
                       "container: yes\n"
                       "objects: 4\n"
                       "depth: 2\n"
                       "tag vaList: 2\n"
                       "tag vaInt8: 2\n"
                       "tag vaInt16: 1\n"
                       "tag vaInt32: 0\n"
                       "tag vaExtended: 1\n"
                       "tag vaString: 1\n"
                       "tag vaIdent: 0\n"
                       "tag vaFalse: 0\n"
                       "tag vaTrue: 0\n"
                       "tag vaBinary: 1\n"
                       "tag vaSet: 1\n"
                       "tag vaLString: 0\n"
                       "tag vaNil: 0\n"
                       "tag vaCollection: 2\n"
                       "tag vaSingle: 0\n"
                       "tag vaCurrency: 0\n"
                       "tag vaDate: 0\n"
                       "tag vaWString: 1\n"
                       "tag vaInt64: 0\n"
                       "tag vaUTF8String: 0\n"
                       "tag vaDouble: 0\n"
                       "class TA: 1\n"
                       "class TB: 2\n"
                       "class TRoot: 1\n"
                       "collections: 2\n"
                       "collections-empty: 1\n"
                       "binary-payloads: 1\n");
}

TEST_F(Tool, CheckReadsStrictlyOrAsAStyleSheet) {
  std::string text = WriteFile("sample.txt", SampleText);
  ASSERT_EQ(Run({"compile", text, "-o", Path("sample.bin")}).ExitCode, 0);
  ASSERT_EQ(Run({"compile", text, "--container", "-o", Path("sample.style")}).ExitCode, 0);
  const std::string lenient = "objects: 3\nskipped-properties: 1\nskipped-objects: 2\nbroken-off: no\n";

  // With no option, a bare stream is read strictly, so the unknown class ends the read just as
  // --strict does.
  ExpectFailure(Run({"check", Path("sample.bin")}), "kivra: Class TMystery not found");
  ExpectFailure(Run({"check", Path("sample.bin"), "--strict"}), "kivra: Class TMystery not found");
  // The strict reader does not take the container's signature, so --strict on a container fails at
  // once.
  ExpectFailure(Run({"check", Path("sample.style"), "--strict"}), "kivra: Invalid stream format");
  // All three reads are lenient: a container by its signature, and --style on either the container
  // or the bare stream. Each must give the same counts.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"check", Path("sample.style")},
        {"check", Path("sample.style"), "--style"},
        {"check", Path("sample.bin"), "--style"}}) {
    TRun r = Run(args);
    EXPECT_EQ(r.ExitCode, 0) << args.back();
    EXPECT_EQ(r.Out, lenient) << args.back();
  }
  // A text file is neither a container nor a stream, so the style loader finds no sheet.
  ExpectFailure(Run({"check", text, "--style"}), "kivra: no style sheet");

  // The embedded resource is not a container, so it is read strictly: Sample and Child make 2
  // objects.
  TRun r = Run({"check", "@kivrasample"});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Out, "objects: 2\nskipped-properties: 0\nskipped-objects: 0\nbroken-off: no\n");
}

// The tool carries the demo window's definition beside the style sheet and knows its classes:
// the window reads strictly, every one of its 63 objects.
TEST_F(Tool, TheDemoWindowsDefinitionIsEmbeddedAndReadsStrictly) {
  // Only these lines are matched, not the whole output.
  TRun stats = Run({"stats", "@TFORM3"});
  EXPECT_EQ(stats.ExitCode, 0) << stats.Err;
  for (const char* line : {"\ncontainer: no\nobjects: 63\ndepth: 3\n", "\nclass TForm3: 1\n"})
    EXPECT_NE(stats.Out.find(line), std::string::npos) << line << " in\n" << stats.Out;
  for (const char* args : {"--strict", ""}) {
    // An empty args entry means no option. The --strict run uses the lower-case name, so the
    // resource is found in either case.
    TRun check = Run(*args ? std::vector<std::string>{"check", "@tform3", args} : std::vector<std::string>{"check", "@TFORM3"});
    EXPECT_EQ(check.ExitCode, 0) << check.Err;
    EXPECT_EQ(check.Out, "objects: 63\nskipped-properties: 0\nskipped-objects: 0\nbroken-off: no\n") << args;
  }
}

// A lenient read that breaks off prints what it read before the break, says where it stopped
// and fails; cut inside the last child, the first three objects have been read.
TEST_F(Tool, CheckReportsALenientReadThatBrokeOff) {
  // The cut is 4 bytes before the end. The error gives the cut length twice, because the file is
  // only that long. D still counts as read, and the break comes before any property is skipped.
  std::vector<uint8_t> sheet = MakeStyleContainer(ObjectTextToBinary(SampleText));
  const std::size_t cut = sheet.size() - 4; // within D's property "Bogus"
  WriteBytes(Path("cut.style"), std::span<const uint8_t>(sheet.data(), cut));
  TRun r = Run({"check", Path("cut.style")});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(r.Out, "objects: 3\nskipped-properties: 0\nskipped-objects: 2\nbroken-off: yes\n");
  EXPECT_EQ(r.Err, "kivra: the read broke off at byte " + std::to_string(cut) + " of " +
                       std::to_string(cut) + ": Stream read error\n");

  std::vector<uint8_t> badTag = sheet; // an unknown tag in place of D's value: where it stands
  // The assert pins the offset to D's string tag, so a change to SampleText fails here rather than
  // corrupting some other byte.
  const std::size_t tagAt = sheet.size() - 6;
  ASSERT_EQ(badTag[tagAt], uint8_t(TValueType::vaString));
  badTag[tagAt] = 0x40;
  WriteBytes(Path("bad.style"), badTag);
  r = Run({"check", Path("bad.style"), "--style"});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(r.Out, "objects: 3\nskipped-properties: 0\nskipped-objects: 2\nbroken-off: yes\n");
  // The full file is there this time, so the break is reported at the tag's own offset out of the
  // whole size.
  EXPECT_EQ(r.Err, "kivra: the read broke off at byte " + std::to_string(tagAt) + " of " +
                       std::to_string(sheet.size()) + ": Invalid stream format\n");
}

TEST_F(Tool, FailuresAreOneLineAndExitCodeOne) {
  std::string bad = WriteFile("bad.txt", "object T\n  X = 'abc\nend\n");
  std::string good = WriteFile("good.txt", "object T\nend\n");
  std::string junk = WriteFile("junk.bin", "TPF1 something");
  // The length of 16 is given so that the NUL byte in the literal is kept. The file holds the
  // stream signature and the start of a root, then ends.
  std::string cut = WriteFile("cut.bin", std::string("TPF0\x0ATComponent\x00", 16));
  struct TCase {
    std::vector<std::string> Args;
    std::string Line;
  };
  const std::vector<TCase> cases = {
      {{}, "kivra: no command (see kivra --help)"},
      {{"frob"}, "kivra: unknown command 'frob' (see kivra --help)"},
      {{"dump"}, "kivra: dump needs a FILE"},
      {{"dump", Path("missing.bin")},
       "kivra: cannot read " + Path("missing.bin") + ": No such file or directory"},
      {{"dump", "@nosuch"}, "kivra: Resource nosuch not found"},
      {{"dump", junk}, "kivra: Invalid stream format"},
      {{"stats", cut}, "kivra: Stream read error"},
      {{"stats", good, "extra"}, "kivra: stats: unexpected argument 'extra'"},
      {{"compile", bad, "-o", Path("out.bin")}, "kivra: " + bad + ":2: Unterminated string"},
      {{"compile", good}, "kivra: compile needs -o FILE"},
      {{"compile", good, "-o"}, "kivra: compile: -o needs a value"},
      {{"compile", good, "-o", Path("no/such/dir")},
       "kivra: cannot write " + Path("no/such/dir") + ": No such file or directory"},
      {{"check", good, "--fast"}, "kivra: check: unknown option '--fast'"},
      {{"check", good, "--strict", "--style"},
       "kivra: check: --strict and --style exclude each other"},
      {{"check", cut}, "kivra: Stream read error"},
  };
  for (const TCase& c : cases) {
    // Each failure is labelled with the command and its first argument, because the error lines
    // alone can repeat, as for "Stream read error".
    SCOPED_TRACE(c.Args.empty() ? "(none)"
                                : c.Args[0] + " " + (c.Args.size() > 1 ? c.Args[1] : ""));
    ExpectFailure(Run(c.Args), c.Line);
  }
  // The compile of bad.txt failed, so out.bin must not exist.
  EXPECT_FALSE(fs::exists(Path("out.bin"))); // nothing is written when the text does not compile

  ExpectFailure(Run({"compile", "-", "-o", Path("x.bin")}, "object T\n  X = (\n"),
                "kivra: <stdin>:3: Expected a value but found end of text");
}

// Broken input of any shape ends in exit code 0 or 1 with at most one line on stderr.
TEST_F(Tool, TruncatedAndCorruptedStreamsNeverCrash) {
  std::vector<uint8_t> bytes = MakeStyleContainer(ObjectTextToBinary(SampleText));
  // Every fifth length is tried, from an empty file up. For example, n = 10 is a plain cut after
  // 10 bytes, while n = 5 keeps bytes 0 to 4 and then everything from byte 6, dropping only byte
  // 5.
  for (std::size_t n = 0; n < bytes.size(); n += 5) {
    std::vector<uint8_t> damaged(bytes.begin(), bytes.begin() + n);
    if (n % 2)
      damaged.insert(damaged.end(), bytes.begin() + n + 1, bytes.end()); // one byte dropped
    WriteBytes(Path("d.bin"), damaged);
    for (const char* command : {"dump", "stats", "check"}) {
      TRun r = Run({command, Path("d.bin")});
      EXPECT_TRUE(r.ExitCode == 0 || r.ExitCode == 1) << command << " " << n << " exit " << r.ExitCode;
      // At most one newline may appear, so a crash message or a second error line fails the test.
      EXPECT_LE(std::count(r.Err.begin(), r.Err.end(), '\n'), 1) << command << " " << n << r.Err;
    }
  }
}

} // namespace
} // namespace Fmx
