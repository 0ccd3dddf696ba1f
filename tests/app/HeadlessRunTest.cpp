// KivraDemo run headless: it starts, builds the window from its stored definition, draws it with
// the Sierra sheet and the pack's title bar, writes the picture and ends with exit code 0; built
// with a damaged definition, it reports the failure and ends with exit code 1.

#include "platform/graphics/Bitmap.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Fmx {
namespace {

namespace fs = std::filesystem;

struct TDemoPicture {
  TBitmap Picture;
  int ExitCode = -1;
  TDemoPicture() {
    fs::path png = fs::temp_directory_path() / ("kivrademo-" + std::to_string(::getpid()) + ".png");
    Fmx::Test::TToolRunOptions options;
    options.Environment = {"KIVRA_SCALE=1", "KIVRA_HEADLESS_PNG=" + png.string()};
    ExitCode = Fmx::Test::RunTool(KIVRA_DEMO, {}, {}, options).ExitCode;
    std::ifstream in(png, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(png);
    Picture = TBitmap::FromPng(bytes);
  }
  // The colour at a point of the client area (below the 22-unit title bar).
  TAlphaColor Client(int x, int y) const { return Picture.Pixel(x, y + 22); }
};

int Red(TAlphaColor c) { return (c >> 16) & 0xFF; }
int Blue(TAlphaColor c) { return c & 0xFF; }

TEST(DemoRun, DrawsTheWindowAndEndsCleanly) {
  TDemoPicture demo;
  ASSERT_EQ(demo.ExitCode, 0);
  ASSERT_EQ(demo.Picture.Width(), 946);
  ASSERT_EQ(demo.Picture.Height(), 461 + 22);

  // The window's background from "backgroundstyle".
  EXPECT_EQ(demo.Client(940, 455), 0xFFEDEDEDu);
  // The pressed middle segment is blue, its neighbour white.
  EXPECT_GT(Blue(demo.Client(400, 77)) - Red(demo.Client(400, 77)), 100);
  EXPECT_GT(Red(demo.Client(300, 77)), 240);
  // CheckBox1 is stored checked: its face is blue; CheckBox2's is not.
  EXPECT_GT(Blue(demo.Client(508, 229)) - Red(demo.Client(508, 229)), 100);
  EXPECT_LT(Blue(demo.Client(508, 269)) - Red(demo.Client(508, 269)), 30);
  // The caption sits in the middle of the title strip in dark grey.
  int dark = 0;
  for (int y = 4; y < 19; ++y)
    for (int x = 380; x < 570; ++x) dark += Red(demo.Picture.Pixel(x, y)) < 0x90;
  EXPECT_GT(dark, 40) << "the caption's pixels";
}

// The title bar is the pack's, painted from "titlestyle": the Sierra band's own colours (a
// faint violet cast, green one below red and blue, which the system's neutral greys lack; no
// separator line at its foot) and the caption in the style's active colour #4F4F4F, where the
// system draws its caption in #4D4D4D. A program without the decorator shows the system's bar.
TEST(DemoRun, TheTitleBarIsPaintedFromTheStyle) {
  TDemoPicture demo;
  ASSERT_EQ(demo.ExitCode, 0);
  ASSERT_EQ(demo.Picture.Width(), 946);
  struct TProbe {
    int X, Y;
    TAlphaColor Expected;
  } probes[] = {
      {100, 1, 0xFFEBEAEB}, {900, 1, 0xFFEBEAEB}, {100, 2, 0xFFEBEAEB}, {200, 8, 0xFFE9E8E9},
      {100, 12, 0xFFE6E5E6}, {900, 16, 0xFFE4E3E4}, {100, 21, 0xFFE3E2E3}, {900, 22, 0xFFE2E1E2},
  };
  for (const TProbe& p : probes)
    EXPECT_EQ(demo.Picture.Pixel(p.X, p.Y), p.Expected) << p.X << "," << p.Y << ": " << std::hex << demo.Picture.Pixel(p.X, p.Y);
  int darkest = 0xFF;
  for (int y = 2; y < 21; ++y)
    for (int x = 300; x < 650; ++x) darkest = std::min(darkest, Red(demo.Picture.Pixel(x, y)));
  EXPECT_EQ(darkest, 0x4F) << "the caption's colour";
}

// Built with a damaged window definition, the program reports the reader's message as its own
// line, runs its halt routine and ends with exit code 1 (not with an abort); no picture is made.
TEST(DemoRun, AFailingMainBlockIsReportedAndEndsWithExitCodeOne) {
  fs::path png = fs::temp_directory_path() / ("kivrademo-broken-" + std::to_string(::getpid()) + ".png");
  Fmx::Test::TToolRunOptions options;
  options.Environment = {"KIVRA_HEADLESS_PNG=" + png.string()};
  const Fmx::Test::TToolRun run = Fmx::Test::RunTool(KIVRA_DEMO_BROKEN_WINDOW, {}, {}, options);
  const std::string& message = run.Err;
  EXPECT_FALSE(run.Killed) << "ended by signal " << run.ExitCode - 128;
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(message, "KivraDemo: Error reading Form3.ClientHeight: Invalid property value\n");
  EXPECT_FALSE(fs::exists(png));
  fs::remove(png);
}

} // namespace
} // namespace Fmx
