// The demo window on a real X server, at 1x and at 2x: what it shows when it opens, and the
// close button that ends the program.

#include "tests/e2e/E2eFixture.h"

#include <csignal>

namespace E2e {
namespace {

using namespace std::chrono_literals;

class DemoWindowTest : public TDemoFixture, public ::testing::WithParamInterface<int> {
protected:
  int SessionScale() const override { return GetParam(); }
};

TEST_P(DemoWindowTest, OpensWithItsCaptionAtItsSizeAndClosesByItsButtonWithExitCodeZero) {
  const int scale = GetParam();
  const TWindowGeometry& window = Demo.Window();
  // 946 x 461 units of client area under a 22-unit title bar.
  EXPECT_EQ(window.Width, 946 * scale);
  EXPECT_EQ(window.Height, (461 + 22) * scale);
  // The window's fill, light grey, below the toolbar; the caption's dark text in the bar.
  EXPECT_TRUE(WaitUntil([&] { return Near(Demo.ClientPixel(900, 440), 0xEDEDED, 3); }, 5s))
      << std::hex << Demo.ClientPixel(900, 440);
  const TScreenImage bar =
      Demo.Server().Grab(window.X + 300 * scale, window.Y, 346 * scale, 22 * scale);
  EXPECT_GT(bar.Count(IsDark), 20 * scale * scale) << "no caption text in the title bar";

  // The close button: 14 units right of and 11 below the window's corner.
  ASSERT_TRUE(Demo.Input().Click(window.X + 14 * scale, window.Y + 11 * scale));
  EXPECT_EQ(Demo.Program().WaitExit(10s), std::optional<int>(0)) << Demo.Output();
}

// The X server goes away under the running program (it ended, or the connection to it broke):
// the program says so and ends, rather than waiting on the dead connection for ever.
TEST_P(DemoWindowTest, EndsWithExitCodeOneWhenItsDisplayGoesAway) {
  Demo.Server().Stop();
  EXPECT_EQ(Demo.Program().WaitExit(10s), std::optional<int>(1)) << Demo.Output();
  EXPECT_NE(Demo.Output().find("KivraDemo: the connection to the display"), std::string::npos)
      << Demo.Output();
}

// The same while the program closes its window on being told to end: the closing must not
// wait on the dead connection either.
TEST_P(DemoWindowTest, EndsWhenItsDisplayGoesAwayWhileItCloses) {
  ASSERT_EQ(kill(Demo.Program().Pid(), SIGTERM), 0);
  Demo.Server().Stop();
  const std::optional<int> code = Demo.Program().WaitExit(10s);
  ASSERT_TRUE(code.has_value()) << "the program still runs; " << Demo.Output();
  EXPECT_TRUE(*code == 0 || *code == 1) << *code << "; " << Demo.Output();
}

INSTANTIATE_TEST_SUITE_P(Scale, DemoWindowTest, ::testing::Values(1, 2),
                         [](const auto& info) {
                           // Appended, not "x" + ...: GCC 12 warns falsely on that (-Wrestrict).
                           std::string name = "x";
                           name += std::to_string(info.param);
                           return name;
                         });

} // namespace
} // namespace E2e
