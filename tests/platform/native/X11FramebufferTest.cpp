// The shared-memory framebuffer on a real X server (an Xvfb of the test's own): what is put
// shows on the window in its own colours, only where it was put, and getting the server ready
// for the first picture leaves the window as it was.

#include "platform/native/X11Framebuffer.h"
#include "tests/e2e/support/WaitUntil.h"
#include "tests/e2e/support/XServer.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstring>

namespace {

using namespace std::chrono_literals;
using Native::TX11Framebuffer;

constexpr unsigned long Background = 0x336699;

class X11FramebufferTest : public testing::Test {
protected:
  void SetUp() override {
    if (!E2e::TXServer::Available()) GTEST_SKIP() << "Xvfb is not installed (install the xvfb package)";
    ASSERT_TRUE(FServer.Start()) << FServer.Error();
    FDisplay = FServer.Connection();
    FWindow = XCreateSimpleWindow(FDisplay, DefaultRootWindow(FDisplay), 10, 10, 200, 120, 0, 0, Background);
    XMapWindow(FDisplay, FWindow);
    XSync(FDisplay, False);
    ASSERT_TRUE(E2e::WaitUntil([&] { return FServer.Pixel(15, 15) == Background; }, 5s));
  }

  E2e::TXServer FServer;
  Display* FDisplay = nullptr;
  Window FWindow = 0;
};

TEST_F(X11FramebufferTest, PutsItsPixelsOnTheWindowWhereAskedAndNowhereElse) {
  std::unique_ptr<TX11Framebuffer> framebuffer = TX11Framebuffer::Create(FDisplay, FWindow, 200, 120);
  ASSERT_NE(framebuffer, nullptr);
  EXPECT_EQ(framebuffer->Width(), 200);
  EXPECT_EQ(framebuffer->Height(), 120);
  ASSERT_GE(framebuffer->Stride(), 200 * 4);
  XSync(FDisplay, False);
  EXPECT_EQ(FServer.Pixel(110, 70), Background) << "getting ready drew on the window";

  // Cairo's ARGB32 words; the fourth byte means nothing to the screen.
  for (int y = 0; y < 120; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(framebuffer->Pixels() + y * framebuffer->Stride());
    for (int x = 0; x < 200; ++x) row[x] = y < 60 ? 0x7FC08040u : 0x00204060u;
  }
  framebuffer->Put(0, 0, 100, 120);
  framebuffer->Finish();

  EXPECT_EQ(FServer.Pixel(10 + 50, 10 + 30), 0xC08040u);
  EXPECT_EQ(FServer.Pixel(10 + 50, 10 + 90), 0x204060u);
  EXPECT_EQ(FServer.Pixel(10 + 150, 10 + 30), Background) << "a pixel outside the rectangle was put";

  framebuffer->Put(100, 60, 100, 60);
  framebuffer->Finish();
  EXPECT_EQ(FServer.Pixel(10 + 150, 10 + 90), 0x204060u);
  EXPECT_EQ(FServer.Pixel(10 + 150, 10 + 30), Background);
}

TEST_F(X11FramebufferTest, RefusesWhatHasNoPixels) {
  EXPECT_EQ(TX11Framebuffer::Create(FDisplay, None, 200, 120), nullptr);
  EXPECT_EQ(TX11Framebuffer::Create(FDisplay, FWindow, 0, 120), nullptr);
  EXPECT_EQ(TX11Framebuffer::Create(FDisplay, FWindow, 200, -1), nullptr);
  EXPECT_EQ(TX11Framebuffer::Create(nullptr, FWindow, 200, 120), nullptr);
}

} // namespace
