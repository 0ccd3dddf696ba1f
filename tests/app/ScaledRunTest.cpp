// KivraDemo and kivra preview drawing headless at any scale: the picture is ⌈units × scale⌉
// pixels each way, the scale taken from KIVRA_SCALE, GDK_SCALE (or --scale); Button1's face has
// no seam; what cannot be shown is refused with one line and exit code 1.

#include "tests/e2e/ScaleProbes.h"
#include "tests/e2e/support/Process.h"

#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace E2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A scratch directory under the temp directory, named with the process id so that test processes
// running at once never share files. It is created on construction and removed with all its
// contents on destruction, so each test's files go even when an ASSERT returns early.
struct TScratch {
  fs::path Dir = fs::temp_directory_path() / ("kivra-scaled-" + std::to_string(getpid()));
  TScratch() { fs::create_directories(Dir); }
  ~TScratch() { fs::remove_all(Dir); }
};

// The outcome of one run. ExitCode stays empty when the process could not be started or did not
// exit within the wait. Picture stays default-constructed when no PNG bytes were read back.
struct TRun {
  std::optional<int> ExitCode;
  std::string Output; // stdout and stderr
  Fmx::TBitmap Picture;
};

// Runs Program with Args and Env, without a display; reads back the picture it wrote to Png.
TRun RunHeadless(const std::string& program, const std::vector<std::string>& args,
                 std::map<std::string, std::string> env, const fs::path& png) {
  // The program's own settings are removed from the inherited environment so that only the case's
  // Env decides the scale and the backend. With DISPLAY and WAYLAND_DISPLAY gone, the run has no
  // display to reach.
  TProcessOptions options;
  options.SetEnv = std::move(env);
  options.UnsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "GDK_SCALE", "KIVRA_SCALE", "KIVRA_BACKEND"};
  // Stdout and stderr are captured through a file beside the PNG, then read into Output and
  // deleted.
  options.OutputFile = png.string() + ".output.txt";
  TProcess process;
  TRun run;
  // When Start fails, the run comes back with no exit code and an empty picture, and the caller's
  // exit-code assertion reports it.
  if (!process.Start(program, args, options)) return run;
  run.ExitCode = process.WaitExit(60s);
  run.Output = process.Output();
  fs::remove(options.OutputFile);
  std::ifstream in(png, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  // A missing or empty PNG leaves Picture default, which is what refused runs are expected to
  // produce.
  if (!bytes.empty()) run.Picture = Fmx::TBitmap::FromPng(bytes);
  return run;
}

// The picture's colour (0xRRGGBB) at a client point (units) of a window at Scale.
uint32_t ClientPixel(const Fmx::TBitmap& picture, float scale, float x, float y) {
  // Client units become picture pixels as floor(x × scale) and floor((22 + y) × scale), 22 units
  // being the title bar. For example, (940, 455) at 1.5 gives (1410, floor(477 × 1.5) = 715). The
  // mask drops the alpha byte.
  return picture.Pixel(int(std::floor(x * scale)), int(std::floor((22 + y) * scale))) & 0xFFFFFF;
}

// Each case sets the scale only through the environment. The case with KIVRA_SCALE 1.25 and
// GDK_SCALE 2 expects 1.25, so KIVRA_SCALE wins when both are given. Sizes round up: at 1.75, 946
// × 1.75 = 1655.5 gives 1656 and 483 × 1.75 = 845.25 gives 846.
TEST(ScaledRun, HeadlessPictureTakesTheDisplayScale) {
  struct Case {
    std::map<std::string, std::string> Env;
    float Scale;
  } cases[] = {
      {{{"KIVRA_SCALE", "1.5"}}, 1.5f},
      {{{"KIVRA_SCALE", "1.25"}, {"GDK_SCALE", "2"}}, 1.25f},
      {{{"KIVRA_SCALE", "1.75"}}, 1.75f},
      {{{"GDK_SCALE", "2"}}, 2.0f},
  };
  TScratch scratch;
  const fs::path png = scratch.Dir / "demo.png";
  for (Case& c : cases) {
    SCOPED_TRACE(c.Scale);
    // Cases are iterated by reference so that the PNG path can be added to each case's Env.
    c.Env["KIVRA_HEADLESS_PNG"] = png.string();
    const TRun run = RunHeadless(KIVRA_DEMO, {}, c.Env, png);
    // Comparing with optional<int>(0) makes a timeout (nullopt) fail as well as a non-zero exit.
    ASSERT_EQ(run.ExitCode, std::optional<int>(0)) << run.Output;
    EXPECT_EQ(run.Picture.Width(), int(std::ceil(946 * c.Scale)));
    EXPECT_EQ(run.Picture.Height(), int(std::ceil(483 * c.Scale)));
    auto pixel = [&](float x, float y) { return ClientPixel(run.Picture, c.Scale, x, y); };
    // The window's background grey, sampled near the client area's bottom-right corner.
    EXPECT_EQ(pixel(940, 455), 0xEDEDEDu);
    ExpectSeamFreeButtonFace(pixel, c.Scale);
    // The PNG is removed after each case, so a later run that writes nothing cannot pass on the
    // previous case's picture.
    fs::remove(png);
  }
}

// The bad values are below 1, above 4, not a number, and empty. Each must exit with code 1, print
// exactly the one line, and leave no PNG.
TEST(ScaledRun, KivraScaleOutsideOneToFourIsRefused) {
  TScratch scratch;
  const fs::path png = scratch.Dir / "demo.png";
  for (const char* bad : {"0.5", "4.5", "two", ""}) {
    const TRun run = RunHeadless(KIVRA_DEMO, {},
                                 {{"KIVRA_SCALE", bad}, {"KIVRA_HEADLESS_PNG", png.string()}}, png);
    EXPECT_EQ(run.ExitCode, std::optional<int>(1)) << "'" << bad << "'";
    EXPECT_EQ(run.Output, "KivraDemo: KIVRA_SCALE must be a number from 1 to 4\n")
        << "'" << bad << "'";
    EXPECT_FALSE(fs::exists(png));
  }
}

// Reads the fixture sheet from KIVRA_SOURCE_DIR, or from the current directory when it is unset,
// and replaces the first "xFFEDEDED" (9 characters) with the given colour text. If the text is
// absent, find returns npos and std::string::replace throws out_of_range.
std::string FixtureSheet(const std::string& colour) {
  const char* source = std::getenv("KIVRA_SOURCE_DIR");
  std::ifstream in(fs::path(source ? source : ".") / "tests/app/data/preview-sheet.txt");
  std::stringstream read;
  read << in.rdbuf();
  std::string text = read.str();
  return text.replace(text.find("xFFEDEDED"), 9, colour);
}

// With the background recoloured and --scale 1.5, the picture is 946 × 1.5 = 1419 by ceil(483 ×
// 1.5 = 724.5) = 725 pixels. The background point shows the sheet's colour instead of the default
// grey.
TEST(ScaledRun, PreviewPngDrawsTheWindowWithTheSheetAtTheScale) {
  TScratch scratch;
  const fs::path sheet = scratch.Dir / "sheet.txt", png = scratch.Dir / "preview.png";
  std::ofstream(sheet) << FixtureSheet("xFF3050A0");
  const TRun run = RunHeadless(
      KIVRA_TOOL, {"preview", sheet.string(), "--scale", "1.5", "--png", png.string()}, {}, png);
  ASSERT_EQ(run.ExitCode, std::optional<int>(0)) << run.Output;
  EXPECT_EQ(run.Picture.Width(), 1419);
  EXPECT_EQ(run.Picture.Height(), 725);
  EXPECT_EQ(ClientPixel(run.Picture, 1.5f, 940, 455), 0x3050A0u);
}

// The dumped @SIERRASTYLE text, previewed at 1.25, must match the demo's own headless picture at
// 1.25 pixel for pixel, alpha included.
TEST(ScaledRun, PreviewOfTheSierraTextIsTheProgramsWindow) {
  TScratch scratch;
  const fs::path text = scratch.Dir / "my.txt", preview = scratch.Dir / "preview.png",
                 demo = scratch.Dir / "demo.png";
  {
    TProcess dump;
    TProcessOptions options;
    options.OutputFile = text.string();
    // The dump's output file becomes the sheet that the preview reads.
    ASSERT_TRUE(dump.Start(KIVRA_TOOL, {"dump", "@SIERRASTYLE"}, options));
    ASSERT_EQ(dump.WaitExit(60s), std::optional<int>(0));
  }
  const TRun shown = RunHeadless(
      KIVRA_TOOL, {"preview", text.string(), "--scale", "1.25", "--png", preview.string()}, {},
      preview);
  ASSERT_EQ(shown.ExitCode, std::optional<int>(0)) << shown.Output;
  const TRun program = RunHeadless(
      KIVRA_DEMO, {}, {{"KIVRA_SCALE", "1.25"}, {"KIVRA_HEADLESS_PNG", demo.string()}}, demo);
  ASSERT_EQ(program.ExitCode, std::optional<int>(0)) << program.Output;
  ASSERT_EQ(shown.Picture.Width(), program.Picture.Width());
  ASSERT_EQ(shown.Picture.Height(), program.Picture.Height());
  // Mismatches are counted rather than asserted one by one, so a difference gives a single failure
  // that carries the count.
  int differing = 0;
  for (int y = 0; y < shown.Picture.Height(); ++y)
    for (int x = 0; x < shown.Picture.Width(); ++x)
      differing += shown.Picture.Pixel(x, y) != program.Picture.Pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST(ScaledRun, PreviewRefusesWhatItCannotShowWithOneLine) {
  TScratch scratch;
  const fs::path broken = scratch.Dir / "broken.txt", missing = scratch.Dir / "missing.txt",
                 png = scratch.Dir / "preview.png";
  std::string text = FixtureSheet("xFF3050A0");
  std::ofstream(broken) << text.replace(text.find("Fill.Color = "), 13, "Fill.Color ");
  struct Case {
    std::vector<std::string> Args;
    std::map<std::string, std::string> Env;
    std::string Output; // its start
  } cases[] = {
      {{"preview", broken.string(), "--png", png.string()},
       {},
       "kivra: " + broken.string() + ":6: "},
      {{"preview", missing.string(), "--png", png.string()},
       {},
       "kivra: " + missing.string() + ":1: "},
      {{"preview", broken.string(), "--scale", "4.5", "--png", png.string()},
       {},
       "kivra: --scale must be a number from 1 to 4\n"},
      {{"preview", broken.string(), "--png", png.string()},
       {{"KIVRA_SCALE", "x"}},
       "kivra: KIVRA_SCALE must be a number from 1 to 4\n"},
      {{"preview", broken.string()}, {}, "kivra: preview needs a display, or --png OUT\n"},
  };
  // Every case shares one PNG path, so the exists check shows that no refused run wrote a picture.
  for (const Case& c : cases) {
    const TRun run = RunHeadless(KIVRA_TOOL, c.Args, c.Env, png);
    EXPECT_EQ(run.ExitCode, std::optional<int>(1)) << run.Output;
    // rfind(prefix, 0) == 0 tests that Output starts with the expected text; the next check
    // requires exactly one newline in it.
    EXPECT_EQ(run.Output.rfind(c.Output, 0), 0u) << run.Output;
    EXPECT_EQ(std::count(run.Output.begin(), run.Output.end(), '\n'), 1) << run.Output;
    EXPECT_FALSE(fs::exists(png));
  }
}

} // namespace
} // namespace E2e
