// Every link of the Sierra sheet, at both scales with its insets, read back from
// the compiled container; and the other way round: every link the sheet stores is one of them.

#include "tests/styles/sierra/SierraSheetFixture.h"

#include "styles/artwork/AtlasRegions.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace Kivra::SierraTest {
namespace {

// Four floats in the order left, top, right, bottom. ReadLink fills SourceRect and CapInsets sides
// in this order by index, and ExpectBox reports them as side 0 to 3.
struct TBox {
  float V[4] = {0, 0, 0, 0};
  // The default box is all zeros. The cases written with {} use it to expect a rectangle of zeros.
  TBox() = default;
  // This constructor is not explicit, so a bare number in a case line becomes a box with four
  // equal sides: an inset written as 5 expects 5 on every side. An int like 5 still converts, by
  // way of float, because one standard conversion may come before the user-defined one.
  TBox(float all) : V{all, all, all, all} {}
  TBox(float l, float t, float r, float b) : V{l, t, r, b} {}
};

// One line of the specified values: the element, the links that hold these regions (separated
// by spaces), the 1.0 rectangle and insets, then the 2.0 rectangle and insets.
struct TLinkCase {
  std::string Path;
  // Words splits this string, so each space-separated name becomes its own check against the same
  // path and values. An empty string would check nothing.
  std::string Links;
  // The boxes marked 1 are expected on the first stored item, whose Scale must be 1.0. The boxes
  // marked 2 are expected on the second item, whose Scale must be 2.0.
  TBox Rect1, Insets1, Rect2, Insets2;
};

// Groups of link names for states that share one picture. A case with Faces checks NormalLink,
// HotLink and FocusedLink against the same rectangle and insets.
const std::string Faces = "NormalLink HotLink FocusedLink";
// Unchecked faces use SourceLink for the normal state, and checked faces use the Active-prefixed
// names. The tabs below reuse CheckOff for their unselected states.
const std::string CheckOff = "SourceLink HotLink FocusedLink";
const std::string CheckOn = "ActiveLink ActiveHotLink ActiveFocusedLink";
// Buttons adds PressedLink to Faces. The cases that use it expect the same region in the pressed
// state as well.
const std::string Buttons = "NormalLink HotLink PressedLink FocusedLink";
// Used where the inactive and active links hold the same region.
const std::string Both = "SourceLink ActiveLink";

// Regions shared by many styles. Each 2.0 box here is its 1.0 box doubled: Panel1 left 324 gives
// Panel2 left 648, and bottom 67 gives 134.
const TBox Panel1{324, 4, 394, 67}, Panel2{648, 8, 788, 134};
const TBox Selection1{324, 72, 394, 113}, Selection2{648, 144, 788, 226};
const TBox Row1{327, 7, 391, 35}, Row2{654, 14, 782, 70};

// Two cases per tool button style. The background shows one region for normal, hot and focused and
// another for pressed, with uniform insets of 5 at 1.0 and 10 at 2.0.
std::vector<TLinkCase> ToolFace(const std::string& style) {
  return {{style + "/background", Faces, {81, 162, 135, 186}, 5, {162, 324, 270, 372}, 10},
          {style + "/background", "PressedLink", {81, 194, 135, 218}, 5, {162, 388, 270, 436}, 10}};
}

// Builds 26 cases for one list item style: four for each of five background variants, then six for
// the accessories. accessories is a path prefix glued straight onto the accessory name, so it must
// be empty or end in a slash.
std::vector<TLinkCase> ListRow(const std::string& style, const std::string& accessories) {
  std::vector<TLinkCase> cases;
  for (const char* name : {"background_separatorbottom", "background_sharp", "background_roundbottom",
                           "background_roundtop", "background_roundall"}) {
    // For "listboxitemnodetail" the first variant's path is
    // "listboxitemnodetail/background_separatorbottom".
    const std::string bg = style + "/" + name;
    cases.push_back({bg, "SourceLink", Row1, 2, Row2, 4});
    cases.push_back({bg, "ActiveLink", Selection1, 2, Selection2, 4});
    // The TActiveStyleObject inside each background shows a thin strip when inactive, with insets
    // only on the left and right.
    cases.push_back({bg + "/TActiveStyleObject", "SourceLink", {248, 69, 299, 71}, {2, 0, 2, 0},
                     {496, 138, 598, 142}, {4, 0, 4, 0}});
    // Its ActiveLink is expected to hold all-zero rectangles at both scales while keeping the side
    // insets.
    cases.push_back({bg + "/TActiveStyleObject", "ActiveLink", {}, {2, 0, 2, 0}, {}, {4, 0, 4, 0}});
  }
  // With "area/TLayout[1]/" the path becomes, for example,
  // "listboxitemrightdetail/area/TLayout[1]/accessorymore". That names the second child called
  // TLayout under area, following the fixture's [k] naming.
  const std::string a = style + "/" + accessories;
  // Each accessory keeps its unselected picture on SourceLink and its selected one on ActiveLink.
  cases.push_back({a + "accessorymore", "SourceLink", {45, 64, 54, 78}, 0, {90, 128, 108, 156}, 0});
  cases.push_back({a + "accessorymore", "ActiveLink", {59, 64, 68, 78}, 0, {118, 128, 136, 156}, 0});
  cases.push_back({a + "accessorycheckmark", "SourceLink", {6, 63, 22, 79}, 0, {12, 126, 44, 158}, 0});
  cases.push_back({a + "accessorycheckmark", "ActiveLink", {23, 63, 39, 79}, 0, {46, 126, 78, 158}, 0});
  cases.push_back({a + "accessorydetail", "SourceLink", {73, 67, 83, 74}, 0, {146, 134, 166, 148}, 0});
  cases.push_back({a + "accessorydetail", "ActiveLink", {90, 67, 100, 74}, 0, {180, 134, 200, 148}, 0});
  return cases;
}

// The second half: the regions the catalogue gives (tabs, tab frame, menu bar, column header)
// and the ones this sheet chose for the families it gives by pattern only; most of them
// reuse a region of the first half.
std::vector<TLinkCase> SecondHalfLinks() {
  // The Push pair equals buttonstyle's regions, Edit equals editstyle's, Header equals the list
  // box headers' region, and Toolbar equals toolbarstyle's.
  const TBox Push1{2, 163, 74, 185}, Push2{4, 326, 148, 370}, PushDown1{2, 196, 74, 218}, PushDown2{4, 392, 148, 436};
  const TBox Edit1{226, 74, 317, 103}, Edit2{452, 148, 634, 206};
  const TBox Header1{102, 110, 146, 131}, Header2{204, 220, 292, 262};
  const TBox Faint1{180, 158, 196, 174}, Faint2{360, 316, 392, 348};
  const TBox FaintDown1{200, 158, 216, 174}, FaintDown2{400, 316, 432, 348};
  const TBox Red1{180, 200, 234, 224}, Red2{360, 400, 468, 448}, RedDown1{264, 178, 318, 202}, RedDown2{528, 356, 636, 404};
  const TBox Magnifier1{180, 178, 196, 194}, Magnifier2{360, 356, 392, 388};
  const TBox Toolbar1{354, 314, 393, 355}, Toolbar2{706, 626, 784, 708};
  // The 1.0 header insets are 2 left, 4 top, 2 right and 2 bottom. The 2.0 cases that use them
  // expect a uniform 4.
  const TBox HeaderInsets{2, 4, 2, 2};
  // Written out one by one: push-like backgrounds, grips, bars, panels, headers, cell parts and
  // the list view's named faces. The loops below add the families that repeat.
  std::vector<TLinkCase> c = {
    {"colorbuttonstyle/background", Faces, Push1, 4, Push2, 8},
    {"colorbuttonstyle/background", "PressedLink", PushDown1, 4, PushDown2, 8},
    {"splitterstyle/grip", Faces, {288, 160, 298, 170}, 0, {576, 320, 596, 340}, 0},
    {"splitterstyle/grip", "PressedLink", {302, 160, 312, 170}, 0, {604, 320, 624, 340}, 0},
    {"statusbarstyle", "SourceLink", Toolbar1, 1, Toolbar2, 2},
    {"sizegripstyle/TStyleObject", "SourceLink", {316, 158, 328, 170}, 0, {632, 316, 656, 340}, 0},
    {"menubarstyle", "SourceLink", {167, 6, 236, 27}, 1, {334, 12, 472, 54}, 1},
    {"menubaritemstyle/TStyleObject", "SourceLink", {167, 31, 236, 53}, 3, {334, 62, 472, 106}, 3},
    {"menubaritemstyle/background", "SourceLink", {167, 31, 236, 53}, 3, {334, 62, 472, 106}, 3},
    {"searchboxstyle/magnifier", "SourceLink", Magnifier1, 0, Magnifier2, 0},
    {"listboxfooter/background", "SourceLink", Header1, HeaderInsets, Header2, 4},
    {"popoverstyle/background", "SourceLink", {246, 4, 302, 54}, 8, {492, 8, 604, 108}, 16},
    {"tabcontrolstyle/background", "SourceLink", {5, 4, 67, 57}, 10, {10, 8, 134, 114}, 20},
    {"framedscrollboxstyle/background", "SourceLink", Panel1, 10, Panel2, 20},
    {"memostyle/background", Both, Panel1, 10, Panel2, 20},
    {"gridstyle/background", "SourceLink", Panel1, 10, Panel2, 20},
    {"tableviewstyle/background", "SourceLink", Panel1, 10, Panel2, 20},
    {"tableviewstyle/background/content/selection", "SourceLink", Selection1, 2, Selection2, 4},
    {"headeritemstyle/background", Faces, Header1, HeaderInsets, Header2, 4},
    {"headeritemstyle/background", "PressedLink", {102, 134, 146, 155}, HeaderInsets, {204, 268, 292, 310}, 4},
    {"expanderstyle/background", "SourceLink", Header1, HeaderInsets, Header2, 4},
    {"expanderbuttonstyle/TButtonStyleObject", Faces, Faint1, 4, Faint2, 8},
    {"expanderbuttonstyle/TButtonStyleObject", "PressedLink", FaintDown1, 4, FaintDown2, 8},
    {"comboboxstyle/background", Faces, {334, 146, 378, 168}, {6, 6, 20, 6}, {668, 292, 756, 336}, {12, 12, 40, 12}},
    {"comboboxstyle/background", "PressedLink", {334, 171, 378, 193}, {6, 6, 20, 6}, {668, 342, 756, 386}, {12, 12, 40, 12}},
    {"comboboxstyle/TLayout/TButtonStyleObject", Buttons, {297, 114, 309, 127}, 0, {594, 228, 618, 254}, 0},
    {"checkcellstyle/TLayout/TCheckStyleObject", CheckOff, {6, 139, 22, 155}, 0, {12, 278, 44, 310}, 0},
    {"checkcellstyle/TLayout/TCheckStyleObject", CheckOn, {6, 115, 22, 131}, 0, {12, 230, 44, 262}, 0},
    {"progresscellstyle/TLayout/track", "SourceLink", {149, 148, 215, 156}, {2, 3, 2, 2}, {298, 296, 430, 312}, {4, 6, 4, 4}},
    {"progresscellstyle/TLayout/track/hindicator", "SourceLink", {150, 139, 214, 145}, 2, {300, 278, 428, 290}, 4},
    {"progresscellstyle/TLayout/track/vindicator", "SourceLink", {169, 158, 175, 222}, 2, {338, 316, 350, 444}, 4},
    {"listitemdeletebutton/background", Faces, Red1, 5, Red2, 10},
    {"listitemdeletebutton/background", "PressedLink", RedDown1, 5, RedDown2, 10},
    // The list view's faces.
    {"listviewstyle/selection", "SourceLink", Selection1, 2, Selection2, 4},
    {"listviewstyle/header", "SourceLink", Header1, HeaderInsets, Header2, 4},
    {"listviewstyle/checkboxunchecked", "SourceLink", {6, 139, 22, 155}, 0, {12, 278, 44, 310}, 0},
    {"listviewstyle/checkboxchecked", "SourceLink", {6, 115, 22, 131}, 0, {12, 230, 44, 262}, 0},
    {"listviewstyle/accessorymore", "SourceLink", {45, 64, 54, 78}, 0, {90, 128, 108, 156}, 0},
    {"listviewstyle/accessorymoreselected", "SourceLink", {59, 64, 68, 78}, 0, {118, 128, 136, 156}, 0},
    {"listviewstyle/accessorycheckmark", "SourceLink", {6, 63, 22, 79}, 0, {12, 126, 44, 158}, 0},
    {"listviewstyle/accessorycheckmarkselected", "SourceLink", {23, 63, 39, 79}, 0, {46, 126, 78, 158}, 0},
    {"listviewstyle/accessorydetail", "SourceLink", {73, 67, 83, 74}, 0, {146, 134, 166, 148}, 0},
    {"listviewstyle/accessorydetailselected", "SourceLink", {90, 67, 100, 74}, 0, {180, 134, 200, 148}, 0},
    {"listviewstyle/additembutton", "SourceLink", {247, 287, 265, 305}, 0, {494, 574, 530, 610}, 0},
    {"listviewstyle/additembuttonpressed", "SourceLink", {247, 287, 265, 305}, 0, {494, 574, 530, 610}, 0},
    {"listviewstyle/button", "SourceLink", {81, 162, 135, 186}, 5, {162, 324, 270, 372}, 10},
    {"listviewstyle/buttonpressed", "SourceLink", {81, 194, 135, 218}, 5, {162, 388, 270, 436}, 10},
    {"listviewstyle/deletebutton", "SourceLink", Red1, 5, Red2, 10},
    {"listviewstyle/deletebuttonpressed", "SourceLink", RedDown1, 5, RedDown2, 10},
  };
  // Tabs: white, blue while selected, the focused blue one pixel taller; the bottom copy the same.
  for (const char* tab : {"tabitemstyle/top", "tabitemstyle/bottom/TTabStyleObject", "tabitemcustom/top",
                          "tabitemcustom/bottom/TTabStyleObject"}) {
    // The bottom tab paths sit one level deeper, under a TTabStyleObject child. Four paths times
    // three cases add twelve cases.
    c.push_back({tab, CheckOff, {6, 85, 50, 103}, 6, {12, 170, 100, 206}, 12});
    c.push_back({tab, "ActiveLink ActiveHotLink", {54, 85, 98, 103}, 6, {108, 170, 196, 206}, 12});
    c.push_back({tab, "ActiveFocusedLink", {102, 85, 146, 104}, 6, {204, 170, 292, 208}, 12});
  }
  // The fields of the edit family share the edit's frame.
  for (const char* edit : {"timeeditstyle", "dateeditstyle", "clearingeditstyle", "spinboxstyle",
                           "searchboxstyle", "numberboxstyle"})
    c.push_back({std::string(edit) + "/background", Both, Edit1, 7, Edit2, 5});
  // Arrow buttons: a faint face and a chevron; the spin buttons are the scroll-bar buttons' twins.
  struct TArrow { const char* Side; TBox Rect1, Rect2; };
  // Each side has its own chevron region. The loop below uses it for both the "scrollbar" and
  // "spin" prefixes, so "scrollbarleftbutton" and "spinleftbutton" get identical cases.
  const TArrow arrows[] = {{"left", {222, 159, 231, 173}, {444, 318, 462, 346}},
                           {"right", {236, 159, 245, 173}, {472, 318, 490, 346}},
                           {"top", {250, 161, 264, 170}, {500, 322, 528, 340}},
                           {"bottom", {268, 161, 282, 170}, {536, 322, 564, 340}}};
  // Three cases per style, for 4 sides times 2 prefixes, 24 in all. The button's face and pressed
  // face are checked on the button itself, and the chevron on its TButtonStyleObject child in all
  // four button states.
  for (const auto& arrow : arrows)
    for (const char* prefix : {"scrollbar", "spin"}) {
      // No separator is added: "scrollbar" + "left" + "button" gives "scrollbarleftbutton".
      const std::string style = std::string(prefix) + arrow.Side + "button";
      c.push_back({style, Faces, Faint1, 4, Faint2, 8});
      c.push_back({style, "PressedLink", FaintDown1, 4, FaintDown2, 8});
      c.push_back({style + "/TButtonStyleObject", Buttons, arrow.Rect1, 0, arrow.Rect2, 0});
    }
  // Edit buttons: the same faint face and a grey glyph.
  struct TEditButton { const char* Style; TBox Rect1, Rect2; };
  // dropdowneditbutton's glyph reuses the accessorydetail region {73, 67, 83, 74}, and
  // searcheditbutton's glyph reuses the search box magnifier.
  const TEditButton editButtons[] = {{"dropdowneditbutton", {73, 67, 83, 74}, {146, 134, 166, 148}},
                                     {"passwordeditbutton", {220, 180, 240, 192}, {440, 360, 480, 384}},
                                     {"cleareditbutton", {200, 178, 216, 194}, {400, 356, 432, 388}},
                                     {"ellipseseditbutton", {244, 183, 260, 189}, {488, 366, 520, 378}},
                                     {"searcheditbutton", Magnifier1, Magnifier2}};
  // Three cases per button, 15 in all: the background faces, the pressed background, and the icon
  // under TLayout in all four states.
  for (const auto& b : editButtons) {
    const std::string style = b.Style;
    c.push_back({style + "/background", Faces, Faint1, 4, Faint2, 8});
    c.push_back({style + "/background", "PressedLink", FaintDown1, 4, FaintDown2, 8});
    c.push_back({style + "/TLayout/icon", Buttons, b.Rect1, 0, b.Rect2, 0});
  }
  return c;
}

// Collects every case the first test checks. The second test also treats this list as the complete
// set of allowed path:link pairs.
std::vector<TLinkCase> SpecifiedLinks() {
  std::vector<TLinkCase> c = {
    // Control styles.
    {"buttonstyle/background", Faces, {2, 163, 74, 185}, 4, {4, 326, 148, 370}, 8},
    {"buttonstyle/background", "PressedLink", {2, 196, 74, 218}, 4, {4, 392, 148, 436}, 8},
    {"checkboxstyle/TLayout/background", CheckOff, {6, 139, 22, 155}, 0, {12, 278, 44, 310}, 0},
    {"checkboxstyle/TLayout/background", CheckOn, {6, 115, 22, 131}, 0, {12, 230, 44, 262}, 0},
    {"radiobuttonstyle/TLayout/background", CheckOff, {30, 138, 48, 156}, 0, {60, 276, 96, 312}, 0},
    {"radiobuttonstyle/TLayout/background", CheckOn, {30, 114, 48, 132}, 0, {60, 228, 96, 264}, 0},
    {"groupboxstyle/background", "SourceLink", {74, 4, 110, 32}, 5, {148, 8, 220, 64}, 10},
    {"editstyle/background", Both, {226, 74, 317, 103}, 7, {452, 148, 634, 206}, 5},
    {"comboeditstyle/background", Both, {3, 164, 73, 185}, 7, {6, 328, 146, 370}, 14},
    {"comboeditstyle/background/Arrow", Both, {226, 111, 243, 133}, 4, {452, 222, 486, 266}, 8},
    {"comboeditstyle/background/Arrow/background", Both, {270, 117, 282, 125}, 0, {540, 234, 564, 250}, 0},
    {"popupboxstyle/background", "NormalLink HotLink", {334, 146, 378, 168}, {6, 6, 20, 6},
     {668, 292, 756, 336}, {12, 12, 40, 12}},
    {"popupboxstyle/background", "FocusedLink", {334, 146, 378, 168}, {6, 6, 20, 6},
     {668, 292, 756, 334}, {12, 12, 40, 12}},
    {"popupboxstyle/background", "PressedLink", {334, 171, 378, 193}, {6, 6, 20, 6},
     {668, 342, 756, 386}, {12, 12, 40, 12}},
    {"popupboxstyle/TLayout/TButtonStyleObject", Buttons, {297, 114, 309, 127}, 0, {594, 228, 618, 254}, 0},
    {"switchstyle", "Track", {152, 85, 192, 105}, 0, {304, 170, 384, 210}, 0},
    {"switchstyle", "TrackOn", {152, 108, 192, 128}, 0, {304, 216, 384, 256}, 0},
    {"switchstyle", "Thumb ThumbHot", {196, 85, 216, 105}, 0, {392, 170, 432, 210}, 0},
    {"switchstyle", "ThumbOn ThumbHotOn", {196, 108, 216, 128}, 0, {392, 216, 432, 256}, 0},
    {"trackbarstyle/htrack", "SourceLink", {72, 42, 114, 45}, {10, 0, 10, 0}, {144, 84, 228, 90}, {20, 0, 20, 0}},
    {"trackbarstyle/htrack/highlight", "SourceLink", {72, 48, 114, 51}, {10, 0, 10, 0}, {144, 96, 228, 102}, {20, 0, 20, 0}},
    {"trackbarstyle/vtrack", "SourceLink", {116, 38, 119, 80}, {0, 10, 0, 10}, {232, 76, 238, 160}, {0, 20, 0, 20}},
    {"trackbarstyle/vtrack/highlight", "SourceLink", {122, 38, 125, 80}, {0, 10, 0, 10}, {244, 76, 250, 160}, {0, 20, 0, 20}},
    {"progressbarstyle/htrack", "SourceLink", {149, 148, 215, 156}, {6, 0, 6, 0}, {298, 296, 430, 312}, {12, 0, 12, 0}},
    {"progressbarstyle/htrack/hindicator", "SourceLink", {150, 139, 214, 145}, {8, 0, 8, 0}, {300, 278, 428, 290}, {16, 0, 16, 0}},
    {"progressbarstyle/vtrack", "SourceLink", {155, 157, 163, 223}, {0, 8, 0, 8}, {310, 314, 326, 446}, {0, 16, 0, 16}},
    {"progressbarstyle/vtrack/vindicator", "SourceLink", {169, 158, 175, 222}, {0, 8, 0, 8}, {338, 316, 350, 444}, {0, 16, 0, 16}},
    // Toolbar and title styles.
    {"toolbarstyle", "SourceLink", {354, 314, 393, 355}, 1, {706, 626, 784, 708}, 2},
    {"toolbar", "SourceLink", {354, 314, 393, 355}, 1, {706, 626, 784, 708}, 2},
    {"titlestyle/TActiveStyleObject", Both, {354, 286, 393, 314}, 6, {706, 570, 784, 626}, 12},
    {"backtoolbutton/icon", "SourceLink", {310, 317, 326, 337}, 0, {620, 634, 652, 674}, 0},
    {"toolbuttonleft/background", Faces, {197, 237, 216, 261}, 6, {394, 474, 432, 522}, 12},
    {"toolbuttonleft/background", "PressedLink", {254, 211, 272, 235}, 6, {508, 422, 544, 470}, 12},
    {"toolbuttonmiddle/background", Faces, {216, 237, 233, 261}, 6, {432, 474, 466, 522}, 12},
    {"toolbuttonmiddle/background", "PressedLink", {272, 211, 291, 235}, 6, {544, 422, 582, 470}, 12},
    {"toolbuttonright/background", Faces, {233, 237, 251, 261}, 6, {466, 474, 502, 522}, 12},
    {"toolbuttonright/background", "PressedLink", {291, 211, 308, 235}, 6, {582, 422, 616, 470}, 12},
    {"segmentedbuttonleft/background", Faces, {5, 234, 36, 264}, 6, {10, 468, 72, 528}, 12},
    {"segmentedbuttonleft/background", "PressedLink", {101, 234, 127, 264}, 6, {202, 468, 254, 528}, 12},
    {"segmentedbuttonmiddle/background", Faces, {36, 234, 69, 264}, 6, {72, 468, 138, 528}, 12},
    {"segmentedbuttonmiddle/background", "PressedLink", {127, 234, 164, 264}, 6, {254, 468, 328, 528}, 12},
    {"segmentedbuttonright/background", Faces, {69, 234, 99, 264}, 6, {138, 468, 198, 528}, 12},
    {"segmentedbuttonright/background", "PressedLink", {166, 234, 194, 264}, 6, {332, 468, 388, 528}, 12},
    {"stepperbuttonleft/background", Faces, {324, 205, 351, 231}, 6, {648, 410, 702, 462}, 12},
    {"stepperbuttonleft/background", "PressedLink", {324, 235, 351, 261}, 6, {648, 470, 702, 522}, 12},
    {"stepperbuttonleft/icon", Buttons, {281, 293, 299, 299}, 0, {562, 586, 598, 598}, 0},
    {"stepperbuttonright/background", Faces, {351, 205, 380, 231}, 6, {702, 410, 760, 462}, 12},
    {"stepperbuttonright/background", "PressedLink", {351, 235, 380, 261}, 6, {702, 470, 760, 522}, 12},
    {"stepperbuttonright/icon", Buttons, {247, 287, 265, 305}, 0, {494, 574, 530, 610}, 0},
    {"listitembutton/background", Faces, {80, 161, 136, 187}, 6, {160, 322, 272, 374}, 12},
    {"listitembutton/background", "PressedLink", {80, 193, 136, 219}, 6, {160, 386, 272, 438}, 12},
    // Lists, trees, calendar, pop-ups.
    {"listboxstyle/background", "SourceLink", Panel1, 10, Panel2, 20},
    {"listboxstyle/background/content/selection", "SourceLink", Selection1, 2, Selection2, 4},
    {"treeviewstyle/background", "SourceLink", Panel1, 10, Panel2, 20},
    {"treeviewstyle/background/content/selection", "SourceLink", Selection1, 2, Selection2, 4},
    {"transparentlistboxstyle/background/content/selection", "SourceLink", Selection1, 2, Selection2, 4},
    {"calendarstyle", "SourceLink", Panel1, 10, Panel2, 20},
    {"combopopupstyle", "SourceLink", Panel1, 10, Panel2, 20},
    {"scrollbarhtrackstyle", "SourceLink", {119, 20, 134, 35}, 2, {239, 35, 264, 59}, 2},
    {"scrollbarvtrackstyle", "SourceLink", {121, 22, 134, 35}, 2, {233, 38, 256, 62}, 2},
    {"hthumbstyle", Buttons, {119, 8, 133, 17}, 4, {239, 16, 264, 34}, 8},
    {"vthumbstyle", Buttons, {138, 7, 147, 21}, 4, {276, 15, 294, 40}, 8},
    {"listboxplainheader/background", "SourceLink", {102, 110, 146, 131}, {2, 4, 2, 2}, {204, 220, 292, 262}, 4},
    {"listboxgroupheader/background", "SourceLink", {102, 110, 146, 131}, {2, 4, 2, 2}, {204, 220, 292, 262}, 4},
    {"menuviewstyle/TStyleObject", "SourceLink", {246, 4, 302, 54}, 8, {492, 8, 604, 108}, 16},
    {"menuitemstyle/TStyleObject", "SourceLink", {167, 31, 236, 53}, 5, {334, 62, 472, 106}, 5},
    {"menuitemstyle/background", "SourceLink", {167, 31, 236, 53}, 5, {334, 62, 472, 106}, 5},
    {"menuseparatorstyle/TStyleObject", "SourceLink", {167, 59, 236, 61}, 0, {334, 118, 472, 122}, 0},
    {"hthumbbarstyle", "NormalLink HotLink", {134, 39, 153, 58}, 0, {268, 78, 306, 116}, 0},
    {"hthumbbarstyle", "PressedLink", {134, 60, 153, 79}, 0, {268, 120, 306, 158}, 0},
    {"vthumbbarstyle", "NormalLink HotLink", {134, 39, 153, 58}, 0, {268, 78, 306, 116}, 0},
    {"vthumbbarstyle", "PressedLink", {134, 60, 153, 79}, 0, {268, 120, 306, 158}, 0},
  };
  // These styles get only the two background cases from ToolFace and no icon case.
  for (const char* style : {"speedbuttonstyle", "toolbutton", "toolbuttonborderedleft", "toolbuttonborderedright",
                            "donetoolbutton", "deletetoolbutton", "backtoolbutton"})
    for (auto& face : ToolFace(style)) c.push_back(face);

  // Twin marks styles that also exist with "bordered" appended, sharing every expected value.
  struct TIcon { const char* Style; TBox Rect1, Rect2; bool Twin; };
  const TIcon icons[] = {
    {"refreshtoolbutton", {211, 352, 233, 374}, {422, 704, 466, 748}, true},
    {"actiontoolbutton", {47, 284, 69, 308}, {94, 568, 138, 616}, true},
    {"playtoolbutton", {83, 287, 97, 305}, {166, 574, 194, 610}, true},
    {"rewindtoolbutton", {116, 288, 132, 304}, {232, 576, 264, 608}, true},
    {"forwardtoolbutton", {149, 288, 165, 304}, {298, 576, 330, 608}, true},
    {"pausetoolbutton", {182, 287, 198, 305}, {364, 574, 396, 610}, true},
    {"stoptoolbutton", {214, 287, 232, 305}, {428, 574, 464, 610}, true},
    {"addtoolbutton", {247, 287, 265, 305}, {494, 574, 530, 610}, true},
    {"additembutton", {247, 287, 265, 305}, {494, 574, 530, 610}, true},
    {"deleteitembutton", {281, 293, 299, 299}, {562, 586, 598, 598}, true},
    {"priortoolbutton", {15, 319, 35, 339}, {30, 638, 70, 678}, true},
    {"nexttoolbutton", {49, 319, 69, 339}, {98, 638, 138, 678}, true},
    {"arrowuptoolbutton", {82, 323, 98, 334}, {164, 647, 196, 669}, true},
    {"arrowuptoolbuttonborderedleft", {82, 323, 98, 334}, {164, 647, 196, 669}, false},
    {"arrowdowntoolbutton", {116, 322, 132, 334}, {232, 644, 264, 668}, true},
    {"arrowdowntoolbuttonborderedright", {116, 322, 132, 334}, {232, 644, 264, 668}, false},
    {"arrowlefttoolbutton", {151, 321, 162, 337}, {302, 642, 324, 674}, true},
    {"arrowrighttoolbutton", {185, 321, 196, 337}, {370, 642, 392, 674}, true},
    {"replytoolbutton", {213, 320, 235, 339}, {426, 640, 470, 678}, true},
    {"searchtoolbutton", {245, 318, 266, 339}, {490, 636, 532, 678}, true},
    {"bookmarkstoolbutton", {16, 351, 34, 373}, {32, 702, 68, 746}, true},
    {"trashtoolbutton", {49, 351, 67, 373}, {98, 702, 134, 746}, true},
    {"organizetoolbutton", {77, 352, 101, 372}, {154, 704, 202, 744}, true},
    {"cameratoolbutton", {113, 354, 135, 370}, {226, 708, 270, 740}, true},
    {"composetoolbutton", {147, 350, 169, 372}, {294, 700, 338, 744}, true},
    {"infotoolbutton", {178, 350, 202, 374}, {356, 700, 404, 748}, true},
    {"pagecurltoolbutton", {247, 350, 267, 374}, {494, 700, 534, 748}, false},
    {"detailstoolbutton", {16, 287, 36, 305}, {32, 574, 72, 610}, true},
    {"drawertoolbutton", {16, 287, 36, 305}, {32, 574, 72, 610}, true},
    {"escapetoolbutton", {315, 350, 335, 374}, {630, 700, 670, 748}, true},
  };
  // For "refreshtoolbutton" this gives "refreshtoolbutton" and "refreshtoolbuttonbordered", each
  // with two background cases plus "/icon" on SourceLink, six cases in all. A Twin of false, as
  // for "pagecurltoolbutton", gives three.
  for (const auto& icon : icons) {
    std::vector<std::string> styles{icon.Style};
    if (icon.Twin) styles.push_back(std::string(icon.Style) + "bordered");
    for (const auto& style : styles) {
      for (auto& face : ToolFace(style)) c.push_back(face);
      c.push_back({style + "/icon", "SourceLink", icon.Rect1, 0, icon.Rect2, 0});
    }
  }
  // With an empty accessories prefix, the accessories sit directly under the style. The right and
  // left detail styles keep them in the second TLayout under area.
  for (auto& row : ListRow("listboxitemnodetail", "")) c.push_back(row);
  for (auto& row : ListRow("listboxitembottomdetail", "")) c.push_back(row);
  for (auto& row : ListRow("listboxitemrightdetail", "area/TLayout[1]/")) c.push_back(row);
  for (auto& row : ListRow("listboxitemleftdetail", "area/TLayout[1]/")) c.push_back(row);
  // The plain list item holds each accessory in a box of that name.
  for (auto& row : ListRow("listboxitemstyle", "")) {
    // Only the six accessory rows survive, because none of the five background names contains
    // "accessory".
    if (row.Path.find("accessory") == std::string::npos) continue;
    // Turns "listboxitemstyle/accessorymore" into
    // "listboxitemstyle/accessorymore/TActiveStyleObject", keeping ListRow's regions and insets.
    row.Path += "/TActiveStyleObject";
    c.push_back(row);
  }
  // Order decides which case the first test reaches first. An ASSERT failure there ends that test,
  // so the cases after it go unchecked.
  for (auto& link : SecondHalfLinks()) c.push_back(link);
  return c;
}

// Stream extraction splits on any whitespace, so repeated spaces give no empty names and an empty
// string gives no names at all.
std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Exact float equality holds because the expected values are small integers, which a float
// represents exactly. ReadLink converts each stored number to float before storing it. Side i runs
// from 0 (left) to 3 (bottom).
void ExpectBox(const float* actual, const TBox& expected, const std::string& what) {
  for (int i = 0; i < 4; ++i) EXPECT_EQ(actual[i], expected.V[i]) << what << " side " << i;
}

// An ASSERT failure returns from the whole test, so a missing element, a missing link or a wrong
// item count stops every later case. Rectangle and inset mismatches only report, and the loop goes
// on.
TEST(SierraLinks, EverySpecifiedLinkHoldsItsRegionsAtBothScales) {
  for (const auto& c : SpecifiedLinks()) {
    const Fmx::TRecordObject* element = FindElement(c.Path);
    ASSERT_NE(element, nullptr) << c.Path;
    // Each name in the group is read separately and must hold the same two items.
    for (const auto& link : Words(c.Links)) {
      const std::string what = c.Path + ":" + link;
      // nullopt means no collection property of that name exists. An empty collection passes this
      // check but then fails the size check.
      const auto items = ReadLink(*element, link);
      ASSERT_TRUE(items.has_value()) << what << " is not stored";
      ASSERT_EQ(items->size(), 2u) << what;
      // The order is fixed: the 1.0 item must come first.
      EXPECT_EQ((*items)[0].Scale, 1.0f) << what;
      EXPECT_EQ((*items)[1].Scale, 2.0f) << what;
      ExpectBox((*items)[0].Rect, c.Rect1, what + " 1.0 rect");
      ExpectBox((*items)[0].Insets, c.Insets1, what + " 1.0 insets");
      ExpectBox((*items)[1].Rect, c.Rect2, what + " 2.0 rect");
      ExpectBox((*items)[1].Insets, c.Insets2, what + " 2.0 insets");
    }
  }
}

// The reverse direction: a link the sheet stores that no line above specifies is a typo in a
// path, a stray copy, or a state the style should not have (a knob has no focused face).
TEST(SierraLinks, TheSheetStoresNoOtherNonEmptyLink) {
  // Keys take the form "path:link", such as "buttonstyle/background:PressedLink". The hand-written
  // paths must match the paths ForEachElement builds with the same [k] naming that FindElement
  // accepts.
  std::set<std::string> specified;
  for (const auto& c : SpecifiedLinks())
    for (const auto& link : Words(c.Links)) specified.insert(c.Path + ":" + link);
  // Visits every element of the tree, nested ones included, with its full path.
  ForEachElement([&](const std::string& path, const Fmx::TRecordObject& element) {
    for (const auto& p : element.Properties) {
      // The other collections of the sheet: image items, gradient points and animation keys.
      if (p.Value.Tag != Fmx::TValueType::vaCollection || p.Value.Items.empty() ||
          p.Name == "MultiResBitmap" || p.Name == "Fill.Gradient.Points" || p.Name == "Keys")
        continue;
      // Any non-empty collection not exempted above must be named by some case at exactly this
      // path. Properties that are not collections are never checked here.
      EXPECT_TRUE(specified.count(path + ":" + p.Name)) << path << ":" << p.Name;
    }
  });
}

// Empty collections stand for absent states: the touch animation's link of every button and
// active element, and the switch's hot, zoom, pressed and text pictures.
TEST(SierraLinks, AbsentStatesAreStoredAsEmptyCollections) {
  // Counts the matching elements. Without this count, a walk that found none of them would pass
  // silently, so the test requires more than 100.
  int touchLinks = 0;
  ForEachElement([&](const std::string& path, const Fmx::TRecordObject& element) {
    const std::string& cls = element.ClassName;
    // starts_with also accepts class names that only begin with these two names.
    if (cls.starts_with("TButtonStyleObject") || cls.starts_with("TActiveStyleObject")) {
      const auto touch = ReadLink(element, "TouchAnimation.Link");
      // An ASSERT inside the lambda returns only from the lambda. That element is skipped without
      // being counted, and the walk moves on to the next one.
      ASSERT_TRUE(touch.has_value()) << path;
      EXPECT_TRUE(touch->empty()) << path;
      ++touchLinks;
    }
  });
  EXPECT_GT(touchLinks, 100);
  const Fmx::TRecordObject* sw = FindElement("switchstyle");
  ASSERT_NE(sw, nullptr);
  // Each of these switch pictures must exist as a property and be an empty collection. An absent
  // property fails the has_value check, so absence and emptiness are told apart.
  for (const char* link : {"TrackHot", "TrackHotOn", "TrackZoom", "ThumbPressed", "TextBitmap",
                           "TextBitmapOn", "TextBitmapEn", "TextBitmapEnOn", "TextBitmapJp",
                           "TextBitmapJpOn"}) {
    const auto items = ReadLink(*sw, link);
    ASSERT_TRUE(items.has_value()) << link;
    EXPECT_TRUE(items->empty()) << link;
  }
}

} // namespace
} // namespace Kivra::SierraTest
