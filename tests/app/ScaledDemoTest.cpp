// KivraDemo at display scales other than 1 and 2: the headless picture follows KIVRA_SCALE and
// GDK_SCALE, a KIVRA_SCALE that is not a number from 1 to 4 is refused, and on an X server whose
// desktop announces 120, 144, 168 or 192 dpi the window is ⌈units × scale⌉ pixels each way, with
// Button1's nine-slice face and the focus ring drawn without seams.

#include "tests/app/ScaleProbes.h"
#include "tests/app/XSession.h"

#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace KivraTest {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* Caption = "Default macOS style from Kivra";

struct THeadlessRun {
  std::optional<int> ExitCode;
  std::string Stderr;
  Fmx::TBitmap Picture;
};

THeadlessRun RunHeadless(std::map<std::string, std::string> env) {
  fs::path png = fs::temp_directory_path() / ("kivrademo-scale-" + std::to_string(getpid()) + ".png");
  fs::remove(png);
  env["KIVRA_HEADLESS_PNG"] = png.string();
  TChildProcess demo;
  THeadlessRun run;
  if (!demo.Start({KIVRA_DEMO}, env)) return run;
  run.ExitCode = demo.WaitExit(60s);
  run.Stderr = demo.Stderr();
  std::ifstream in(png, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(png);
  if (!bytes.empty()) run.Picture = Fmx::TBitmap::FromPng(bytes);
  return run;
}

TEST(ScaledDemo, HeadlessPictureTakesTheDisplayScale) {
  struct Case {
    std::map<std::string, std::string> Env;
    int Width, Height;
  } cases[] = {
      {{{"KIVRA_SCALE", "1.5"}}, 1419, 725},
      {{{"KIVRA_SCALE", "1.25"}, {"GDK_SCALE", "2"}}, 1183, 604},
      {{{"GDK_SCALE", "2"}}, 1892, 966},
  };
  for (const Case& c : cases) {
    THeadlessRun run = RunHeadless(c.Env);
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    EXPECT_EQ(run.Picture.Width(), c.Width);
    EXPECT_EQ(run.Picture.Height(), c.Height);
    const float scale = float(c.Width) / 946;
    // The window's background, and Button1's face seam-free.
    const TScaledWindow window(scale);
    EXPECT_EQ(run.Picture.Pixel(window.X(940), window.Y(455)), 0xFFEDEDEDu) << c.Width;
    ExpectSeamFreeButtonFace([&](int x, int y) { return FromArgb(run.Picture.Pixel(x, y)); }, window);
  }
}

TEST(ScaledDemo, KivraScaleOutsideOneToFourIsRefused) {
  for (const char* bad : {"0.5", "5", "two", ""}) {
    THeadlessRun run = RunHeadless({{"KIVRA_SCALE", bad}});
    EXPECT_EQ(run.ExitCode, 1) << "'" << bad << "'";
    EXPECT_EQ(run.Stderr, "KivraDemo: KIVRA_SCALE must be a number from 1 to 4\n") << "'" << bad << "'";
    EXPECT_EQ(run.Picture.Width(), 0);
  }
}

TEST(ScaledDemo, WindowOnADesktopOfEachDpiIsScaledWithoutSeams) {
  TXSession x(2048, 1152);
  if (!x.Installed()) GTEST_SKIP() << x.Why();
  ASSERT_TRUE(x.Ready()) << x.Why();
  struct Case {
    int Dpi;
    float Scale;
  } cases[] = {{120, 1.25f}, {144, 1.5f}, {168, 1.75f}, {192, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("Xft.dpi " + std::to_string(c.Dpi));
    ASSERT_TRUE(x.MergeResources("Xft.dpi: " + std::to_string(c.Dpi) + "\n"));
    TChildProcess demo;
    ASSERT_TRUE(demo.Start({KIVRA_DEMO}, {{"DISPLAY", x.Name()}}));
    std::optional<TXSession::TWindow> shown = x.WaitWindow(Caption, 20s);
    ASSERT_TRUE(shown) << demo.Stderr();
    EXPECT_EQ(shown->Width, int(std::ceil(946 * c.Scale)));
    EXPECT_EQ(shown->Height, int(std::ceil(483 * c.Scale)));

    const TScaledWindow window(c.Scale, shown->X, shown->Y);
    auto screen = [&](int px, int py) { return x.Pixel(px, py); };
    ASSERT_TRUE(WaitFor(10s, [&] {
      TRgb ground = screen(window.X(940), window.Y(455));
      return ground.R == 0xED && ground.G == 0xED && ground.B == 0xED;
    })) << "the window was not drawn";
    ExpectSeamFreeButtonFace(screen, window);

    // A click into Edit1 gives it the focus and its ring.
    x.Click(window.X(380), window.Y(123));
    EXPECT_TRUE(WaitFor(5s, [&] { return IsRingBlue(screen(window.X(380), window.Y(111))); }))
        << "no focus ring above Edit1";
    ExpectSeamFreeRing(screen, window);
    demo.Stop();
  }
}

} // namespace
} // namespace KivraTest
