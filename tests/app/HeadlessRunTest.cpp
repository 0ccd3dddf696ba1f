// KivraDemo run headless: it starts, builds the window from its stored definition, draws it with
// the Sierra sheet, writes the picture and ends with exit code 0.

#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace Fmx {
namespace {

namespace fs = std::filesystem;

struct TDemoPicture {
  TBitmap Picture;
  int ExitCode = -1;
  TDemoPicture() {
    fs::path png = fs::temp_directory_path() / ("kivrademo-" + std::to_string(::getpid()) + ".png");
    std::string cmd = "KIVRA_HEADLESS_PNG='" + png.string() + "' '" + KIVRA_DEMO + "' >/dev/null";
    int status = std::system(cmd.c_str());
    ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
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

} // namespace
} // namespace Fmx
