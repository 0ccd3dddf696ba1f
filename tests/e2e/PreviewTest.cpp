// kivra preview on a real X server: the demo window with a sheet from a file. An edit saved to
// disk shows in the window within a second; an edit that does not read keeps the window and its
// last good sheet and prints one line naming the file and line; the next good edit shows again.
// With the Sierra sheet's text, an edit of the title element shows in the title bar.

#include "tests/e2e/support/DemoSession.h"
#include "tests/e2e/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace E2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The one-style fixture sheet (the window's fill, xFFEDEDED) with the fill in Colour, broken
// on its line 6 when asked.
std::string Sheet(const std::string& colour, bool broken = false) {
  const char* source = std::getenv("KIVRA_SOURCE_DIR");
  std::ifstream in(fs::path(source ? source : ".") / "tests/app/data/preview-sheet.txt");
  std::stringstream read;
  read << in.rdbuf();
  std::string text = read.str();
  text.replace(text.find("xFFEDEDED"), 9, colour);
  if (broken) text.replace(text.find("Fill.Color = "), 13, "Fill.Color ");
  return text;
}

// Saves as editors do: a new file renamed over the old one.
void Save(const fs::path& file, const std::string& text) {
  const fs::path temporary = file.string() + ".new";
  std::ofstream(temporary, std::ios::binary) << text;
  fs::rename(temporary, file);
}

int Lines(const std::string& text) {
  return int(std::count(text.begin(), text.end(), '\n'));
}

TEST(PreviewTest, AnEditOnDiskShowsWithinASecondAndABrokenOneKeepsTheLastGoodSheet) {
  if (!TXServer::Available() || !TXInput::Available())
    GTEST_SKIP() << "Xvfb or xdotool is missing (tools/install-deps installs them)";
  const fs::path dir = fs::temp_directory_path() / ("kivra-preview-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path sheet = dir / "sheet.txt";
  Save(sheet, Sheet("xFFEDEDED"));

  TDemoSession demo;
  TDemoOptions options;
  options.Args = {"preview", sheet.string()};
  ASSERT_TRUE(demo.Start(KIVRA_TOOL, options)) << demo.Error();
  auto fillIs = [&](uint32_t rgb) { return Near(demo.ClientPixel(940, 455), rgb, 0); };
  ASSERT_TRUE(WaitUntil([&] { return fillIs(0xEDEDED); }, 10s))
      << std::hex << demo.ClientPixel(940, 455);

  Save(sheet, Sheet("xFF3050A0"));
  EXPECT_TRUE(WaitUntil([&] { return fillIs(0x3050A0); }, 1s))
      << std::hex << demo.ClientPixel(940, 455);

  Save(sheet, Sheet("xFF802020", true));
  EXPECT_TRUE(WaitUntil([&] { return Lines(demo.Output()) == 1; }, 5s)) << demo.Output();
  EXPECT_EQ(demo.Output().rfind("kivra: " + sheet.string() + ":6: ", 0), 0u) << demo.Output();
  EXPECT_TRUE(demo.Program().Running());
  EXPECT_TRUE(demo.WindowShown());
  EXPECT_TRUE(fillIs(0x3050A0));

  Save(sheet, Sheet("xFF208020"));
  EXPECT_TRUE(WaitUntil([&] { return fillIs(0x208020); }, 1s))
      << std::hex << demo.ClientPixel(940, 455);
  EXPECT_EQ(Lines(demo.Output()), 1) << demo.Output();
  fs::remove_all(dir);
}

TEST(PreviewTest, AnEditOfTheSierraTitleShowsInTheTitleBar) {
  if (!TXServer::Available() || !TXInput::Available())
    GTEST_SKIP() << "Xvfb or xdotool is missing (tools/install-deps installs them)";
  const fs::path dir =
      fs::temp_directory_path() / ("kivra-preview-title-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path sheet = dir / "my.txt";
  {
    TProcess dump;
    TProcessOptions options;
    options.OutputFile = sheet.string();
    ASSERT_TRUE(dump.Start(KIVRA_TOOL, {"dump", "@SIERRASTYLE"}, options));
    ASSERT_EQ(dump.WaitExit(60s), std::optional<int>(0));
  }
  std::stringstream read;
  read << std::ifstream(sheet).rdbuf();
  std::string text = read.str();

  TDemoSession demo;
  TDemoOptions options;
  options.Args = {"preview", sheet.string()};
  ASSERT_TRUE(demo.Start(KIVRA_TOOL, options)) << demo.Error();
  const TWindowGeometry& window = demo.Window();
  auto redCaption = [&] {
    return demo.Server().Grab(window.X + 300, window.Y, 346, 22).Count([](uint32_t p) {
      return Red(p) > 0xC0 && Green(p) < 0x60 && Blue(p) < 0x60;
    });
  };
  ASSERT_TRUE(WaitUntil([&] { return Near(demo.ClientPixel(940, 455), 0xEDEDED, 0); }, 10s));
  EXPECT_EQ(redCaption(), 0);

  // The caption's colour while the window is active, in "titlestyle".
  const size_t title = text.find("StyleName = 'titlestyle'");
  ASSERT_NE(title, std::string::npos);
  const size_t colour = text.find("ActiveColor = xFF4F4F4F", title);
  ASSERT_NE(colour, std::string::npos);
  text.replace(colour, 23, "ActiveColor = xFFFF0000");
  Save(sheet, text);
  EXPECT_TRUE(WaitUntil([&] { return redCaption() > 20; }, 5s));
  EXPECT_EQ(demo.Output(), "");
  fs::remove_all(dir);
}

} // namespace
} // namespace E2e
