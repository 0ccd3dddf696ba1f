// `kivra render` and `kivra sheet` on the built kivra-boot (the commands need no embedded
// resource when --sheet names a file): picture sizes, a pixel per state, and the error lines.
// The fixture sheet (data/render-fixture.txt, compiled by the build) draws one coloured square
// per state, stretched over the control.

#include "platform/graphics/Bitmap.h"

#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Fmx {
namespace {

namespace fs = std::filesystem;

constexpr TAlphaColor RedFace = 0xFFFF0000, GreenFace = 0xFF00FF00, BlueFace = 0xFF0000FF,
                      YellowFace = 0xFFFFFF00, MagentaFace = 0xFFFF00FF, GreyFace = 0xFF808080;

using Fmx::Test::ReadText;

class RenderTool : public Fmx::Test::ToolRunTest {
protected:
  RenderTool() : ToolRunTest("kivra-render") {}

  // Runs kivra-boot; answers its exit code and fills Err with stderr.
  int Run(const std::vector<std::string>& args, std::string* err = nullptr) {
    const Fmx::Test::TToolRun run = RunTool(KIVRA_BOOT_TOOL, args);
    if (err) *err = run.Err;
    return run.ExitCode;
  }

  // Renders with the fixture sheet and reads the picture back.
  TBitmap Render(std::vector<std::string> args) {
    const std::string out = Path("out.png");
    fs::remove(out);
    args.insert(args.begin(), "render");
    for (const char* a : {"--sheet", RENDER_FIXTURE, "-o"})
      args.push_back(a);
    args.push_back(out);
    std::string err;
    EXPECT_EQ(Run(args, &err), 0) << err;
    const std::string bytes = ReadText(out);
    return TBitmap::FromPng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  }

  void ExpectFailure(const std::vector<std::string>& args, const std::string& line) {
    std::string err;
    EXPECT_EQ(Run(args, &err), 1);
    EXPECT_EQ(err, line + "\n");
    EXPECT_EQ(ReadText(Path("stdout")), "");
  }
};

TEST_F(RenderTool, PictureIsTheControlAndItsMarginRoundedUpToPixels) {
  struct TCase {
    std::vector<std::string> Args;
    int Width, Height;
  };
  const std::vector<TCase> cases = {
      {{"facestyle"}, 40, 20},                                  // the stored size
      {{"checkstyle"}, 100, 30},                                // none stored
      {{"facestyle", "--scale", "2", "--margin", "3"}, 92, 52}, // (40 + 6) * 2
      {{"facestyle", "--size", "33x7", "--scale", "1.25", "--margin", "0.5"}, 43, 10}, // 42.5 up
      {{"facestyle", "--size", "10x10", "--scale", "1.5"}, 15, 15}, // exact: no extra pixel
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Args));
    TBitmap picture = Render(c.Args);
    EXPECT_EQ(picture.Width(), c.Width);
    EXPECT_EQ(picture.Height(), c.Height);
  }
}

TEST_F(RenderTool, EachStateShowsItsFace) {
  struct TCase {
    std::string States;
    TAlphaColor Face;
  };
  // Pressed means the pointer is over the control too; the pointer wins over the focus.
  const std::vector<TCase> cases = {
      {"normal", RedFace},     {"hot", GreenFace},           {"pressed", BlueFace},
      {"focused", YellowFace}, {"focused,hot", GreenFace},   {"pressed,focused", BlueFace},
      {"checked", RedFace},    {"active,selected", RedFace},
  };
  for (float scale : {1.0f, 2.0f}) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(c.States + " at " + std::to_string(scale));
      TBitmap picture =
          Render({"facestyle", "--state", c.States, "--scale", std::to_string(scale)});
      ASSERT_FALSE(picture.IsEmpty());
      EXPECT_EQ(picture.Pixel(picture.Width() / 2, picture.Height() / 2), c.Face);
    }
  }
  // Repeating the option adds states, in the fixed order whatever the order given.
  TBitmap both = Render({"facestyle", "--state", "focused", "--state", "pressed"});
  EXPECT_EQ(both.Pixel(20, 10), BlueFace);
}

TEST_F(RenderTool, CheckedFlagAndTransparentMargin) {
  TBitmap unchecked = Render({"checkstyle", "--size", "20x10", "--margin", "4"});
  EXPECT_EQ(unchecked.Pixel(14, 9), GreyFace);
  TBitmap checked =
      Render({"CHECKSTYLE", "--size", "20x10", "--margin", "4", "--state", "checked"});
  EXPECT_EQ(checked.Pixel(14, 9), MagentaFace);
  // The room around the control stays transparent; the control starts M units in.
  EXPECT_EQ(AlphaOf(checked.Pixel(1, 1)), 0);
  EXPECT_EQ(AlphaOf(checked.Pixel(27, 17)), 0);
  EXPECT_EQ(checked.Pixel(4, 4), MagentaFace);
  EXPECT_EQ(checked.Pixel(23, 13), MagentaFace);
}

TEST_F(RenderTool, RunningAnimationsAreTakenToTheirEnd) {
  EXPECT_EQ(Render({"fadestyle"}).Pixel(20, 10), RedFace);
  // Five seconds of fading, and no clock runs in the tool: only finishing shows the end.
  EXPECT_EQ(AlphaOf(Render({"fadestyle", "--state", "hot"}).Pixel(20, 10)), 0);
}

TEST_F(RenderTool, FailuresAreOneLine) {
  const std::string out = Path("x.png");
  ExpectFailure({"render", "nosuchstyle", "--sheet", RENDER_FIXTURE, "-o", out},
                "kivra: style nosuchstyle not found");
  ExpectFailure(
      {"render", "facestyle", "--sheet", RENDER_FIXTURE, "--state", "hot,dizzy", "-o", out},
      "kivra: render: unknown state 'dizzy' (normal, hot, pressed, focused, active, checked, "
      "selected)");
  ExpectFailure({"render", "facestyle", "--sheet", RENDER_FIXTURE},
                "kivra: render needs -o FILE.png");
  ExpectFailure({"render", "facestyle", "--sheet", RENDER_FIXTURE, "--scale", "0", "-o", out},
                "kivra: render: --scale needs a number above 0 and at most 16, not '0'");
  ExpectFailure({"render", "facestyle", "--sheet", RENDER_FIXTURE, "--size", "40", "-o", out},
                "kivra: render: --size needs WxH, not '40'");
  // kivra-boot embeds no sheet, so the default one is missing.
  ExpectFailure({"render", "facestyle", "-o", out}, "kivra: Resource SIERRASTYLE not found");
  ExpectFailure({"sheet", "--sheet", RENDER_FIXTURE}, "kivra: sheet needs -o FILE.png");
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(RenderTool, SheetShowsEveryStyleInStreamOrderButTheDescriptionAndImages) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const std::string out = Path("sheet.png");
    std::string err;
    ASSERT_EQ(Run({"sheet", "--sheet", RENDER_FIXTURE, "--scale", std::to_string(scale), "-o", out},
                  &err),
              0)
        << err;
    const std::string bytes = ReadText(out);
    TBitmap page = TBitmap::FromPng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    ASSERT_FALSE(page.IsEmpty());
    // One row of three cells: 12 around, faces 20, 30 and 20 high, 2 + 16 for the name.
    EXPECT_EQ(page.Width(), 1000 * scale);
    EXPECT_EQ(page.Height(), (12 + 30 + 2 + 16 + 12) * scale);
    // The first cell (110 wide from x 12) is facestyle, 40 x 20 centred in it; the second
    // (from x 134) checkstyle at 100 x 30.
    auto at = [&](float x, float y) { return page.Pixel(int(x * scale), int(y * scale)); };
    EXPECT_EQ(at(67, 22), RedFace);
    EXPECT_EQ(at(189, 27), GreyFace);
    EXPECT_EQ(at(6, 6), 0xFFFFFFFF);
    // The third (from x 256) is fadestyle, as it rests; nothing after it.
    EXPECT_EQ(at(311, 22), RedFace);
    EXPECT_EQ(at(420, 22), 0xFFFFFFFF);
    // The names are written under the faces: some pixel of the name band is not white.
    bool inked = false;
    for (float x = 12; x < 122 && !inked; x += 0.5f)
      for (float y = 34; y < 50 && !inked; y += 0.5f)
        inked = at(x, y) != 0xFFFFFFFF;
    EXPECT_TRUE(inked);
  }
}

} // namespace
} // namespace Fmx
