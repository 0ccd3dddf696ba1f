// Where captions sit, measured on pictures: every button caption centred on its button at 1x
// and 2x (an empty glyph place takes no room), and the texts of check boxes, radio buttons,
// labels and the pop-up box placed as their styles' text parts say: leading, after the margins.

#include "tests/looks/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Fmx::Looks {
namespace {

struct TCaptionCase {
  const char* Style;
  const char* Text;
  int Width, Height;
  const char* State; // "" for the normal face
  TInk (*Ink)();
  // Units by which the centre of the style's text part lies right of the button's centre: a
  // chevron before it, or margins that differ on the two sides.
  float Shift;
};

// The demo's buttons, each as the demo sizes it.
const TCaptionCase Buttons[] = {
    {"buttonstyle", "Button1", 89, 32, "", DarkInk, 0},
    {"segmentedbuttonleft", "Segment1", 105, 42, "", DarkInk, 0},
    {"segmentedbuttonmiddle", "Segment2", 105, 42, "pressed", WhiteInk, 0},
    {"segmentedbuttonright", "Segment3", 105, 42, "", DarkInk, 0},
    // The joined pieces' text part has margins 2 left and 4 right: its centre lies 1 unit left.
    {"toolbuttonleft", "Text", 57, 30, "", DarkInk, -1},
    {"toolbuttonmiddle", "Text", 57, 30, "pressed", WhiteInk, -1},
    {"toolbuttonright", "Text", 57, 30, "", DarkInk, -1},
    {"donetoolbutton", "Done", 65, 30, "", DarkInk, 0},
    {"deletetoolbutton", "Delete", 65, 30, "", RedInk, 0},
    {"listitembutton", "Button", 80, 28, "", DarkInk, 0},
    {"cornerbuttonstyle", "CornerButton1", 129, 41, "", DarkInk, 0},
    // "Back" shares the button with its 16-unit chevron: centred on the rest.
    {"backtoolbutton", "Back", 65, 30, "", DarkInk, 8},
};

class ButtonCaptions : public testing::TestWithParam<float> {};

TEST_P(ButtonCaptions, AreCentredOnTheirButtons) {
  const float scale = GetParam();
  for (const TCaptionCase& c : Buttons) {
    SCOPED_TRACE(c.Style);
    std::vector<std::string> args{
        "--sheet", "@SIERRASTYLE",
        "--scale", std::to_string(scale),
        "--size",  std::to_string(c.Width) + "x" + std::to_string(c.Height),
        "--text",  c.Text};
    if (*c.State) args.insert(args.end(), {"--state", c.State});
    const TBitmap picture = RenderStyle(c.Style, args);
    ASSERT_EQ(picture.Width(), int(std::ceil(c.Width * scale)));
    const int h = picture.Height();
    const int from = int(std::max(0.0f, c.Shift) * 2 * scale); // clear of the chevron
    const auto [first, last] =
        InkColumns(picture, from, h / 5, picture.Width(), h - h / 5, c.Ink());
    ASSERT_GE(first, 0) << "no caption";
    const float centre = (first + last + 1) / 2.0f;
    EXPECT_NEAR(centre, (c.Width / 2.0f + c.Shift) * scale, 1.0f)
        << "ink " << first << ".." << last;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ButtonCaptions, testing::Values(1.0f, 2.0f),
                         [](const auto& info) { return info.param == 1.0f ? "x1" : "x2"; });

struct TLeadingCase {
  const char* Style;
  const char* Text;
  int Width, Height;
  float TextLeft; // units: where the style's text part starts
};

const TLeadingCase LeadingCases[] = {
    {"checkboxstyle", "CheckBox1", 105, 19, 18 + 3}, // the 18-wide box column, margin 3
    {"radiobuttonstyle", "RadioButton1", 120, 17, 18 + 3},
    {"labelstyle", "Label1", 73, 17, 0},
    {"popupboxstyle", "PopupBox1", 185, 25, 4},
};

class LeadingTexts : public testing::TestWithParam<float> {};

TEST_P(LeadingTexts, StartWhereTheirTextPartStarts) {
  const float scale = GetParam();
  for (const TLeadingCase& c : LeadingCases) {
    SCOPED_TRACE(c.Style);
    const TBitmap picture = RenderStyle(
        c.Style, {"--sheet", "@SIERRASTYLE", "--scale", std::to_string(scale), "--size",
                  std::to_string(c.Width) + "x" + std::to_string(c.Height), "--text", c.Text});
    const int left = int(c.TextLeft * scale);
    const auto [first, last] =
        InkColumns(picture, left, 0, picture.Width(), picture.Height(), DarkInk());
    ASSERT_GE(first, 0) << "no text";
    // The first letter's own side bearing is all that lies between the part's edge and the ink.
    EXPECT_LE(first - left, 2 * scale) << "ink " << first << ".." << last;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, LeadingTexts, testing::Values(1.0f, 2.0f),
                         [](const auto& info) { return info.param == 1.0f ? "x1" : "x2"; });

// The same, measured on the demo window as the program draws it.
TEST(DemoCaptions, ButtonCaptionsAreCentredAndTextsLead) {
  const TBitmap demo = DemoPicture();
  ASSERT_EQ(demo.Width(), 946);
  constexpr int Title = 22;
  struct TDemoButton {
    const char* Name;
    int Left, Top, Width, Height;
    TInk (*Ink)();
    float Shift;
  } const buttons[] = {
      {"Button1", 16, 64, 89, 32, DarkInk, 0},     {"Segment1", 279, 56, 105, 42, DarkInk, 0},
      {"Segment2", 384, 56, 105, 42, WhiteInk, 0}, {"Segment3", 489, 56, 105, 42, DarkInk, 0},
      {"Done", 82, 5, 65, 30, DarkInk, 0},         {"Delete", 157, 5, 65, 30, RedInk, 0},
      {"Text left", 257, 5, 57, 30, DarkInk, -1},  {"Text middle", 314, 5, 57, 30, WhiteInk, -1},
      {"Text right", 371, 5, 57, 30, DarkInk, -1}, {"CornerButton1", 784, 352, 129, 41, DarkInk, 0},
      {"Back", 7, 5, 65, 30, DarkInk, 8},
  };
  for (const TDemoButton& b : buttons) {
    SCOPED_TRACE(b.Name);
    const int top = Title + b.Top, bottom = top + b.Height;
    const auto [first, last] =
        InkColumns(demo, b.Left + int(2 * std::max(0.0f, b.Shift)), top + b.Height / 5,
                   b.Left + b.Width, bottom - b.Height / 5, b.Ink());
    ASSERT_GE(first, 0) << "no caption";
    EXPECT_NEAR((first + last + 1) / 2.0f, b.Left + b.Width / 2.0f + b.Shift, 1.0f)
        << first << ".." << last;
  }
  struct TDemoText {
    const char* Name;
    int Left, Top, Width, Height;
    int TextLeft;
  } const texts[] = {
      {"CheckBox1", 504, 224, 105, 19, 21},
      {"RadioButton1", 504 + 16, 304 + 40, 120, 17, 21},
      {"Label1", 512, 180, 73, 17, 0},
      {"PopupBox1", 304, 176, 185, 25, 4},
  };
  for (const TDemoText& t : texts) {
    SCOPED_TRACE(t.Name);
    const int left = t.Left + t.TextLeft, top = Title + t.Top;
    const auto [first, last] =
        InkColumns(demo, left, top, t.Left + t.Width, top + t.Height, DarkInk());
    ASSERT_GE(first, 0) << "no text";
    EXPECT_LE(first - left, 2) << first << ".." << last;
  }
}

} // namespace
} // namespace Fmx::Looks
