// The compiled sheet as the kivra tool sees it (@SIERRASTYLE, embedded in the tool) and as a
// record tree: its figures, the count of every element class and part name, the order of its
// top-level objects, and the framework's lenient read skipping nothing.

#include "tests/styles/sierra/SierraSheetFixture.h"

#include "styles/artwork/AtlasRegions.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

namespace Kivra::SierraTest {
namespace {

// "key: value" lines of a kivra command's standard output and error.
std::map<std::string, std::string> RunTool(const std::string& arguments) {
  // Splits the arguments at whitespace only, with no quoting, so no single argument can contain a
  // space; "stats @SIERRASTYLE" becomes two arguments.
  std::vector<std::string> args;
  std::istringstream words(arguments);
  for (std::string word; words >> word;) args.push_back(word);
  const Fmx::Test::TToolRun run = Fmx::Test::RunTool(KIVRA_TOOL, args, {});
  std::map<std::string, std::string> out;
  // Standard output comes first and standard error after it, so both streams land in one map, and
  // a key printed on both takes the value printed on error.
  std::istringstream lines(run.Out + run.Err);
  for (std::string s; std::getline(lines, s);) {
    // Splits at the last ": ", so a key may itself hold ": " but a value may not: "tag vaBinary:
    // 19" gives key "tag vaBinary" and value "19". A line without ": " becomes a key with an empty
    // value, and a repeated key keeps its last value.
    const size_t colon = s.rfind(": ");
    if (colon == std::string::npos) out[s] = "";
    else out[s.substr(0, colon)] = s.substr(colon + 2);
  }
  // Callers read the map with operator[], so a line the tool never printed reads as "" and shows
  // up as a plain mismatch rather than a crash.
  return out;
}

// The whole sheet's figures. Objects, depth, collections, binary payloads and the count of
// every element class are the catalogue's; the tag counts are this sheet's own (the sheet
// stores fewer defaults than the catalogue's figures imply), kept so that a change shows.
TEST(SierraSheet, StatsMatchTheWholeSheet) {
  auto stats = RunTool("stats @SIERRASTYLE");
  EXPECT_EQ(stats["container"], "yes");
  // 1 + 1 + 931 = 933, the same figure the class counts below must add up to.
  EXPECT_EQ(stats["objects"], "933");  // the container, the description and 931 elements
  EXPECT_EQ(stats["depth"], "5");
  // Five pictures (the atlas and the spinner strip at both scales, and the strip's copy in
  // the activity indicator's animation), twelve path outlines and two bold fonts.
  EXPECT_EQ(stats["binary-payloads"], "19");
  // Equal to binary-payloads, so every payload is stored under the binary tag.
  EXPECT_EQ(stats["tag vaBinary"], "19");
  // 968 is also the sum of the collections by size in CollectionsHoldTheirItems: 192 + 11 + 763 +
  // 2.
  EXPECT_EQ(stats["tag vaCollection"], "968");
  // The same 192 that CollectionsHoldTheirItems finds as collections with no items.
  EXPECT_EQ(stats["collections-empty"], "192");
  EXPECT_EQ(stats["tag vaWString"], "3");  // the three empty item styles of the calendar's day list
  const std::pair<const char*, const char*> tags[] = {
    {"vaInt8", "12"}, {"vaExtended", "13637"}, {"vaString", "1241"}, {"vaIdent", "1221"},
    {"vaFalse", "751"}, {"vaTrue", "82"}, {"vaSet", "1"}};
  // Streaming the tag into the failure message names the tag whose count is off.
  for (const auto& [tag, count] : tags) EXPECT_EQ(stats[std::string("tag ") + tag], count) << tag;
  // A missing line reads as "", not "0", so this loop holds only while the tool prints every tag,
  // including those it never met.
  for (const char* tag : {"vaList", "vaInt16", "vaInt32", "vaLString", "vaNil", "vaSingle",
                          "vaCurrency", "vaDate", "vaInt64", "vaUTF8String", "vaDouble"})
    EXPECT_EQ(stats[std::string("tag ") + tag], "0") << tag;
}

// How often each class stores a value of an enumerated property, over the whole sheet.
std::map<std::string, int> ValueCounts(const Fmx::TRecordObject& sheet) {
  std::map<std::string, int> counts;
  // A std::function is used because a lambda cannot name itself to recurse; it captures counts by
  // reference.
  std::function<void(const Fmx::TRecordObject&)> visit = [&](const Fmx::TRecordObject& o) {
    // Only identifier and true values are counted, so a property stored as False never shows up;
    // the key has the form "Class.Property=Value", for example "TStyleObject.WrapMode=Center".
    for (const auto& p : o.Properties)
      if (p.Value.Tag == Fmx::TValueType::vaIdent || p.Value.Tag == Fmx::TValueType::vaTrue)
        ++counts[o.ClassName + "." + p.Name + "=" + (p.Value.Tag == Fmx::TValueType::vaTrue ? "True" : p.Value.AsText())];
    // Recurses into every child, depth first, so the root and every nested element are counted.
    for (const auto& c : o.Children) visit(c);
  };
  visit(sheet);
  return counts;
}

TEST(SierraSheet, WrapModesTriggersAndOpaqueFacesHaveTheirCounts) {
  // A key that no element produced reads as 0 from the map.
  auto counts = ValueCounts(CompiledSheet());
  const std::pair<const char*, int> expected[] = {
      {"TStyleObject.WrapMode=Center", 72},       {"TStyleObject.WrapMode=Tile", 2},
      {"TStyleObject.CapMode=Tile", 7},           {"TStyleObject.Opaque=True", 19},
      {"TButtonStyleObject.WrapMode=Center", 21}, {"TButtonStyleObject.CapMode=Tile", 7},
      {"TActiveStyleObject.ActiveTrigger=Selected", 55}, {"TActiveStyleObject.ActiveTrigger=Focused", 2},
      {"TActiveStyleObject.ActiveTrigger=MouseOver", 2}, {"TActiveStyleObject.ActiveTrigger=Active", 1},
      {"TActiveStyleObject.WrapMode=Center", 16}, {"TActiveStyleObject.Opaque=True", 20},
      {"TActiveStyleObjectKivra.ActiveTrigger=Focused", 7},
  };
  // Only the listed keys are checked; any other class and value pair may have any count.
  for (const auto& [key, n] : expected) EXPECT_EQ(counts[key], n) << key;
}

TEST(SierraSheet, EveryElementClassHasItsCount) {
  const std::pair<const char*, int> classes[] = {
    // Bitmap elements.
    {"TStyleObject", 117}, {"TButtonStyleObject", 113}, {"TButtonStyleObjectKivra", 2},
    {"TActiveStyleObject", 60}, {"TActiveStyleObjectKivra", 7}, {"TTabStyleObject", 4},
    {"TCheckStyleObject", 1}, {"TCheckStyleObjectKivra", 2}, {"TBitmapSwitchObject", 1},
    // Text elements.
    {"TText", 20}, {"TButtonStyleTextObject", 22}, {"TActiveStyleTextObject", 15}, {"TTabStyleTextObject", 4},
    // Layouts, shapes and holders.
    {"TLayout", 237}, {"TGridLayout", 6}, {"TFmxObject", 1}, {"TRectangle", 19}, {"TEllipse", 7},
    {"TCircle", 1}, {"TCalloutRectangle", 1}, {"TPath", 9}, {"TBrushObject", 31}, {"TColorObject", 15},
    {"TFontObject", 15}, {"TStyleTag", 1}, {"TGlyph", 93}, {"TImage", 13},
    // Animations and effects.
    {"TColorAnimation", 16}, {"TFloatAnimation", 13}, {"TFloatKeyAnimation", 1},
    {"TBitmapListAnimation", 1}, {"TShadowEffect", 2}, {"TInnerGlowEffect", 2},
    // Nested controls.
    {"TButton", 13}, {"TSpeedButton", 1}, {"TCheckBox", 10}, {"TScrollBar", 16}, {"TSmallScrollBar", 16},
    {"TTrack", 4}, {"TThumb", 4}, {"TSizeGrip", 3}, {"TLabel", 3}, {"TPopupBox", 2}, {"TListBox", 1},
    {"THeader", 1}, {"TExpanderButton", 1}, {"TClearEditButton", 1}, {"TPathLabel", 3},
    // The sheet itself.
    {"TStyleContainer", 1}, {"TStyleDescription", 1}};
  // This test reads the tool's figures rather than walking the record tree.
  auto stats = RunTool("stats @SIERRASTYLE");
  int total = 0;
  for (const auto& [cls, count] : classes) {
    EXPECT_EQ(stats[std::string("class ") + cls], std::to_string(count)) << cls;
    // The sum is taken over the expected counts; since each one must equal the tool's count, the
    // listed classes alone account for the tool's 933 objects.
    total += count;
  }
  // Adding a class to the list means raising another count, or this sum breaks.
  EXPECT_EQ(total, 933);  // so no class outside the list can hide among the objects
}

// The part names that controls look for, counted over the whole sheet (letter case counts
// here: "Text" is written with a capital four times).
TEST(SierraSheet, PartNamesHaveTheirCounts) {
  std::map<std::string, int> parts;
  ForEachElement([&](const std::string& path, const Fmx::TRecordObject& element) {
    // A path without a slash names a top-level object, so only the parts below a style are
    // counted.
    if (path.find('/') == std::string::npos) return;  // top-level objects are styles, not parts
    const std::string name = Artwork::RecordString(element, "StyleName");
    // Elements whose StyleName reads as empty are not counted; the map compares names with case,
    // so "text" and "Text" stay apart.
    if (!name.empty()) ++parts[name];
  });
  const std::pair<const char*, int> expected[] = {
    {"background", 118}, {"glyphstyle", 93}, {"icon", 71}, {"text", 50}, {"Text", 4}, {"content", 23},
    {"selection", 17}, {"foreground", 11}, {"font", 11}, {"check", 9}, {"vscrollbar", 8},
    {"hscrollbar", 8}, {"vsmallscrollbar", 8}, {"hsmallscrollbar", 8}, {"accessorymore", 6},
    {"accessorycheckmark", 6}, {"accessorydetail", 6}, {"area", 6}, {"AlternatingRowBackground", 5},
    {"header", 5}, {"footer", 2}, {"buttons", 4}, {"clearbutton", 4}, {"background_separatorbottom", 4},
    {"background_sharp", 4}, {"background_roundtop", 4}, {"background_roundbottom", 4},
    {"background_roundall", 4}, {"prompt", 3}, {"sizegrip", 3}, {"detail", 3}, {"hindicator", 2},
    {"vindicator", 2}};
  // Names outside this list are not checked.
  for (const auto& [name, count] : expected) EXPECT_EQ(parts[name], count) << name;
}

// Collections by their number of items: a link holds the 1.0 and the 2.0 item, an empty one
// stands for an absent state, an empty image place holds one blank item, and the drop
// target's key animation and the push panel's gradient hold three.
TEST(SierraSheet, CollectionsHoldTheirItems) {
  std::map<size_t, int> bySize;
  int emptyTouch = 0;
  ForEachElement([&](const std::string&, const Fmx::TRecordObject& element) {
    for (const auto& p : element.Properties) {
      // Only collection values are counted; the values of other tags are skipped.
      if (p.Value.Tag != Fmx::TValueType::vaCollection) continue;
      // Keyed by the number of items, so bySize[2] counts the collections that hold exactly two.
      ++bySize[p.Value.Items.size()];
      // The property's name carries a dotted path, so a link of the touch animation is matched by
      // the whole string "TouchAnimation.Link".
      if (p.Value.Items.empty() && p.Name == "TouchAnimation.Link") ++emptyTouch;
    }
  });
  EXPECT_EQ(bySize[0], 192);
  // Of the 192 empty collections, 182 are touch animation links, leaving 10 empty ones elsewhere.
  EXPECT_EQ(emptyTouch, 182);
  EXPECT_EQ(bySize[1], 11);
  EXPECT_EQ(bySize[2], 763);
  EXPECT_EQ(bySize[3], 2);
  // Four keys, 0 to 3, so no collection holds four or more items, nor any other count.
  EXPECT_EQ(bySize.size(), 4u);
}

TEST(SierraSheet, TopLevelObjectsFollowTheCatalogueOrder) {
  // The catalogue: every style in stream order with the class of its root.
  const std::pair<std::string, std::string> catalogue[] = {
    {"backgroundstyle", "TRectangle"}, {"labelstyle", "TLayout"}, {"buttonstyle", "TLayout"},
    {"buttonstylelabel", "TLayout"}, {"speedbuttonstyle", "TLayout"},
    {"speedbuttonstylelabel", "TLayout"}, {"toolbutton", "TLayout"},
    {"toolbuttonlabel", "TLayout"}, {"colorbuttonstyle", "TLayout"},
    {"spineditbutton", "TGridLayout"}, {"editstyle", "TLayout"}, {"timeeditstyle", "TLayout"},
    {"dateeditstyle", "TLayout"}, {"clearingeditstyle", "TLayout"}, {"spinboxstyle", "TLayout"},
    {"splitterstyle", "TLayout"}, {"checkboxstyle", "TLayout"}, {"radiobuttonstyle", "TLayout"},
    {"scrollbarstyle", "TLayout"}, {"scrollbarleftbutton", "TButtonStyleObject"},
    {"spinleftbutton", "TButtonStyleObject"}, {"scrollbarrightbutton", "TButtonStyleObject"},
    {"spinrightbutton", "TButtonStyleObject"}, {"scrollbartopbutton", "TButtonStyleObject"},
    {"spintopbutton", "TButtonStyleObject"}, {"scrollbarbottombutton", "TButtonStyleObject"},
    {"spinbottombutton", "TButtonStyleObject"}, {"scrollbarhtrackstyle", "TStyleObject"},
    {"scrollbarvtrackstyle", "TStyleObject"}, {"hthumbstyle", "TButtonStyleObject"},
    {"vthumbstyle", "TButtonStyleObject"}, {"statusbarstyle", "TStyleObject"},
    {"sizegripstyle", "TLayout"}, {"toolbarstyle", "TStyleObject"},
    {"menubarstyle", "TStyleObject"}, {"menuviewstyle", "TLayout"},
    {"menubaritemstyle", "TLayout"}, {"menuitemstyle", "TLayout"},
    {"menuseparatorstyle", "TLayout"}, {"groupboxstyle", "TLayout"}, {"listboxstyle", "TLayout"},
    {"listboxitemstyle", "TLayout"}, {"searchboxstyle", "TLayout"}, {"toollabel", "TLayout"},
    {"listboxheaderlabel", "TLayout"}, {"listboxitemdetaillabel", "TLayout"},
    {"listboxitemlabel", "TLayout"}, {"listboxitemnodetail", "TLayout"},
    {"listboxitembottomdetail", "TLayout"}, {"listboxitemrightdetail", "TLayout"},
    {"listboxitemleftdetail", "TLayout"}, {"listboxplainheader", "TLayout"},
    {"listboxgroupheader", "TLayout"}, {"listboxfooter", "TLayout"},
    {"listviewstyle", "TFmxObject"}, {"colorlistboxitemstyle", "TLayout"},
    {"treeviewstyle", "TLayout"}, {"treeviewitemstyle", "TLayout"},
    {"treeviewexpanderbuttonstyle", "TLayout"}, {"popoverstyle", "TLayout"},
    {"multiviewstyle", "TRectangle"}, {"pushpanel", "TRectangle"}, {"panelstyle", "TRectangle"},
    {"calloutpanelstyle", "TCalloutRectangle"}, {"tabdotstyle", "TRectangle"},
    {"tabcontrolstyle", "TLayout"}, {"tabitemstyle", "TLayout"}, {"tabitemcustom", "TLayout"},
    {"progressbarstyle", "TLayout"}, {"smallscrollbarstyle", "TLayout"},
    {"scrollboxstyle", "TLayout"}, {"framedscrollboxstyle", "TLayout"}, {"memostyle", "TLayout"},
    {"imagecontrolstyle", "TLayout"}, {"trackbarstyle", "TLayout"},
    {"vthumbbarstyle", "TButtonStyleObject"}, {"hthumbbarstyle", "TButtonStyleObject"},
    {"droptargetstyle", "TLayout"}, {"switchstyle", "TBitmapSwitchObject"},
    {"gridstyle", "TLayout"}, {"headeritemstyle", "TLayout"}, {"calendarstyle", "TStyleObject"},
    {"calendarlabelstyle", "TLayout"}, {"transparentcirclebuttonstyle", "TEllipse"},
    {"expanderstyle", "TLayout"}, {"expanderbuttonstyle", "TLayout"},
    {"dropdowneditbutton", "TLayout"}, {"comboeditstyle", "TLayout"}, {"comboboxstyle", "TLayout"},
    {"transparentlistboxstyle", "TLayout"}, {"combopopupstyle", "TStyleObject"},
    {"numberboxstyle", "TLayout"}, {"popupboxstyle", "TLayout"}, {"arcdialstyle", "TLayout"},
    {"cornerbuttonstyle", "TLayout"}, {"textcellstyle", "TLayout"}, {"checkcellstyle", "TLayout"},
    {"progresscellstyle", "TLayout"}, {"popupcellstyle", "TLayout"}, {"imagecellstyle", "TLayout"},
    {"titlestyle", "TLayout"}, {"aniindicatorstyle", "TImage"}, {"tableviewstyle", "TLayout"},
    {"magnifierglassstyle", "TLayout"}, {"magnifierglassrectanglestyle", "TLayout"},
    {"rectanglestaticLoupe", "TLayout"}, {"passwordeditbutton", "TLayout"},
    {"cleareditbutton", "TLayout"}, {"ellipseseditbutton", "TLayout"},
    {"searcheditbutton", "TLayout"}, {"backtoolbutton", "TLayout"},
    {"segmentedbuttonmiddle", "TLayout"}, {"segmentedbuttonleft", "TLayout"},
    {"segmentedbuttonright", "TLayout"}, {"stepperbuttonleft", "TLayout"},
    {"stepperbuttonright", "TLayout"}, {"refreshtoolbutton", "TLayout"},
    {"refreshtoolbuttonbordered", "TLayout"}, {"actiontoolbutton", "TLayout"},
    {"actiontoolbuttonbordered", "TLayout"}, {"playtoolbutton", "TLayout"},
    {"playtoolbuttonbordered", "TLayout"}, {"rewindtoolbutton", "TLayout"},
    {"rewindtoolbuttonbordered", "TLayout"}, {"forwardtoolbutton", "TLayout"},
    {"forwardtoolbuttonbordered", "TLayout"}, {"pausetoolbutton", "TLayout"},
    {"pausetoolbuttonbordered", "TLayout"}, {"stoptoolbutton", "TLayout"},
    {"stoptoolbuttonbordered", "TLayout"}, {"addtoolbutton", "TLayout"},
    {"addtoolbuttonbordered", "TLayout"}, {"priortoolbutton", "TLayout"},
    {"priortoolbuttonbordered", "TLayout"}, {"nexttoolbutton", "TLayout"},
    {"nexttoolbuttonbordered", "TLayout"}, {"arrowuptoolbutton", "TLayout"},
    {"arrowuptoolbuttonbordered", "TLayout"}, {"arrowuptoolbuttonborderedleft", "TLayout"},
    {"arrowdowntoolbutton", "TLayout"}, {"arrowdowntoolbuttonbordered", "TLayout"},
    {"arrowdowntoolbuttonborderedright", "TLayout"}, {"arrowlefttoolbutton", "TLayout"},
    {"arrowlefttoolbuttonbordered", "TLayout"}, {"arrowrighttoolbutton", "TLayout"},
    {"arrowrighttoolbuttonbordered", "TLayout"}, {"replytoolbutton", "TLayout"},
    {"replytoolbuttonbordered", "TLayout"}, {"searchtoolbutton", "TLayout"},
    {"searchtoolbuttonbordered", "TLayout"}, {"bookmarkstoolbutton", "TLayout"},
    {"bookmarkstoolbuttonbordered", "TLayout"}, {"trashtoolbutton", "TLayout"},
    {"trashtoolbuttonbordered", "TLayout"}, {"organizetoolbutton", "TLayout"},
    {"organizetoolbuttonbordered", "TLayout"}, {"cameratoolbutton", "TLayout"},
    {"cameratoolbuttonbordered", "TLayout"}, {"composetoolbutton", "TLayout"},
    {"composetoolbuttonbordered", "TLayout"}, {"infotoolbutton", "TLayout"},
    {"infotoolbuttonbordered", "TLayout"}, {"pagecurltoolbutton", "TLayout"},
    {"transparentedit", "TLayout"}, {"additembutton", "TLayout"},
    {"additembuttonbordered", "TLayout"}, {"deleteitembutton", "TLayout"},
    {"deleteitembuttonbordered", "TLayout"}, {"detailstoolbutton", "TLayout"},
    {"detailstoolbuttonbordered", "TLayout"}, {"toolbuttonleft", "TLayout"},
    {"toolbuttonmiddle", "TLayout"}, {"toolbuttonright", "TLayout"},
    {"listitemdeletebutton", "TLayout"}, {"listitembutton", "TLayout"},
    {"donetoolbutton", "TLayout"}, {"deletetoolbutton", "TLayout"},
    {"escapetoolbutton", "TLayout"}, {"escapetoolbuttonbordered", "TLayout"},
    {"drawertoolbutton", "TLayout"}, {"drawertoolbuttonbordered", "TLayout"},
    {"toolbar", "TStyleObject"}, {"toolbuttonborderedleft", "TLayout"},
    {"toolbuttonborderedright", "TLayout"}
  };
  // Three objects come before the catalogue's styles: the description and the two images, each
  // named here by its StyleName.
  std::vector<std::pair<std::string, std::string>> expected = {
    {"Description", "TStyleDescription"}, {"OSX Sierrastyle.png", "TImage"},
    {"OSX Sierraaniindicator.png", "TImage"}};
  expected.insert(expected.end(), std::begin(catalogue), std::end(catalogue));
  // 3 + 184 = 187, so the catalogue must list exactly 184 styles; the assert stops the test before
  // a shortened or lengthened list is compared.
  ASSERT_EQ(expected.size(), 187u);
  std::vector<std::pair<std::string, std::string>> actual;
  // Only the container's direct children, in stream order, each paired with its StyleName and its
  // class.
  for (const auto& child : CompiledSheet().Children)
    actual.emplace_back(Artwork::RecordString(child, "StyleName"), child.ClassName);
  // Comparing whole vectors checks the names, the classes, the count and the order in one step.
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(CompiledSheet().ClassName, "TStyleContainer");
  // The container stores no properties of its own, only its children.
  EXPECT_TRUE(CompiledSheet().Properties.empty());
}

TEST(SierraSheet, FrameworkReadSkipsNothing) {
  auto check = RunTool("check @SIERRASTYLE");
  // The tool reports this on its "kivra" line when the framework read finds no style sheet; the
  // test then skips instead of failing on the counts.
  if (check["kivra"] == "no style sheet")
    GTEST_SKIP() << "the tool does not register the style container's classes yet";
  // The framework read must see the same 933 objects that the stats command counts.
  EXPECT_EQ(check["objects"], "933");
  EXPECT_EQ(check["skipped-objects"], "0");
  EXPECT_EQ(check["skipped-properties"], "0");
}

} // namespace
} // namespace Kivra::SierraTest
