// Every range control class loads strictly from a stored window definition with the
// properties the demo window stores, and each published default is what a new control holds.

#include "platform/fmx/controls/ArcDial.h"
#include "platform/fmx/controls/CornerButton.h"
#include "platform/fmx/controls/GroupBox.h"
#include "platform/fmx/controls/ProgressBar.h"
#include "platform/fmx/controls/RadioButton.h"
#include "platform/fmx/controls/Switch.h"
#include "platform/fmx/controls/TrackBar.h"
#include "stream/ObjectReader.h"
#include "stream/TextForm.h"
#include "tests/platform/fmx/controls/RangeScene.h"

namespace Fmx::Test {
namespace {

// The demo window's range controls as it stores them, with the rest of each class's
// properties set away from their defaults.
const char* const Definition = R"(object Holder: TLayout
  object TrackBar1: TTrackBar
    CanParentFocus = True
    Orientation = Horizontal
    Position.X = 486.0
    Position.Y = 112.0
    Size.Width = 115.0
    Size.Height = 19.0
    Size.PlatformDefault = False
    TabOrder = 2
    Value = 50.0
  end
  object TrackBar2: TTrackBar
    CanParentFocus = True
    Orientation = Vertical
    Min = 10.0
    Max = 60.0
    Frequency = 5.0
    SmallChange = 2.0
    CanFocus = False
    Size.Width = 19.0
    Size.Height = 133.0
    Size.PlatformDefault = False
    Value = 50.0
  end
  object ProgressBar3: TProgressBar
    Orientation = Vertical
    Min = 5.0
    Max = 55.0
    Size.Width = 8.0
    Size.Height = 121.0
    Size.PlatformDefault = False
    Value = 50.0
  end
  object Switch6: TSwitch
    IsChecked = True
    CanFocus = False
    TabOrder = 0
  end
  object ArcDial1: TArcDial
    Value = 30.0
    CanFocus = False
    TabOrder = 26
  end
  object GroupBox1: TGroupBox
    Text = 'GroupBox1'
    TabOrder = 28
    object RadioButton1: TRadioButton
      IsChecked = True
      TabOrder = 1
      Text = 'RadioButton1'
    end
    object RadioButton2: TRadioButton
      GroupName = 'g'
      CanFocus = False
      TabOrder = 0
      Text = 'RadioButton2'
    end
  end
  object CornerButton1: TCornerButton
    Sides = [Top, Left, Bottom, Right]
    XRadius = 7.0
    YRadius = 7.0
    Corners = [TopLeft, BottomRight]
    CornerType = Bevel
    RepeatClick = True
    CanFocus = False
    Text = 'CornerButton1'
  end
end
)";

// The loader reads binary, so the text definition is converted first and then read in strict mode.
// The holder's children come back in stored order: indices 0 to 6 are TrackBar1 through
// CornerButton1. The radio buttons are the group box's own children, not the holder's.
TEST_F(RangeControls, EveryClassLoadsStrictlyWithWhatTheWindowStores) {
  const std::vector<uint8_t> data = ObjectTextToBinary(Definition);
  TObjectReader reader(data, TReadMode::Strict);
  std::unique_ptr<TComponent> root = reader.ReadComponent();
  ASSERT_TRUE(root);
  auto* holder = ObjectAs<TFmxObject>(root.get());
  auto child = [&](int i) { return holder->Children(i); };
  auto* h = ObjectAs<TTrackBar>(child(0));
  auto* v = ObjectAs<TTrackBar>(child(1));
  auto* progress = ObjectAs<TProgressBar>(child(2));
  auto* sw = ObjectAs<TSwitch>(child(3));
  auto* dial = ObjectAs<TArcDial>(child(4));
  auto* box = ObjectAs<TGroupBox>(child(5));
  auto* corner = ObjectAs<TCornerButton>(child(6));
  // Stops the test before any later line could dereference a null from a failed cast or a missing
  // child.
  ASSERT_TRUE(h && v && progress && sw && dial && box && corner);
  // TrackBar1 stores CanParentFocus but no CanFocus, so CanFocus must still hold the true value it
  // has on construction.
  EXPECT_TRUE(h->CanParentFocus() && h->CanFocus());
  EXPECT_EQ(h->Value(), 50);
  EXPECT_EQ(v->Orientation(), TOrientation::Vertical);
  EXPECT_EQ(v->Value(), 50) << "stored before Min and Max would not clip it either";
  EXPECT_EQ(v->Min(), 10);
  EXPECT_EQ(v->Frequency(), 5);
  EXPECT_EQ(v->SmallChange(), 2);
  // TrackBar2 stores CanFocus = False, which must override the value it has on construction.
  EXPECT_FALSE(v->CanFocus());
  EXPECT_EQ(progress->Orientation(), TOrientation::Vertical);
  EXPECT_EQ(progress->Value(), 50);
  EXPECT_EQ(progress->Min(), 5);
  EXPECT_TRUE(sw->IsChecked());
  EXPECT_FALSE(sw->CanFocus());
  EXPECT_EQ(dial->Value(), 30);
  EXPECT_EQ(box->Text(), "GroupBox1");
  auto* radio1 = ObjectAs<TRadioButton>(box->Children(0));
  auto* radio2 = ObjectAs<TRadioButton>(box->Children(1));
  ASSERT_TRUE(radio1 && radio2);
  // RadioButton1 stores IsChecked = True with no GroupName, and the checked state must survive
  // loading.
  EXPECT_TRUE(radio1->IsChecked());
  EXPECT_EQ(radio2->GroupName(), "g");
  EXPECT_EQ(radio2->Text(), "RadioButton2");
  EXPECT_EQ(corner->XRadius(), 7);
  // The stored set [TopLeft, BottomRight] must load as exactly those two corners.
  EXPECT_EQ(corner->Corners(), (TCorners{TCorner::TopLeft, TCorner::BottomRight}));
  EXPECT_EQ(corner->CornerType(), TCornerType::Bevel);
  // The definition stores all four sides, so Sides must equal AllSides.
  EXPECT_EQ(corner->Sides(), AllSides);
  EXPECT_TRUE(corner->RepeatClick());
  EXPECT_EQ(corner->Text(), "CornerButton1");
}

// Creates each of the seven classes with no owner. Every property that declares a default is
// compared with the value the fresh instance holds, and properties without a default are skipped.
TEST_F(RangeControls, PublishedDefaultsAreWhatANewControlHolds) {
  for (TClassRef cls : {TTrackBar::StaticClass(), TProgressBar::StaticClass(), TSwitch::StaticClass(),
                        TArcDial::StaticClass(), TRadioButton::StaticClass(), TGroupBox::StaticClass(),
                        TCornerButton::StaticClass()}) {
    // A null instance ends the whole test, and the message names the class that failed.
    std::unique_ptr<TObject> control = cls->CreateInstance(nullptr);
    ASSERT_TRUE(control) << cls->Name();
    for (const TPropInfo* listed : cls->Properties()) {
      // Looks the property up again by name, so the value compared is the one the name lookup
      // resolves to.
      const TPropInfo* p = cls->FindProperty(listed->Name);
      if (!p->Default) continue;
      // The class and property names go into the failure message, so a mismatch names which
      // default differs.
      EXPECT_EQ(p->Get(*control), *p->Default) << cls->Name() << "." << p->Name;
    }
  }
}

} // namespace
} // namespace Fmx::Test
