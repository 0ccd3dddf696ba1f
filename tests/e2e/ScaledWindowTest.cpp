// The demo window on desktops that announce 120, 144, 168 and 192 dpi (loaded with xrdb before
// the program starts): it opens at ⌈units × scale⌉ pixels each way, Button1's nine-slice face
// has no seam, and a click into Edit1 gives it a focus ring without one.

#include "tests/e2e/ScaleProbes.h"
#include "tests/e2e/support/DemoSession.h"
#include "tests/e2e/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace E2e {
namespace {

using namespace std::chrono_literals;

class ScaledWindowTest : public ::testing::TestWithParam<float> {};

TEST_P(ScaledWindowTest, OpensAtItsScaledSizeWithSeamFreeFacesAndRing) {
  if (!TXServer::Available() || !TXInput::Available())
    GTEST_SKIP() << "Xvfb or xdotool is missing (tools/install-deps installs them)";
  const float scale = GetParam();
  TDemoSession demo;
  TDemoOptions options;
  options.Scale = scale;
  ASSERT_TRUE(demo.Start(KIVRA_DEMO, options)) << demo.Error();

  const TWindowGeometry& window = demo.Window();
  EXPECT_EQ(window.Width, int(std::ceil(946 * scale)));
  EXPECT_EQ(window.Height, int(std::ceil(483 * scale)));

  auto pixel = [&](float x, float y) { return demo.ClientPixel(x, y); };
  ASSERT_TRUE(WaitUntil([&] { return Near(pixel(940, 455), 0xEDEDED, 0); }, 10s))
      << "the window's fill did not show: " << std::hex << pixel(940, 455);
  ExpectSeamFreeButtonFace(pixel, scale);

  ASSERT_TRUE(demo.Click(380, 123));
  EXPECT_TRUE(WaitUntil([&] { return IsBluish(pixel(380, 110)); }, 5s))
      << "no focus ring above Edit1";
  ExpectSeamFreeRing(pixel, scale);
}

INSTANTIATE_TEST_SUITE_P(Dpi, ScaledWindowTest, ::testing::Values(1.25f, 1.5f, 1.75f, 2.0f),
                         [](const auto& info) {
                           return "dpi" + std::to_string(int(std::lround(96 * info.param)));
                         });

} // namespace
} // namespace E2e
