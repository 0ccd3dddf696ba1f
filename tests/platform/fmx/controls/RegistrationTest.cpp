// Every nested control class loads from a style stream by name, with every property the
// sheet stores for it published.

#include "platform/fmx/Layout.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/controls/PathLabel.h"
#include "platform/fmx/controls/SpeedButton.h"
#include "platform/fmx/controls/StdCtrlsUnit.h"
#include "platform/graphics/PathData.h"
#include "platform/rtl/ClassRegistry.h"
#include "stream/StyleContainer.h"
#include "stream/TextForm.h"

#include <gtest/gtest.h>

namespace Fmx {
namespace {

// Every nested control with what the sheet stores on it.
const char* const NestedText = R"(object TStyleContainer
  object TLayout
    StyleName = 'holder'
    object TButton
      StyleName = 'b'
      CanFocus = False
      RepeatClick = True
      Text = 'x'
      StyleLookup = 'cleareditbutton'
      DisableFocusEffect = True
      Size.Width = 24.0
      Size.Height = 24.0
      Size.PlatformDefault = False
    end
    object TSpeedButton
      StyleName = 's'
      StaysPressed = True
      GroupName = 'g'
      IsPressed = True
    end
    object TCheckBox
      IsChecked = True
      CanFocus = False
    end
    object TScrollBar
      Orientation = Vertical
      SmallChange = 0.0
      Min = 1.0
      Max = 50.0
      Value = 3.0
      ViewportSize = 4.0
    end
    object TSmallScrollBar
      Orientation = Horizontal
      Visible = False
    end
    object TTrack
      Orientation = Vertical
      ViewportSize = 2.0
    end
    object TThumb
      CanFocus = False
    end
    object TSizeGrip
    end
    object TLabel
      Text = 'label'
    end
    object TPopupBox
      CanFocus = False
    end
    object TListBox
      Columns = 2
      AlternatingRowBackground = True
      ShowScrollBars = False
      DefaultItemStyles.ItemStyle = 'a'
      DefaultItemStyles.GroupHeaderStyle = 'b'
      DefaultItemStyles.GroupFooterStyle = 'c'
    end
    object THeader
    end
    object TExpanderButton
      CanFocus = False
    end
    object TClearEditButton
    end
    object TPathLabel
      Data.Path = {
        0200000000000000000000000000000001000000000020410000204100000000}
    end
  end
end
)";

// Registers the container, layout and nested control classes inside a registry scope, then loads
// the sheet. The test checks the read counts and a few loaded values.
TEST(NestedControlRegistration, EveryClassAndStoredPropertyLoads) {
  TClassRegistry::TScope registry;
  RegisterClasses({TStyleContainer::StaticClass(), TLayout::StaticClass()});
  RegisterStdCtrlsClasses();
  TReadStats stats;
  // The stats record how many objects were read and how many objects and properties were skipped.
  std::unique_ptr<TComponent> sheet = LoadStyleContainer(ObjectTextToBinary(NestedText), &stats);
  ASSERT_TRUE(sheet);
  // Zero skips mean every stored class and property was found.
  EXPECT_EQ(stats.SkippedObjects, 0);
  EXPECT_EQ(stats.SkippedProperties, 0);
  // The 17 objects are the container, the holder layout and its 15 controls.
  EXPECT_EQ(stats.ObjectsRead, 17);
  // The container's first child is the holder layout.
  auto* holder = static_cast<TFmxObject*>(sheet.get())->Children(0);
  // Children follow stored order: 0 is the TButton and 1 is the TSpeedButton.
  auto* speed = ObjectAs<TSpeedButton>(holder->Children(1));
  ASSERT_TRUE(speed);
  // Both stored booleans must load; GroupName is stored too but is not checked here.
  EXPECT_TRUE(speed->StaysPressed() && speed->IsPressed());
  // Index 14 is the TPathLabel, the holder's last child.
  auto* path = ObjectAs<TPathLabel>(holder->Children(14));
  ASSERT_TRUE(path);
  // The stored Data.Path bytes must load as exactly two path entries.
  EXPECT_EQ(path->Data()->Count(), 2);
  // The default names, and the edit buttons' own.
  EXPECT_EQ(speed->GetDefaultStyleLookupName(), "speedbuttonstyle");
  // Index 13 is the TClearEditButton. Its default lookup name is "cleareditbutton" with no style
  // suffix, unlike the speed button's "speedbuttonstyle".
  EXPECT_EQ(static_cast<TStyledControl*>(holder->Children(13))->GetDefaultStyleLookupName(),
            "cleareditbutton");
}

} // namespace
} // namespace Fmx
