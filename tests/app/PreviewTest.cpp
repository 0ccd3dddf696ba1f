// kivra preview: the demo window with a sheet from a file. Headless, --png draws it once at the
// asked scale; on an X server of its own, an edit of the file on disk shows in the window, and
// an edit that does not read keeps the window as it was and prints one line naming the place.

#include "tests/app/XSession.h"

#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace KivraTest {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* Caption = "Default macOS style from Kivra";

std::string FixtureSheet() {
  const char* source = std::getenv("KIVRA_SOURCE_DIR");
  std::ifstream in(fs::path(source ? source : ".") / "tests/app/data/preview-sheet.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fixture with the window's fill in another colour.
std::string WithFill(const std::string& colour) {
  std::string text = FixtureSheet();
  size_t at = text.find("xFFEDEDED");
  return text.replace(at, 9, colour);
}

// Replaces the file as editors do: a new file renamed over the old one.
void Save(const fs::path& file, const std::string& text) {
  fs::path temporary = file.string() + ".new";
  std::ofstream(temporary, std::ios::binary) << text;
  fs::rename(temporary, file);
}

struct TScratch {
  fs::path Dir = fs::temp_directory_path() / ("kivra-preview-" + std::to_string(getpid()));
  TScratch() { fs::create_directories(Dir); }
  ~TScratch() { fs::remove_all(Dir); }
};

struct TRun {
  std::optional<int> ExitCode;
  std::string Stderr;
};

TRun RunTool(const std::vector<std::string>& args) {
  std::vector<std::string> argv{KIVRA_TOOL};
  argv.insert(argv.end(), args.begin(), args.end());
  TChildProcess tool;
  TRun run;
  if (!tool.Start(argv, {})) return run;
  run.ExitCode = tool.WaitExit(60s);
  run.Stderr = tool.Stderr();
  return run;
}

Fmx::TBitmap ReadPng(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes.empty() ? Fmx::TBitmap() : Fmx::TBitmap::FromPng(bytes);
}

TEST(Preview, PngDrawsTheWindowWithTheSheetAtTheScale) {
  TScratch scratch;
  fs::path sheet = scratch.Dir / "sheet.txt", png = scratch.Dir / "out.png";
  Save(sheet, WithFill("xFF3050A0"));
  TRun run = RunTool({"preview", sheet.string(), "--scale", "1.5", "--png", png.string()});
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  Fmx::TBitmap picture = ReadPng(png);
  EXPECT_EQ(picture.Width(), 1419);
  EXPECT_EQ(picture.Height(), 725);
  // The window's fill comes from the file: client point (940, 455), below the 22-unit title.
  EXPECT_EQ(picture.Pixel(1410, int((455 + 22) * 1.5)), 0xFF3050A0u);
}

TEST(Preview, RefusesWhatItCannotShow) {
  TScratch scratch;
  fs::path broken = scratch.Dir / "broken.txt", png = scratch.Dir / "out.png";
  std::string text = FixtureSheet();
  text.replace(text.find("Fill.Color = "), 13, "Fill.Color ");
  Save(broken, text);
  struct Case {
    std::vector<std::string> Args;
    std::string Stderr; // its start
  } cases[] = {
      {{"preview", broken.string(), "--png", png.string()}, "kivra: " + broken.string() + ":6: "},
      {{"preview", (scratch.Dir / "missing.txt").string(), "--png", png.string()},
       "kivra: " + (scratch.Dir / "missing.txt").string() + ":1: "},
      {{"preview", broken.string(), "--scale", "4.5", "--png", png.string()},
       "kivra: --scale must be a number from 1 to 4\n"},
  };
  for (const Case& c : cases) {
    TRun run = RunTool(c.Args);
    EXPECT_EQ(run.ExitCode, 1) << c.Args[1];
    EXPECT_EQ(run.Stderr.rfind(c.Stderr, 0), 0u) << run.Stderr;
    EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 1) << run.Stderr;
    EXPECT_FALSE(fs::exists(png));
  }
}

TEST(Preview, AnEditOnDiskShowsAndABrokenEditKeepsTheLastGoodSheet) {
  TXSession x(1280, 1024);
  if (!x.Installed()) GTEST_SKIP() << x.Why();
  ASSERT_TRUE(x.Ready()) << x.Why();
  TScratch scratch;
  fs::path sheet = scratch.Dir / "sheet.txt";
  Save(sheet, FixtureSheet());
  TChildProcess preview;
  ASSERT_TRUE(preview.Start({KIVRA_TOOL, "preview", sheet.string(), "--scale", "1"},
                            {{"DISPLAY", x.Name()}}));
  std::optional<TXSession::TWindow> shown = x.WaitWindow(Caption, 20s);
  ASSERT_TRUE(shown) << preview.Stderr();
  // Client point (940, 455) of the window: its fill.
  const int px = shown->X + 940, py = shown->Y + 22 + 455;
  auto fillIs = [&](int r, int g, int b) {
    TRgb p = x.Pixel(px, py);
    return p.R == r && p.G == g && p.B == b;
  };
  ASSERT_TRUE(WaitFor(10s, [&] { return fillIs(0xED, 0xED, 0xED); }));

  // The edit shows within a second.
  Save(sheet, WithFill("xFF3050A0"));
  EXPECT_TRUE(WaitFor(1s, [&] { return fillIs(0x30, 0x50, 0xA0); }));

  // A broken edit: one line on stderr, the window stays, with the last good sheet.
  std::string broken = WithFill("xFF802020");
  broken.replace(broken.find("Fill.Color = "), 13, "Fill.Color ");
  Save(sheet, broken);
  const std::string line = "kivra: " + sheet.string() + ":6: ";
  EXPECT_TRUE(WaitFor(2s, [&] { return preview.Stderr().find('\n') != std::string::npos; }));
  EXPECT_EQ(preview.Stderr().rfind(line, 0), 0u) << preview.Stderr();
  EXPECT_EQ(std::count(preview.Stderr().begin(), preview.Stderr().end(), '\n'), 1);
  EXPECT_TRUE(preview.Running());
  EXPECT_TRUE(x.FindWindow(Caption));
  EXPECT_TRUE(fillIs(0x30, 0x50, 0xA0));

  // Mended, it shows again.
  Save(sheet, WithFill("xFF208020"));
  EXPECT_TRUE(WaitFor(1s, [&] { return fillIs(0x20, 0x80, 0x20); }));
  EXPECT_EQ(std::count(preview.Stderr().begin(), preview.Stderr().end(), '\n'), 1);
}

} // namespace
} // namespace KivraTest
