// Case-insensitive names: SameText and the hash of the containers keyed by names must agree,
// whatever the length and whatever bytes lie around the capitals.

#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <string>

using namespace Fmx;

TEST(SysUtilsTest, NamesEqualButForCaseHashAlikeAndOthersDiffer) {
  struct TCase {
    std::string A, B;
    bool Same;
  };
  const TCase cases[] = {
      {"", "", true},
      {"Text", "TEXT", true},
      {"StyleLookup", "stylelookup", true},                       // across the eight-byte step
      {"TextSettings.Font.Family", "textsettings.FONT.family", true},
      {"AZaz@[`{", "azAZ@[`{", true},                              // the letters' neighbours
      {"@[`{", "`{@[", false},                                     // neighbours are not letters
      {"\xC1\xDA", "\xE1\xFA", false},                             // bytes above ASCII stay
      {"Width", "Widths", false},
      {"Height", "Weight", false},
      {"ABCDEFGHI", "abcdefghj", false},                           // a difference in the tail
      {"AbcdefgH", "abcdefgh", true},                              // one step exactly
      {"Top", "TOP", true},                                        // shorter than a step
      {"Tag", "Tab", false},
      {"Alien", "Align", false},                                   // inside a short name
      {"Align", "aLIGN", true},
  };
  TTextHash hash;
  for (const TCase& c : cases) {
    EXPECT_EQ(SameText(c.A, c.B), c.Same) << c.A << " / " << c.B;
    if (c.Same) EXPECT_EQ(hash(c.A), hash(c.B)) << c.A << " / " << c.B;
    else EXPECT_NE(hash(c.A), hash(c.B)) << c.A << " / " << c.B;
  }
}
