// The focus ring as `kivra render` draws it on a 40 x 20 control with 6 units of margin, at 1x
// and 2x: a focus-aware background's ring (radius 2, inflate 1), and the ring the window draws
// around a control whose style has none.

#include "platform/graphics/Bitmap.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Fmx {
namespace {

namespace fs = std::filesystem;

TBitmap Render(const std::string& state, int scale, const std::string& style = "ringstyle") {
  fs::path out = fs::temp_directory_path() / ("kivra-ring-" + std::to_string(::getpid()) + ".png");
  const Fmx::Test::TToolRun run =
      Fmx::Test::RunTool(KIVRA_BOOT_TOOL,
                         {"render", style, "--sheet", RING_FIXTURE, "--margin", "6", "--scale",
                          std::to_string(scale), "--state", state, "-o", out.string()},
                         {});
  EXPECT_TRUE(run.ExitCode == 0) << "kivra render " << style << " --state " << state << "\n" << run.Err;
  std::ifstream in(out, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(out);
  return TBitmap::FromPng(bytes, float(scale));
}

// The pixel under a point in units.
TAlphaColor At(const TBitmap& b, float x, float y) {
  return b.Pixel(int(x * b.BitmapScale()), int(y * b.BitmapScale()));
}

bool IsRing(TAlphaColor c) {
  const int a = c >> 24, r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, bl = c & 0xFF;
  return std::abs(a - 0x73) <= 2 && std::abs(r - 0x3E) <= 3 && std::abs(g - 0x94) <= 3 && std::abs(bl - 0xFD) <= 3;
}

TEST(FocusRender, FocusedShowsTheRingCentredOneUnitOutsideTheElement) {
  for (int scale : {1, 2}) {
    TBitmap focused = Render("focused", scale);
    ASSERT_EQ(focused.Width(), 52 * scale);
    ASSERT_EQ(focused.Height(), 32 * scale);
    // The element covers (6, 6)-(46, 26); the ring's outline runs 1 unit outside it, at 5 and
    // 47 across and 5 and 27 down, 4 units wide: from 3 to 7 on the left.
    for (float x : {3.25f, 4.5f, 5.5f}) EXPECT_TRUE(IsRing(At(focused, x, 16))) << scale << " x " << x;
    for (float x : {46.5f, 48.75f}) EXPECT_TRUE(IsRing(At(focused, x, 16))) << scale << " x " << x;
    for (float y : {3.25f, 28.75f}) EXPECT_TRUE(IsRing(At(focused, 26, y))) << scale << " y " << y;
    EXPECT_EQ(At(focused, 2.5f, 16) >> 24, 0u) << scale << ": nothing beyond the ring";
    EXPECT_EQ(At(focused, 26, 2.5f) >> 24, 0u) << scale;
    EXPECT_EQ(At(focused, 8, 16), 0xFF808080u) << scale << ": the face inside the ring";
  }
}

TEST(FocusRender, NormalShowsNothingOutsideTheElement) {
  for (int scale : {1, 2}) {
    TBitmap normal = Render("normal", scale);
    for (float x : {3.5f, 5.5f, 47.5f}) EXPECT_EQ(At(normal, x, 16) >> 24, 0u) << scale << " x " << x;
    EXPECT_EQ(At(normal, 26, 5.5f) >> 24, 0u) << scale;
    EXPECT_EQ(At(normal, 6.5f, 16), 0xFF808080u) << scale;
  }
}

TEST(FocusRender, AStyleWithoutARingIsRingedOutsideTheControlWhenFocused) {
  for (int scale : {1, 2}) {
    TBitmap focused = Render("focused", scale, "plainstyle");
    TBitmap normal = Render("normal", scale, "plainstyle");
    // The control covers (6, 6)-(46, 26); the ring runs from its edge to 4 units beyond it.
    for (float x : {2.5f, 4.0f, 5.5f}) EXPECT_TRUE(IsRing(At(focused, x, 16))) << scale << " x " << x;
    for (float y : {2.5f, 27.5f}) EXPECT_TRUE(IsRing(At(focused, 26, y))) << scale << " y " << y;
    EXPECT_EQ(At(focused, 1.5f, 16) >> 24, 0u) << scale << ": nothing beyond the ring";
    EXPECT_EQ(At(focused, 6.5f, 16), 0xFF808080u) << scale << ": the face, not covered";
    EXPECT_EQ(At(normal, 4, 16) >> 24, 0u) << scale << ": no ring unless focused";
  }
}

} // namespace
} // namespace Fmx
