// Element properties of the Sierra sheet that decide placement rather than pictures: the
// focus-aware elements with their ring geometry, and the clipping of the bottom tab's face.

#include "tests/styles/sierra/SierraSheetFixture.h"

#include "styles/artwork/AtlasRegions.h"

#include <gtest/gtest.h>

#include <map>

namespace Kivra::SierraTest {
namespace {

using Fmx::TRecordObject;

// A stored number of Element, 0 when the property is not stored (the streams' default).
double Number(const TRecordObject& element, std::string_view name) {
  for (const auto& p : element.Properties)
    if (p.Name == name) return Artwork::RecordNumber(p.Value);
  return 0;
}

const Fmx::TRecordProperty* Property(const TRecordObject& element, std::string_view name) {
  for (const auto& p : element.Properties)
    if (p.Name == name) return &p;
  return nullptr;
}

bool IsFocusAware(const std::string& cls) {
  return cls == "TStyleObjectKivra" || cls == "TActiveStyleObjectKivra" ||
         cls == "TCheckStyleObjectKivra" || cls == "TButtonStyleObjectKivra" ||
         cls == "TMacToolbarObject";
}

// One use of a focus-aware element: its style, class and ring geometry, and Margins.Bottom -1
// where the element reaches one unit below the control.
struct TRing {
  const char* Style;
  const char* Class;
  double Radius, Inflate, FocusMarginBottom, MarginBottom;
};

const TRing Rings[] = {
    {"editstyle", "TActiveStyleObjectKivra", 2, 1, 0, 0},
    {"timeeditstyle", "TActiveStyleObjectKivra", 2, 1, 0, 0},
    {"dateeditstyle", "TActiveStyleObjectKivra", 4, 1, 1, -1},
    {"spinboxstyle", "TActiveStyleObjectKivra", 2, 1, 0, 0},
    {"checkboxstyle", "TCheckStyleObjectKivra", 4, 0, 0, 0},
    {"radiobuttonstyle", "TCheckStyleObjectKivra", -1, 0, 0, 0},
    {"memostyle", "TActiveStyleObjectKivra", 2, 1, 0, 0},
    {"comboeditstyle", "TActiveStyleObjectKivra", 4, 1, 1, -1},
    {"comboboxstyle", "TButtonStyleObjectKivra", 4, 1, 1, -1},
    {"numberboxstyle", "TActiveStyleObjectKivra", 2, 1, 0, 0},
    {"popupboxstyle", "TButtonStyleObjectKivra", 4, 1, 1, -1},
};

TEST(SierraRings, TheFocusAwareElementsAreExactlyTheListedUses) {
  // Every focus-aware element of the sheet, by its top-level style.
  std::multimap<std::string, std::pair<std::string, const TRecordObject*>> found;
  ForEachElement([&](const std::string& path, const TRecordObject& element) {
    if (IsFocusAware(element.ClassName))
      found.emplace(path.substr(0, path.find('/')), std::pair(path, &element));
  });

  for (const TRing& ring : Rings) {
    SCOPED_TRACE(ring.Style);
    ASSERT_EQ(found.count(ring.Style), 1u);
    const auto& [path, element] = found.find(ring.Style)->second;
    EXPECT_EQ(element->ClassName, ring.Class) << path;
    EXPECT_EQ(Artwork::RecordString(*element, "StyleName"), "background") << path;
    EXPECT_EQ(Number(*element, "Radius"), ring.Radius) << path;
    EXPECT_EQ(Number(*element, "Inflate"), ring.Inflate) << path;
    EXPECT_EQ(Number(*element, "FocusMarginBottom"), ring.FocusMarginBottom) << path;
    EXPECT_EQ(Number(*element, "Margins.Bottom"), ring.MarginBottom) << path;
    found.erase(ring.Style);
  }
  for (const auto& [style, use] : found)
    ADD_FAILURE() << "a focus-aware element the list does not name: " << use.first;
}

TEST(SierraTabs, TheBottomTabFaceIsACopyOfTheTopOneTurnedOver) {
  const TRecordObject* top = FindElement("tabitemstyle/top");
  const TRecordObject* bottom = FindElement("tabitemstyle/bottom/TTabStyleObject");
  ASSERT_TRUE(top && bottom);
  const Fmx::TRecordProperty* clip = Property(*bottom, "ClipChildren");
  ASSERT_TRUE(clip) << "the bottom face keeps its glyph and text inside, as the top one does";
  EXPECT_EQ(clip->Value.Tag, Fmx::TValueType::vaTrue);
  // Apart from its name and its turn, the copy stores what the top face stores.
  for (const auto& p : top->Properties) {
    if (p.Name == "StyleName") continue;
    const Fmx::TRecordProperty* same = Property(*bottom, p.Name);
    ASSERT_TRUE(same) << p.Name;
    EXPECT_EQ(same->Value.Tag, p.Value.Tag) << p.Name;
    EXPECT_EQ(same->Value.Raw, p.Value.Raw) << p.Name;
  }
  for (const auto& p : bottom->Properties)
    EXPECT_TRUE(p.Name == "RotationAngle" || Property(*top, p.Name)) << p.Name;
  EXPECT_EQ(Number(*bottom, "RotationAngle"), 180);
}

} // namespace
} // namespace Kivra::SierraTest
