// Text elements: state colours by button state, by one flag and by selected-then-hot; colours
// never stored taking the font colour at load; a control's own font colour winning over every
// state; the painter's Active and Text; what the text looks like on the canvas.

#include "platform/fmx/StyleCopyCache.h"
#include "platform/rtl/ClassRegistry.h"
#include "styles/ActiveStyleTextObject.h"
#include "styles/ButtonStyleTextObject.h"
#include "styles/StylesObjectsUnit.h"
#include "styles/TabStyleTextObject.h"
#include "tests/support/ElementScene.h"

#include <gtest/gtest.h>

namespace Fmx::Test {
namespace {

// Each colour is opaque and different from the others, so a state can be told apart both by
// CurrentColor and by finding that exact colour among the painted device pixels.
constexpr TAlphaColor Own = 0xFF111111, NormalC = 0xFF0000C0, HotC = 0xFF00C000, PressedC = 0xFFC00000,
                      FocusedC = 0xFFC0C000;

// Made focusable in its constructor, so the mouse press in the button test and SetFocused in the
// active-text test can give it focus.
class THost : public TControl {
public:
  explicit THost(TComponent* owner = nullptr) : TControl(owner) { SetCanFocus(true); }
};

// Elements are placed as the stream-read copy of a pattern, so a property set on the pattern
// reaches a test only if it survives the write and read, and colours never stored are filled in at
// load.
template <class T> std::unique_ptr<T> CopyThroughStream(const T& element) {
  std::unique_ptr<TFmxObject> copy = TStyleCopyCache::ReadStyle(TStyleCopyCache::WriteStyle(element));
  return std::unique_ptr<T>(ObjectAs<T>(copy.release()));
}

// Whether any device pixel of the scene has exactly Color (the inside of a large glyph does).
bool Shows(const TElementScene& scene, int w, int h, TAlphaColor color) {
  // Scans the w x h block from the origin and returns at the first exact match.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (scene.Device(x, y) == color) return true;
  return false;
}

// Members are built in declaration order: the registry scope first, then the 80 x 40 scene, then
// the host added to it, which needs the scene to exist already.
class TextElements : public testing::Test {
protected:
  void SetUp() override { RegisterStyleElementClasses(); }
  // Sizes the placed copy to the host's 60 x 30, so painted pixels fall in the area that Shows
  // scans.
  template <class T> T* Place(const T& pattern) {
    auto* e = static_cast<T*>(FHost->AddObject(CopyThroughStream(pattern)));
    e->SetBounds(0, 0, 60, 30);
    e->SetLocked(true);
    return e;
  }
  TClassRegistry::TScope FRegistry;
  TElementScene FScene{80, 40};
  THost* FHost = FScene.Add<THost>({0, 0, 60, 30});
};

TEST_F(TextElements, ButtonTextTakesTheColourOfEachButtonState) {
  TButtonStyleTextObject pattern;
  pattern.SetText("MMM");
  pattern.TextSettings()->Font()->SetSize(24);
  pattern.TextSettings()->SetFontColor(Own);
  pattern.SetNormalColor(NormalC);
  pattern.SetHotColor(HotC);
  pattern.SetPressedColor(PressedC);
  pattern.SetFocusedColor(FocusedC);
  auto* text = Place(pattern);
  TRootHost& h = FScene.Host();
  struct TStep {
    const char* Event;
    std::function<void()> Do;
    TAlphaColor Expected;
  };
  // Each step runs its action and then expects a colour. Leaving while still pressed keeps the
  // pressed colour. Releasing off the control gives the focused colour, because the press focused
  // the host.
  const TStep steps[] = {
      {"start", [] {}, NormalC},
      {"hover", [&] { h.MouseMove({}, {10, 10}); }, HotC},
      {"press", [&] { h.MouseDown(Native::TMouseButton::Left, {}, {10, 10}); }, PressedC},
      {"leave pressed", [&] { h.MouseMove({}, {70, 35}); }, PressedC},
      {"release off it (focused by the press)", [&] { h.MouseUp(Native::TMouseButton::Left, {}, {70, 35}); }, FocusedC},
  };
  // Checks the element's own report and the painted result, so a colour that is reported but never
  // drawn also fails.
  for (const TStep& s : steps) {
    s.Do();
    EXPECT_EQ(text->CurrentColor(), s.Expected) << s.Event;
    FScene.PaintAll();
    EXPECT_TRUE(Shows(FScene, 60, 30, s.Expected)) << s.Event;
  }
  // A control that keeps its own font colour keeps it in every state, and can hand it back.
  text->SetControlFontColor(0xFF123456);
  h.MouseMove({}, {10, 10});
  EXPECT_EQ(text->CurrentColor(), 0xFF123456u);
  FScene.PaintAll();
  EXPECT_TRUE(Shows(FScene, 60, 30, 0xFF123456));
  // Handing the colour back falls back to the state colour, which is hot because the mouse last
  // moved to 10,10.
  text->SetControlFontColor(std::nullopt);
  EXPECT_EQ(text->CurrentColor(), HotC);
}

// Only the pressed colour is stored, so normal and hot are filled from the font colour Own when
// the copy loads. The tab element does the same for its hot colour.
TEST_F(TextElements, StateColoursNeverSetTakeTheFontColourAtLoad) {
  TButtonStyleTextObject pattern;
  pattern.TextSettings()->SetFontColor(Own);
  pattern.SetPressedColor(PressedC);
  auto* text = Place(pattern);
  EXPECT_EQ(text->NormalColor(), Own);
  EXPECT_EQ(text->HotColor(), Own);
  EXPECT_EQ(text->PressedColor(), PressedC);
  TTabStyleTextObject tab;
  tab.TextSettings()->SetFontColor(Own);
  EXPECT_EQ(Place(tab)->HotColor(), Own);
}

TEST_F(TextElements, ActiveTextFollowsItsFlagOrThePainter) {
  TActiveStyleTextObject pattern;
  pattern.SetActiveTrigger(TStyleTrigger::Focused);
  pattern.TextSettings()->SetFontColor(Own);
  pattern.SetActiveColor(HotC);
  auto* text = Place(pattern);
  // With the Focused trigger, focusing the host makes the text Active. Clearing focus makes it
  // fall back to the font colour.
  FScene.Host().SetFocused(FHost);
  EXPECT_TRUE(text->Active());
  EXPECT_EQ(text->CurrentColor(), HotC);
  FScene.Host().SetFocused(nullptr);
  EXPECT_EQ(text->CurrentColor(), Own);

  // The title-bar painter: Active and Text set by hand, drawn into a rectangle of its canvas.
  TActiveStyleTextObject caption;
  caption.TextSettings()->Font()->SetSize(24);
  caption.TextSettings()->SetFontColor(Own);
  caption.SetActiveColor(PressedC);
  caption.SetText("MMM");
  // Drawn into a standalone 80 x 30 bitmap at scale 1, outside any scene. The search stops at the
  // first pixel that has the expected colour.
  for (bool active : {true, false}) {
    caption.SetActive(active);
    TBitmap target(80, 30);
    TCanvas canvas(target);
    ASSERT_TRUE(canvas.BeginScene());
    caption.DrawToCanvas(canvas, {0, 0, 80, 30}, 1);
    canvas.EndScene();
    bool found = false;
    for (int y = 0; y < 30 && !found; ++y)
      for (int x = 0; x < 80 && !found; ++x) found = target.Pixel(x, y) == (active ? PressedC : Own);
    EXPECT_TRUE(found) << active;
  }
}

TEST_F(TextElements, TabTextIsActiveThenHotThenItsOwnColour) {
  TTabStyleTextObject pattern;
  pattern.TextSettings()->SetFontColor(Own);
  pattern.SetActiveColor(PressedC);
  pattern.SetHotColor(HotC);
  auto* text = Place(pattern);
  // Hover gives hot. Selection then wins over hot. Deselecting returns to hot, and moving off the
  // control returns to Own.
  FScene.Host().MouseMove({}, {10, 10});
  EXPECT_EQ(text->CurrentColor(), HotC);
  FHost->SetIsSelected(true);
  EXPECT_EQ(text->CurrentColor(), PressedC);
  FHost->SetIsSelected(false);
  EXPECT_EQ(text->CurrentColor(), HotC);
  FScene.Host().MouseMove({}, {70, 35});
  EXPECT_EQ(text->CurrentColor(), Own);
}

TEST_F(TextElements, AStyledControlShowsItsTextThroughTheTextPart) {
  TText pattern;
  pattern.SetStyleName("text");
  auto* text = Place(pattern);
  // Text written through the part lands in the element's Text, and the element's text is centred
  // horizontally.
  ITextPart* part = AsTextPart(text);
  ASSERT_NE(part, nullptr);
  part->SetPartText("Hello");
  EXPECT_EQ(text->Text(), "Hello");
  EXPECT_EQ(part->PartText(), "Hello");
  EXPECT_EQ(text->TextSettings()->HorzAlign(), TTextAlign::Center);
}

} // namespace
} // namespace Fmx::Test
