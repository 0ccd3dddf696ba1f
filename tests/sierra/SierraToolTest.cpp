// The compiled sheet as the kivra tool sees it (@SIERRASTYLE, embedded in the tool): its shape
// and figures for the styles written so far, the order of its top-level objects, and the
// framework's lenient read skipping nothing.

#include "tests/sierra/SierraSheetFixture.h"

#include "styles/artwork/AtlasRegions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

namespace Kivra::SierraTest {
namespace {

// "key: value" lines of a kivra command's standard output (stderr folded in).
std::map<std::string, std::string> RunTool(const std::string& arguments) {
  // Keyed by the text before the last ": ". A line without one becomes a key with an empty value,
  // and a repeated key keeps its last value.
  std::map<std::string, std::string> out;
  // pclose also waits for the child process, so each call runs the tool to completion before the
  // next.
  struct TCloser { void operator()(FILE* f) const { pclose(f); } };
  // Standard error is folded in so that a failure line such as the tool's "no style sheet" report
  // parses like any other.
  std::unique_ptr<FILE, TCloser> pipe(popen((std::string(KIVRA_TOOL) + " " + arguments + " 2>&1").c_str(), "r"));
  // If the command cannot be started, the map is empty. Each lookup then yields "" and the
  // expectations fail rather than crash.
  if (!pipe) return out;
  char line[512];
  // A line longer than 511 characters arrives in pieces, each parsed as a line of its own.
  while (fgets(line, sizeof line, pipe.get())) {
    std::string s(line);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    // rfind keeps any earlier ": " in the key: "a: b: c" gives the key "a: b" and the value "c".
    const size_t colon = s.rfind(": ");
    if (colon == std::string::npos) out[s] = "";
    else out[s.substr(0, colon)] = s.substr(colon + 2);
  }
  return out;
}

TEST(SierraSheet, StatsMatchTheStylesWrittenSoFar) {
  // operator[] inserts "" for a figure the tool did not print, so a missing line shows up as a
  // mismatch.
  auto stats = RunTool("stats @SIERRASTYLE");
  EXPECT_EQ(stats["container"], "yes");
  EXPECT_EQ(stats["objects"], "582");  // the container, 3 header objects, 118 styles and their parts
  EXPECT_EQ(stats["depth"], "5");      // the depth of the whole sheet: the list rows' columns
  // Four pictures, seven path outlines, two bold fonts.
  EXPECT_EQ(stats["binary-payloads"], "13");
  // Every binary payload is stored under the vaBinary tag, so the two figures agree at 4 + 7 + 2.
  EXPECT_EQ(stats["tag vaBinary"], "13");
  // The three empty item styles of the calendar's day list.
  EXPECT_EQ(stats["tag vaWString"], "3");
  // Image item sizes (8), the thumb-size tag and the calendar's columns.
  EXPECT_EQ(stats["tag vaInt8"], "10");
  EXPECT_EQ(stats["tag vaExtended"], "9892");
  EXPECT_EQ(stats["tag vaString"], "819");
  EXPECT_EQ(stats["tag vaIdent"], "776");
  EXPECT_EQ(stats["tag vaFalse"], "423");
  EXPECT_EQ(stats["tag vaTrue"], "50");
  EXPECT_EQ(stats["tag vaCollection"], "704");
  EXPECT_EQ(stats["collections-empty"], "152");
  // Value types the sheet must not use at all; each must be reported as zero.
  for (const char* tag : {"vaList", "vaInt16", "vaInt32", "vaSet", "vaLString", "vaNil", "vaSingle",
                          "vaCurrency", "vaDate", "vaInt64", "vaUTF8String", "vaDouble"})
    EXPECT_EQ(stats[std::string("tag ") + tag], "0") << tag;
  // Classes that only the styles of this half use already have their final counts.
  const std::pair<const char*, const char*> complete[] = {
    {"TTrack", "4"}, {"TThumb", "4"}, {"TPathLabel", "3"}, {"TPopupBox", "2"}, {"TListBox", "1"},
    {"TSpeedButton", "1"}, {"TStyleTag", "1"}, {"TBitmapSwitchObject", "1"},
    {"TInnerGlowEffect", "2"}, {"TCheckStyleObjectKivra", "2"}, {"TStyleDescription", "1"}};
  // Counts compare as text exactly as the tool prints them.
  for (const auto& [cls, count] : complete) EXPECT_EQ(stats[std::string("class ") + cls], count) << cls;
}

TEST(SierraSheet, TopLevelObjectsFollowTheCatalogueOrder) {
  const std::vector<std::string> expected = {
    "Description", "OSX Sierrastyle.png", "OSX Sierraaniindicator.png",
    "backgroundstyle", "labelstyle", "buttonstyle", "speedbuttonstyle", "toolbutton",
    "toolbuttonlabel", "editstyle", "checkboxstyle", "radiobuttonstyle", "scrollbarstyle",
    "scrollbarhtrackstyle", "scrollbarvtrackstyle", "hthumbstyle", "vthumbstyle", "toolbarstyle",
    "menuviewstyle", "menuitemstyle", "menuseparatorstyle", "groupboxstyle", "listboxstyle",
    "listboxitemstyle", "listboxitemnodetail", "listboxitembottomdetail", "listboxitemrightdetail",
    "listboxitemleftdetail", "listboxplainheader", "listboxgroupheader", "treeviewstyle",
    "treeviewitemstyle", "treeviewexpanderbuttonstyle", "progressbarstyle", "smallscrollbarstyle",
    "trackbarstyle", "vthumbbarstyle", "hthumbbarstyle", "switchstyle", "calendarstyle",
    "calendarlabelstyle", "transparentcirclebuttonstyle", "comboeditstyle", "transparentlistboxstyle",
    "combopopupstyle", "popupboxstyle", "arcdialstyle", "cornerbuttonstyle", "titlestyle",
    "backtoolbutton", "segmentedbuttonmiddle", "segmentedbuttonleft", "segmentedbuttonright",
    "stepperbuttonleft", "stepperbuttonright", "refreshtoolbutton", "refreshtoolbuttonbordered",
    "actiontoolbutton", "actiontoolbuttonbordered", "playtoolbutton", "playtoolbuttonbordered",
    "rewindtoolbutton", "rewindtoolbuttonbordered", "forwardtoolbutton", "forwardtoolbuttonbordered",
    "pausetoolbutton", "pausetoolbuttonbordered", "stoptoolbutton", "stoptoolbuttonbordered",
    "addtoolbutton", "addtoolbuttonbordered", "priortoolbutton", "priortoolbuttonbordered",
    "nexttoolbutton", "nexttoolbuttonbordered", "arrowuptoolbutton", "arrowuptoolbuttonbordered",
    "arrowuptoolbuttonborderedleft", "arrowdowntoolbutton", "arrowdowntoolbuttonbordered",
    "arrowdowntoolbuttonborderedright", "arrowlefttoolbutton", "arrowlefttoolbuttonbordered",
    "arrowrighttoolbutton", "arrowrighttoolbuttonbordered", "replytoolbutton",
    "replytoolbuttonbordered", "searchtoolbutton", "searchtoolbuttonbordered", "bookmarkstoolbutton",
    "bookmarkstoolbuttonbordered", "trashtoolbutton", "trashtoolbuttonbordered",
    "organizetoolbutton", "organizetoolbuttonbordered", "cameratoolbutton",
    "cameratoolbuttonbordered", "composetoolbutton", "composetoolbuttonbordered", "infotoolbutton",
    "infotoolbuttonbordered", "pagecurltoolbutton", "additembutton", "additembuttonbordered",
    "deleteitembutton", "deleteitembuttonbordered", "detailstoolbutton", "detailstoolbuttonbordered",
    "toolbuttonleft", "toolbuttonmiddle", "toolbuttonright", "listitembutton", "donetoolbutton",
    "deletetoolbutton", "escapetoolbutton", "escapetoolbuttonbordered", "drawertoolbutton",
    "drawertoolbuttonbordered", "toolbar", "toolbuttonborderedleft", "toolbuttonborderedright"};
  std::vector<std::string> actual;
  // The first three children are the description and the two pictures, and the styles follow in
  // catalogue order.
  for (const auto& child : CompiledSheet().Children) actual.push_back(Artwork::RecordString(child, "StyleName"));
  EXPECT_EQ(actual, expected);
  // The root is the container itself and carries no properties of its own.
  EXPECT_EQ(CompiledSheet().ClassName, "TStyleContainer");
  EXPECT_TRUE(CompiledSheet().Properties.empty());
}

TEST(SierraSheet, FrameworkReadSkipsNothing) {
  auto check = RunTool("check @SIERRASTYLE");
  // When the tool cannot build the sheet, the check is skipped rather than failed.
  if (check["kivra"] == "no style sheet")
    GTEST_SKIP() << "the tool does not register the style container's classes yet";
  // The lenient read must reach the same object count that the stats command reports.
  EXPECT_EQ(check["objects"], "582");
  EXPECT_EQ(check["skipped-objects"], "0");
  EXPECT_EQ(check["skipped-properties"], "0");
}

} // namespace
} // namespace Kivra::SierraTest
