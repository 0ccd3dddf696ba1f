#pragma once
// The fixture of the end-to-end tests: a fresh X server and demo program for every test,
// started in SetUp at the scale the test asks for, and skipped (with the reason) on a machine
// without Xvfb or xdotool.

#include "tests/e2e/support/DemoSession.h"
#include "tests/e2e/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace E2e {

class TDemoFixture : public ::testing::Test {
protected:
  // 1 or 2.
  virtual int SessionScale() const { return 1; }

  void SetUp() override {
    if (!TXServer::Available() || !TXInput::Available())
      GTEST_SKIP() << "Xvfb or xdotool is missing (tools/install-deps installs them)";
    TDemoOptions options;
    options.Scale = SessionScale();
    // KIVRA_E2E_DEMO runs the suite against another build of the program (an older one, to see
    // which tests it fails).
    const char* other = std::getenv("KIVRA_E2E_DEMO");
    ASSERT_TRUE(Demo.Start(other && *other ? other : KIVRA_DEMO, options)) << Demo.Error();
  }

  TDemoSession Demo;
};

} // namespace E2e
