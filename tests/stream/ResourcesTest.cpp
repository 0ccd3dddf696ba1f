#include "platform/rtl/SysUtils.h"
#include "stream/Resources.h"

#include <gtest/gtest.h>

#include <string>

namespace Fmx {
namespace {

TEST(Resources, FoundByNameIgnoringCase) {
  auto data = TResources::Load("greeting");
  EXPECT_EQ(std::string(data.begin(), data.end()), "hello resource");
  EXPECT_EQ(TResources::Load("GrEeTiNg").data(), data.data());
}

TEST(Resources, MissingOneFailsWithItsName) {
  try {
    TResources::Load("TFORM99");
    FAIL();
  } catch (const EResNotFound& e) {
    EXPECT_STREQ(e.what(), "Resource TFORM99 not found");
  }
}

} // namespace
} // namespace Fmx
