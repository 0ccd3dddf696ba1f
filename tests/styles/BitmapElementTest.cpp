// Bitmap elements on the fixture atlas: nine-slice faces through an element at 1x and 2x, the
// choice of image and link item for the scene scale, what draws nothing, the cap insets taken
// from the normal link, and the state machines of the button, active, tab and check faces,
// driven by real pointer, press and focus events one at a time.

#include "platform/fmx/Layout.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleCopyCache.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/StylePartHooks.h"
#include "platform/fmx/StyledControl.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/ClassRegistry.h"
#include "styles/ActiveStyleObject.h"
#include "styles/ButtonStyleObject.h"
#include "styles/CheckStyleObject.h"
#include "styles/StyleObject.h"
#include "styles/StylesObjectsUnit.h"
#include "tests/support/ElementScene.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace Fmx::Test {
namespace {

// A focusable host whose style copy is made by hand: the element under test is its locked,
// non-hit-testable child, as in a control's copy.
class THost : public TControl {
public:
  explicit THost(TComponent* owner = nullptr) : TControl(owner) { SetCanFocus(true); }
};

template <class T> T* AddElement(TElementScene& scene, TControl& host, TRectF bounds) {
  T* e = scene.Add<T>(host, bounds);
  e->SetLocked(true);
  e->SetSourceLookup("atlas");
  return e;
}

// Writes an element through a stream and reads it back, as a control's copy is made.
template <class T> std::unique_ptr<T> CopyThroughStream(const T& element) {
  std::unique_ptr<TFmxObject> copy = TStyleCopyCache::ReadStyle(TStyleCopyCache::WriteStyle(element));
  return std::unique_ptr<T>(ObjectAs<T>(copy.release()));
}

class BitmapElements : public testing::Test {
protected:
  void SetUp() override { RegisterStyleElementClasses(); }
  TClassRegistry::TScope FRegistry;
};

TEST_F(BitmapElements, NineSliceFaceKeepsItsCornersAtNaturalSizeAtOneAndTwo) {
  for (float scale : {1.0f, 2.0f}) {
    TElementScene scene(60, 40, scale);
    auto* host = scene.Add<THost>({0, 0, 60, 40});
    AddFace(*AddElement<TStyleObject>(scene, *host, {10, 10, 50, 30})->SourceLink());
    scene.PaintAll();
    SCOPED_TRACE(scale);
    // Corners 4 x 4 units at every corner, edges stretched between them, the centre over the rest.
    EXPECT_EQ(scene.At(10, 10), Red);
    EXPECT_EQ(scene.At(13.7f, 13.7f), Red);
    EXPECT_EQ(scene.At(49.7f, 29.7f), Red);
    EXPECT_EQ(scene.At(46, 26), Red);
    EXPECT_EQ(scene.At(14.2f, 11), Green);
    EXPECT_EQ(scene.At(45.7f, 11), Green);
    EXPECT_EQ(scene.At(11, 20), Green);
    EXPECT_EQ(scene.At(30, 20), Blue);
    EXPECT_EQ(scene.At(9.7f, 20), White);
    EXPECT_EQ(scene.At(50.2f, 20), White);
  }
}

TEST_F(BitmapElements, TheImageItemFlipsBetweenScale1_2And1_25) {
  struct TCase {
    float Scale;
    TAlphaColor Expected;
  };
  for (TCase c : {TCase{1.0f, Orange}, {1.2f, Orange}, {1.25f, Purple}, {1.5f, Purple}, {2.0f, Purple}}) {
    TElementScene scene(20, 20, c.Scale);
    auto* host = scene.Add<THost>({0, 0, 20, 20});
    auto* e = AddElement<TStyleObject>(scene, *host, {0, 0, 20, 20});
    AddRegion(*e->SourceLink(), 48, 0, 4, 4);
    scene.PaintAll();
    EXPECT_EQ(scene.At(10, 10), c.Expected) << c.Scale;
    // The natural size is the same in units whichever item is drawn.
    EXPECT_EQ(e->NaturalSize(c.Scale), TSizeF(4, 4)) << c.Scale;
  }
}

TEST_F(BitmapElements, TheLinkItemIsTheNearestWithItemsBelowCountingSlightlyFarther) {
  struct TCase {
    std::vector<float> Items;
    float BitmapScale;
    int Expected; // index of the item chosen
  };
  const TCase cases[] = {
      {{1, 2}, 1, 0},    {{1, 2}, 2, 1},  {{2, 1}, 2, 0},  {{1, 1.5f, 2}, 1.5f, 1},
      {{1, 3}, 2, 1},    // equal distances: the item below counts 0.0001 more
      {{2, 2}, 2, 0},    // a tie: the earlier item
      {{1}, 2, 0},
  };
  for (const TCase& c : cases) {
    TBitmapLinks link;
    for (float s : c.Items) link.AddLink(s, {0, 0, 1, 1});
    EXPECT_EQ(link.LinkForScale(c.BitmapScale), link.Links(c.Expected)) << c.BitmapScale;
  }
  EXPECT_EQ(TBitmapLinks().LinkForScale(1), nullptr);
}

TEST_F(BitmapElements, NothingIsDrawnWithoutALinkImageOrRegion) {
  struct TCase {
    const char* What;
    void (*Setup)(TStyleObject&);
  };
  const TCase cases[] = {
      {"an empty link", [](TStyleObject&) {}},
      {"an empty source rectangle", [](TStyleObject& e) { e.SourceLink()->AddLink(1, {}); }},
      {"an unknown image", [](TStyleObject& e) { AddFace(*e.SourceLink()), e.SetSourceLookup("missing"); }},
      {"an element without area", [](TStyleObject& e) { AddFace(*e.SourceLink()), e.SetWidth(0); }},
  };
  for (const TCase& c : cases) {
    TElementScene scene(30, 30);
    auto* host = scene.Add<THost>({0, 0, 30, 30});
    c.Setup(*AddElement<TStyleObject>(scene, *host, {5, 5, 25, 25}));
    scene.PaintAll();
    EXPECT_EQ(scene.At(6, 6), White) << c.What;
    EXPECT_EQ(scene.At(15, 15), White) << c.What;
  }
}

TEST_F(BitmapElements, LinksWithoutCapInsetsTakeTheNormalLinksAfterLoading) {
  TButtonStyleObject button;
  AddFace(*button.NormalLink());
  AddRegion(*button.HotLink(), 0, 0, 12, 12);       // no insets: takes 4 (8 at 2.0)
  AddRegion(*button.PressedLink(), 0, 0, 12, 12, 2); // its own insets stay
  button.FocusedLink()->AddLink(1, {0, 0, 12, 12});  // one item against two: left alone
  auto copy = CopyThroughStream(button);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->HotLink()->Links(0)->CapInsets()->Rect(), TRectF(4, 4, 4, 4));
  EXPECT_EQ(copy->HotLink()->Links(1)->CapInsets()->Rect(), TRectF(8, 8, 8, 8));
  EXPECT_EQ(copy->PressedLink()->Links(0)->CapInsets()->Rect(), TRectF(2, 2, 2, 2));
  EXPECT_TRUE(copy->FocusedLink()->Links(0)->CapInsets()->IsEmpty());
}

// The button face, one event at a time: a real pointer and focus on a focusable host.
TEST_F(BitmapElements, ButtonFaceFollowsEveryTransitionOfItsStateTable) {
  TElementScene scene(40, 40);
  auto* host = scene.Add<THost>({0, 0, 20, 20});
  auto* face = AddElement<TButtonStyleObject>(scene, *host, {0, 0, 20, 20});
  AddState(*face->NormalLink(), 0);
  AddState(*face->HotLink(), 1);
  AddState(*face->PressedLink(), 2);
  AddState(*face->FocusedLink(), 3);
  host->SetCanFocus(false); // the pointer alone first; focus comes by hand below
  TRootHost& h = scene.Host();
  const TPointF on{10, 10}, off{30, 30};
  using E = std::function<void()>;
  struct TStep {
    const char* Event;
    E Do;
    TButtonState Expected;
  };
  const TStep steps[] = {
      {"pointer enters", [&] { h.MouseMove({}, on); }, TButtonState::Hot},
      {"press", [&] { h.MouseDown(Native::TMouseButton::Left, {}, on); }, TButtonState::Pressed},
      {"pointer leaves while pressed: none holds", [&] { h.MouseMove({}, off); }, TButtonState::Pressed},
      {"pointer comes back", [&] { h.MouseMove({}, on); }, TButtonState::Pressed},
      {"release over it", [&] { h.MouseUp(Native::TMouseButton::Left, {}, on); }, TButtonState::Hot},
      {"pointer leaves", [&] { h.MouseMove({}, off); }, TButtonState::Normal},
      {"focus", [&] { host->SetCanFocus(true), h.SetFocused(host); }, TButtonState::Focused},
      {"pointer enters a focused button", [&] { h.MouseMove({}, on); }, TButtonState::Hot},
      {"press", [&] { h.MouseDown(Native::TMouseButton::Left, {}, on); }, TButtonState::Pressed},
      {"release off it", [&] { h.MouseMove({}, off), h.MouseUp(Native::TMouseButton::Left, {}, off); },
       TButtonState::Focused},
      {"focus leaves", [&] { h.SetFocused(nullptr); }, TButtonState::Normal},
      {"a trigger the face does not follow", [&] { host->SetIsSelected(true); }, TButtonState::Normal},
  };
  const TAlphaColor colorOf[] = {StateColors[0], StateColors[1], StateColors[2], StateColors[3]};
  for (const TStep& s : steps) {
    s.Do();
    EXPECT_EQ(face->State(), s.Expected) << s.Event;
    scene.PaintAll();
    EXPECT_EQ(scene.At(10, 10), colorOf[int(s.Expected)]) << s.Event;
  }
}

TEST_F(BitmapElements, ActiveFaceFollowsOnlyItsTriggerFlag) {
  TElementScene scene(20, 20);
  auto* host = scene.Add<THost>({0, 0, 20, 20});
  auto* face = AddElement<TActiveStyleObject>(scene, *host, {0, 0, 20, 20});
  face->SetActiveTrigger(TStyleTrigger::Selected);
  AddState(*face->SourceLink(), 0);
  AddState(*face->ActiveLink(), 1);
  host->SetIsSelected(true);
  EXPECT_TRUE(face->Active());
  scene.Host().MouseMove({}, {5, 5}); // another flag: no change
  EXPECT_TRUE(face->Active());
  scene.PaintAll();
  EXPECT_EQ(scene.At(10, 10), StateColors[1]);
  host->SetIsSelected(false);
  scene.PaintAll();
  EXPECT_EQ(scene.At(10, 10), StateColors[0]);
}

// Check faces: six links by checked (active), hot and focused.
TEST_F(BitmapElements, CheckFaceChoosesAmongSixLinksByCheckedHotAndFocused) {
  TCheckStyleObject pattern;
  pattern.SetSourceLookup("atlas");
  AddState(*pattern.SourceLink(), 0);
  AddState(*pattern.HotLink(), 1);
  AddState(*pattern.FocusedLink(), 2);
  AddState(*pattern.ActiveLink(), 3);
  AddState(*pattern.ActiveHotLink(), 4);
  AddState(*pattern.ActiveFocusedLink(), 5);
  struct TCase {
    bool Checked, Hot, Focused;
    int Expected;
  };
  const TCase cases[] = {
      {false, false, false, 0}, {false, true, false, 1}, {false, false, true, 2}, {false, true, true, 1},
      {true, false, false, 3},  {true, true, false, 4},  {true, false, true, 5},  {true, true, true, 4},
  };
  for (const TCase& c : cases) {
    TElementScene scene(40, 40);
    auto* host = scene.Add<THost>({0, 0, 20, 20});
    auto* face = static_cast<TCheckStyleObject*>(host->AddObject(CopyThroughStream(pattern)));
    face->SetBounds(0, 0, 20, 20);
    face->SetLocked(true);
    host->SetIsChecked(c.Checked);
    if (c.Hot) scene.Host().MouseMove({}, {5, 5});
    if (c.Focused) scene.Host().SetFocused(host);
    scene.PaintAll();
    EXPECT_EQ(scene.At(10, 10), StateColors[c.Expected]) << c.Checked << c.Hot << c.Focused;
    // And back: every flag cleared gives the unchecked normal face.
    host->SetIsChecked(false);
    scene.Host().MouseMove({}, {30, 30});
    scene.Host().SetFocused(nullptr);
    EXPECT_EQ(face->CurrentLink(), face->SourceLink());
  }
}

TEST_F(BitmapElements, EmptyCheckLinksAreFilledInAfterLoading) {
  TCheckStyleObject pattern;
  AddState(*pattern.SourceLink(), 0);
  AddState(*pattern.ActiveLink(), 3);
  auto face = CopyThroughStream(pattern);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->ActiveTrigger(), TStyleTrigger::Checked);
  for (TBitmapLinks* link : {face->ActiveHotLink(), face->ActiveFocusedLink()})
    EXPECT_EQ(link->Links(0)->SourceRect()->Rect(), TRectF(28, 0, 32, 4));
  EXPECT_EQ(face->FocusedLink()->Links(0)->SourceRect()->Rect(), TRectF(16, 0, 20, 4));
  EXPECT_TRUE(face->HotLink()->IsEmpty()); // no fill-in for the hot link
}

// Through a real styled control whose style copy comes from the active sheet.
class TStaysPressedButton : public TStyledControl {
  FMX_CLASS(TStaysPressedButton, TStyledControl)
public:
  explicit TStaysPressedButton(TComponent* owner = nullptr) : TStyledControl(owner) {}

protected:
  void ApplyStyle() override {
    if (IsPressed()) StartStylePressed(*ResourceLink());
  }
};
FMX_IMPLEMENT_CLASS(TStaysPressedButton)

TEST_F(BitmapElements, AStaysPressedButtonStartsPressedAndKeepsItUntilReleased) {
  RegisterFmxClasses({TStyleContainer::StaticClass()});
  auto sheet = std::make_unique<TStyleContainer>();
  sheet->AddObject(MakeAtlas());
  auto* style = static_cast<TLayout*>(sheet->AddObject(std::make_unique<TLayout>()));
  style->SetStyleName("staysPressedButtonStyle");
  auto* face = static_cast<TButtonStyleObject*>(style->AddObject(std::make_unique<TButtonStyleObject>()));
  face->SetStyleName("background");
  face->SetAlign(TAlignLayout::Contents);
  face->SetSourceLookup("atlas");
  for (int i = 0; i < 4; ++i)
    AddState(*std::array{face->NormalLink(), face->HotLink(), face->PressedLink(), face->FocusedLink()}[i], i);
  TStyleManager::SetStyle(std::move(sheet));

  {
    TElementScene scene(40, 40);
    auto* button = scene.Add<TStaysPressedButton>({0, 0, 20, 20});
    button->SetIsPressed(true);
    button->ApplyStyleLookup();
    auto* copy = ObjectAs<TButtonStyleObject>(button->FindStyleResource("background"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->State(), TButtonState::Pressed);
    scene.PaintAll();
    EXPECT_EQ(scene.At(10, 10), StateColors[2]); // the atlas found through the active sheet
    scene.Host().MouseMove({}, {10, 10});
    scene.Host().MouseMove({}, {30, 30});
    EXPECT_EQ(copy->State(), TButtonState::Pressed);
    button->SetIsPressed(false);
    EXPECT_EQ(copy->State(), TButtonState::Normal);
  }
  TStyleManager::SetStyle(nullptr);
  TStyleManager::UnInitialize();
}

} // namespace
} // namespace Fmx::Test
