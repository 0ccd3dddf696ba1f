// Styled controls on a fixture sheet of their own: the look-up order and its case rules, the
// copy made through a stream, the part index, part properties by path, trigger delivery into
// the copy with the IsFocused rules, fixed sizes, the copy cache, and hidden controls, which
// take their styles when shown.

#include "platform/fmx/Animation.h"
#include "platform/fmx/Layout.h"
#include "platform/fmx/StyleBook.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleCopyCache.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/StyleResourcePool.h"
#include "platform/fmx/StyledControl.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/ClassRegistry.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

namespace Fmx::Test {

// A style element: not hit-testable, with a stored colour and a state that only triggers
// change (as a bitmap element's current link). Radius has a declared default (0) that differs
// from its constructor value (2), so a stored 0 does not survive a copy through a stream.
class TTestElement : public TControl {
  FMX_CLASS(TTestElement, TControl)
public:
  // Style elements must not take hits themselves, so hit testing is switched off from
  // construction.
  explicit TTestElement(TComponent* owner = nullptr) : TControl(owner) { SetHitTest(false); }
  int32_t Color() const { return FColor; }
  void SetColor(int32_t v) { FColor = v; }
  float Radius() const { return FRadius; }
  void SetRadius(float v) { FRadius = v; }
  // This holds the trigger names delivered to this element, in order.
  std::vector<std::string> Triggers;
  // This keeps the instance's IsMouseOver value as it was at the last trigger. The cache test uses
  // it to tell a used copy from a fresh one.
  bool Hot = false;
  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override {
    // The base call comes first so that animations under this element still run. The trigger is
    // recorded after it.
    TControl::StartTriggerAnimation(instance, trigger);
    Triggers.push_back(trigger);
    if (auto* c = ObjectAs<TControl>(instance)) Hot = c->IsMouseOver();
  }

private:
  int32_t FColor = 0;
  float FRadius = 2;
};
// Color's declared default of 0 equals its constructor value, so a stored 7 is written and copied
// as 7.
FMX_IMPLEMENT_CLASS(TTestElement,
  .Property("Color", &TTestElement::Color, &TTestElement::SetColor, 0)
  .Property("Radius", &TTestElement::Radius, &TTestElement::SetRadius, 0.0f))

// Shows the last run of its trigger as a Boolean.
class TTestSwitch : public TAnimation {
  FMX_CLASS(TTestSwitch, TAnimation)
public:
  explicit TTestSwitch(TComponent* owner = nullptr) : TAnimation(owner) {}
  bool On = false;

protected:
  // A forward run sets On to true and an inverse run sets it to false. For example, entering the
  // button sets On and leaving it clears it.
  void ProcessAnimation() override { On = !Inverse(); }
};
FMX_IMPLEMENT_CLASS(TTestSwitch)

class TTestButton : public TStyledControl {
  FMX_CLASS(TTestButton, TStyledControl)
public:
  // The button can take focus, which the IsFocused test depends on.
  explicit TTestButton(TComponent* owner = nullptr) : TStyledControl(owner) { SetCanFocus(true); }
};
FMX_IMPLEMENT_CLASS(TTestButton)

class TTestFancyButton : public TTestButton {
  // The sheet has no "testfancybuttonstyle", so this class is styled through its parent class's
  // name.
  FMX_CLASS(TTestFancyButton, TTestButton)
public:
  explicit TTestFancyButton(TComponent* owner = nullptr) : TTestButton(owner) {}
};
FMX_IMPLEMENT_CLASS(TTestFancyButton)

// Lies sideways: a style's FixedHeight becomes its width.
class TTestVerticalTrack : public TStyledControl {
  FMX_CLASS(TTestVerticalTrack, TStyledControl)
public:
  explicit TTestVerticalTrack(TComponent* owner = nullptr) : TStyledControl(owner) {}

protected:
  // The fixed sizes are passed on with width and height swapped. A 40 by 20 style therefore sizes
  // this control to 20 by 40.
  void ApplyFixedSize(float fixedWidth, float fixedHeight) override { TControl::ApplyFixedSize(fixedHeight, fixedWidth); }
};
FMX_IMPLEMENT_CLASS(TTestVerticalTrack)

namespace {

template <class T> T* AddTo(TFmxObject& parent, const std::string& styleName = {}) {
  // The helper returns the added object as its own type and sets its StyleName. An empty StyleName
  // is the default.
  auto* o = static_cast<T*>(parent.AddObject(std::make_unique<T>()));
  o->SetStyleName(styleName);
  return o;
}

class StyledControl : public testing::Test {
protected:
  void SetUp() override {
    // Only classes that occur in the sheet are registered. These are the classes the stream reader
    // creates when it makes a copy.
    RegisterClasses({TStyleContainer::StaticClass(), TLayout::StaticClass(), TTestElement::StaticClass(),
                     TTestSwitch::StaticClass(), TTestButton::StaticClass()});
    auto sheet = std::make_unique<TStyleContainer>();
    // "TestButtonStyle": a fixed height, a background with a switch animation, a text.
    auto* button = AddTo<TLayout>(*sheet, "TestButtonStyle");
    // This fixed height becomes the control's height whenever the style is applied, e.g. 22 in the
    // copy and look-up tests.
    button->SetFixedHeight(22);
    auto* background = AddTo<TTestElement>(*button, "background");
    background->SetAlign(TAlignLayout::Contents);
    background->SetColor(7);
    // A radius of 0 equals the declared default, so it is not written. The copy keeps its
    // constructor value of 2.
    background->SetRadius(0);
    auto* hover = AddTo<TTestSwitch>(*background);
    // A zero duration lets the switch's state be checked right after the mouse moves.
    hover->SetDuration(0);
    hover->SetTrigger("IsMouseOver=True");
    hover->SetTriggerInverse("IsMouseOver=False");
    AddTo<TTestElement>(*button, "text")->SetRadius(5);
    AddTo<TLayout>(*sheet, "otherstyle")->SetFixedWidth(40);
    sheet->Children(1)->SetStyleName("otherstyle");
    // The stored size of "otherstyle" is 40 by 20.
    static_cast<TLayout*>(sheet->Children(1))->SetFixedHeight(20);
    // "tabitemstyle": the name "text" twice, and a nested control whose parts stay its own.
    auto* tab = AddTo<TLayout>(*sheet, "tabitemstyle");
    AddTo<TTestElement>(*AddTo<TLayout>(*tab, "top"), "text")->SetColor(1);
    AddTo<TTestElement>(*AddTo<TLayout>(*tab, "bottom"), "text")->SetColor(2);
    // The nested control's own parts are kept out of the tab's part index, even by path.
    auto* nested = AddTo<TTestButton>(*tab, "nested");
    AddTo<TTestElement>(*nested, "inner");
    FSheet = sheet.get();
    // From here on, the fixture sheet is the active style for every look-up in these tests.
    TStyleManager::SetStyle(std::move(sheet));
  }
  void TearDown() override {
    TStyleManager::SetStyle(nullptr);
    TStyleManager::UnInitialize();
  }
  // The style is applied at once here, rather than waiting for the next paint.
  template <class T = TTestButton> T* Button(const std::string& lookup = {}) {
    auto* b = FScene.Add<T>({10, 10, 90, 40});
    b->SetStyleLookup(lookup);
    b->ApplyStyleLookup();
    return b;
  }
  static std::string FoundName(const TStyleLookupResult& r) { return r ? r.Found->StyleName() : "(none)"; }

  TClassRegistry::TScope FRegistry;
  TFmxObject* FSheet = nullptr; // owned by the style manager
  TTestScene FScene;
};

TEST_F(StyledControl, DefaultAndParentClassNamesComeFromTheClass) {
  TTestFancyButton b;
  // The default name is the class name without its leading "T", lower-cased, with "style"
  // appended. For example, TTestFancyButton becomes "testfancybuttonstyle", and its parent class
  // gives "testbuttonstyle".
  EXPECT_EQ(b.GetDefaultStyleLookupName(), "testfancybuttonstyle");
  EXPECT_EQ(b.GetParentClassStyleLookupName(), "testbuttonstyle");
  TLayout l;
  EXPECT_EQ(TStyledControl::DefaultStyleLookupName(l.ClassType()), "layoutstyle");
}

TEST_F(StyledControl, LookupTriesStyleLookupThenDefaultThenParentClassIgnoringCase) {
  struct TCase {
    std::string Lookup, Default, Parent, Expected;
  };
  const TCase cases[] = {
      {"OTHERSTYLE", "testbuttonstyle", "", "otherstyle"},
      {"missing", "TESTBUTTONSTYLE", "otherstyle", "TestButtonStyle"},
      {"", "missing", "otherstyle", "otherstyle"},
      {"missing", "missing", "missing", "(none)"},
  };
  // The look-up runs without a control, and Reference returns the sheet element itself rather than
  // a copy. In the second row "missing" fails, then "TESTBUTTONSTYLE" matches "TestButtonStyle"
  // ignoring case.
  for (const TCase& c : cases)
    EXPECT_EQ(FoundName(TStyledControl::LookupStyleObject(nullptr, nullptr, &FScene, c.Lookup, c.Default, c.Parent,
                                                          TStyleClone::Reference)),
              c.Expected)
        << c.Lookup << " " << c.Default << " " << c.Parent;

  // Through a control: the default name is missing, the parent class's is found.
  TTestFancyButton* fancy = Button<TTestFancyButton>();
  EXPECT_NE(fancy->ResourceLink(), nullptr);
  // A height of 22 shows that the parent class's style was the one applied.
  EXPECT_EQ(fancy->Height(), 22);
}

TEST_F(StyledControl, AStyleLookupEqualToTheControlsStyleNameGivesNoStyle) {
  auto* b = FScene.Add<TTestButton>({0, 0, 10, 10});
  // A StyleLookup equal to the control's own StyleName, ignoring case, finds no style at all.
  b->SetStyleName("OtherStyle");
  b->SetStyleLookup("otherstyle");
  b->ApplyStyleLookup();
  EXPECT_EQ(b->ResourceLink(), nullptr);
}

TEST_F(StyledControl, TheStyleBookComesFirstAndThePoolServesStyleLookupOnly) {
  TStyleBook book;
  auto bookSheet = std::make_unique<TStyleContainer>();
  TLayout* own = AddTo<TLayout>(*bookSheet, "otherstyle");
  book.SetStyle(std::move(bookSheet));
  FScene.SetStyleBook(&book);
  // Both the book and the manager's sheet hold "otherstyle". The book's element is returned, so
  // the book is searched first.
  EXPECT_EQ(TStyledControl::LookupStyleObject(nullptr, nullptr, &FScene, "otherstyle", "", "", TStyleClone::Reference).Found,
            own);
  FScene.SetStyleBook(nullptr);

  TLayout pooled;
  pooled.SetStyleName("poolstyle");
  TStyleResourcePool::Add(&pooled);
  // A pooled element is found by the StyleLookup name, ignoring case. It is not found through the
  // default name, and TStylePool::Skip leaves the pool out entirely.
  EXPECT_EQ(TStyledControl::LookupStyleObject(nullptr, nullptr, &FScene, "PoolStyle", "", "", TStyleClone::Reference).Found,
            &pooled);
  EXPECT_FALSE(TStyledControl::LookupStyleObject(nullptr, nullptr, &FScene, "", "poolstyle", "", TStyleClone::Reference));
  EXPECT_FALSE(TStyledControl::LookupStyleObject(nullptr, nullptr, &FScene, "poolstyle", "", "", TStyleClone::Reference,
                                                 TStylePool::Skip));
  // The pooled layout lives on the stack, so it must leave the pool before the test ends.
  TStyleResourcePool::Remove(&pooled);
}

TEST_F(StyledControl, TheCopyComesThroughAStreamAndIsInsertedFirstAndLocked) {
  auto* b = FScene.Add<TTestButton>({10, 10, 90, 40});
  // This child exists before the style is applied. The copy is then inserted ahead of it.
  auto* before = FScene.Add<TLayout>(*b, {0, 0, 5, 5});
  b->ApplyStyleLookup();
  auto* copy = b->ResourceControl();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(b->Children(0), copy);
  EXPECT_EQ(b->Children(1), before);
  EXPECT_EQ(copy->StyleName(), "");
  EXPECT_FALSE(copy->Stored());
  EXPECT_FALSE(copy->HitTest());
  EXPECT_EQ(copy->Align(), TAlignLayout::Contents);
  // The control spans 10 to 90, giving a width of 80. The height comes from the style's fixed
  // height of 22.
  EXPECT_EQ(copy->BoundsRect(), TRectF(0, 0, 80, 22)); // the style's FixedHeight sized the control
  auto* background = ObjectAs<TTestElement>(b->FindStyleResource("background"));
  ASSERT_NE(background, nullptr);
  EXPECT_TRUE(background->Locked());
  EXPECT_EQ(background->Color(), 7);
  EXPECT_EQ(background->Radius(), 2); // a stored 0 equals the declared default: left out
  EXPECT_EQ(ObjectAs<TTestElement>(b->FindStyleResource("text"))->Radius(), 5);
  // The sheet's own element is untouched and separate.
  EXPECT_EQ(FSheet->Children(0)->StyleName(), "TestButtonStyle");
  // The copy's element is a distinct object from the sheet's own background.
  EXPECT_NE(static_cast<TFmxObject*>(background), FSheet->Children(0)->Children(0));
}

TEST_F(StyledControl, FixedSizesApplyAsStoredAndALyingControlSwapsThem) {
  EXPECT_EQ(Button("otherstyle")->Size()->Size(), TSizeF(40, 20));
  auto* track = FScene.Add<TTestVerticalTrack>({0, 0, 5, 100});
  track->SetStyleLookup("otherstyle");
  track->ApplyStyleLookup();
  // The track receives the swapped size, 20 by 40.
  EXPECT_EQ(track->Size()->Size(), TSizeF(20, 40));
}

TEST_F(StyledControl, PartIndexKeysAndTheLastOneWins) {
  auto* tab = Button("tabitemstyle");
  auto color = [&](std::string_view key) {
    auto* e = ObjectAs<TTestElement>(tab->FindStyleResource(key));
    return e ? e->Color() : -1;
  };
  // The bare key "text" gives the part met last, the bottom one with colour 2. Dotted paths name a
  // part through its parents, ignoring case.
  EXPECT_EQ(color("text"), 2); // the bottom tab's, met last
  EXPECT_EQ(color("TOP.TEXT"), 1);
  EXPECT_EQ(color("bottom.text"), 2);
  EXPECT_NE(tab->FindStyleResource("nested"), nullptr);
  EXPECT_EQ(tab->FindStyleResource("inner"), nullptr); // inside the nested control
  EXPECT_EQ(tab->FindStyleResource("nested.inner"), nullptr);
  EXPECT_EQ(tab->FindStyleResource("missing"), nullptr);
}

TEST_F(StyledControl, PartPropertiesByPath) {
  auto* tab = Button("tabitemstyle");
  // The path names part "top.text" and property Visible. The bare "text" is the bottom part, so it
  // stays visible.
  EXPECT_TRUE(tab->SetStylesData("top.text.Visible", TValue::Ordinal(0)));
  EXPECT_FALSE(ObjectAs<TControl>(tab->FindStyleResource("top.text"))->Visible());
  EXPECT_TRUE(ObjectAs<TControl>(tab->FindStyleResource("text"))->Visible());
  // A path may go on into a nested property, such as Margins.Left.
  EXPECT_TRUE(tab->SetStylesData("text.Margins.Left", TValue::Float(3)));
  EXPECT_EQ(ObjectAs<TControl>(tab->FindStyleResource("text"))->Margins()->Left(), 3);
  EXPECT_EQ(tab->StylesData("bottom.text.Color"), TValue::Ordinal(2));
  // A missing part or property makes setting return false, and reading give an empty value.
  EXPECT_FALSE(tab->SetStylesData("missing.Visible", TValue::Ordinal(0)));
  EXPECT_FALSE(tab->SetStylesData("text.NoSuchProperty", TValue::Ordinal(0)));
  EXPECT_TRUE(tab->StylesData("text.NoSuchProperty").IsEmpty());
}

TEST_F(StyledControl, TriggersReachTheCopysElementsAndAnimations) {
  auto* b = Button();
  auto* background = ObjectAs<TTestElement>(b->FindStyleResource("background"));
  auto* text = ObjectAs<TTestElement>(b->FindStyleResource("text"));
  auto* hover = ObjectAs<TTestSwitch>(background->Children(0));
  ASSERT_NE(hover, nullptr);
  // The point (20, 20) lies inside the button's 10..90 by 10..40 area, so IsMouseOver is raised.
  // The point (150, 140) lies outside, so the inverse trigger runs.
  FScene.Host().MouseMove(0, {20, 20});
  EXPECT_TRUE(hover->On);
  EXPECT_EQ(text->Triggers, std::vector<std::string>{"IsMouseOver"});
  FScene.Host().MouseMove(0, {150, 140});
  EXPECT_FALSE(hover->On);
  b->SetIsChecked(true);
  // Background holds two IsMouseOver entries, one for entering and one for leaving, then
  // IsChecked.
  EXPECT_EQ(background->Triggers, (std::vector<std::string>{"IsMouseOver", "IsMouseOver", "IsChecked"}));
}

TEST_F(StyledControl, IsFocusedIsRaisedWhenAStyleIsAppliedToAFocusedControl) {
  for (bool disabled : {false, true}) {
    auto* b = FScene.Add<TTestButton>({10, 10, 90, 40});
    b->SetDisableFocusEffect(disabled);
    // Focus is given before the style exists. Applying the style then raises IsFocused on the
    // copy, unless the focus effect is disabled.
    FScene.Host().SetFocused(b);
    b->ApplyStyleLookup();
    auto* background = ObjectAs<TTestElement>(b->FindStyleResource("background"));
    EXPECT_EQ(background->Triggers, disabled ? std::vector<std::string>{} : std::vector<std::string>{"IsFocused"})
        << disabled;
    // The button is removed and destroyed, so the next loop pass starts with a new one.
    FScene.RemoveObject(b).reset();
  }
}

// A copy from the cache is in the state of a fresh copy, whatever the previous holder did to its.
TEST_F(StyledControl, ACopyFromTheCacheShowsNoneOfItsPreviousControlsState) {
  auto* first = Button();
  FScene.Host().MouseMove(0, {20, 20});
  ASSERT_TRUE(first->SetStylesData("background.Color", TValue::Ordinal(99)));
  auto* used = ObjectAs<TTestElement>(first->FindStyleResource("background"));
  ASSERT_TRUE(used->Hot);
  ASSERT_TRUE(ObjectAs<TTestSwitch>(used->Children(0))->On);
  // Removing the styled button leaves one cached copy of its style behind.
  FScene.RemoveObject(first).reset();
  EXPECT_EQ(TStyleCopyCache::Instance().Count(), 1u);

  auto* second = Button();
  auto* fresh = ObjectAs<TTestElement>(second->FindStyleResource("background"));
  // The cached copy shows the sheet's colour 7 rather than 99, with no triggers received and the
  // switch neither on nor inverse.
  EXPECT_EQ(fresh->Color(), 7);
  EXPECT_FALSE(fresh->Hot);
  EXPECT_TRUE(fresh->Triggers.empty());
  EXPECT_FALSE(ObjectAs<TTestSwitch>(fresh->Children(0))->On);
  EXPECT_FALSE(ObjectAs<TTestSwitch>(fresh->Children(0))->Inverse());

  // A style change drops the cached bytes with the sheet they came from.
  TStyleManager::SetStyle(nullptr);
  // After a style change, no copy is left in the cache.
  EXPECT_EQ(TStyleCopyCache::Instance().Count(), 0u);
}

TEST_F(StyledControl, AStyleChangeRestylesEveryControlAtTheNextPaint) {
  auto* b = Button();
  auto sheet = std::make_unique<TStyleContainer>();
  AddTo<TTestElement>(*AddTo<TLayout>(*sheet, "testbuttonstyle"), "background")->SetColor(42);
  TStyleManager::SetStyle(std::move(sheet));
  // The style change drops every control's copy at once. New copies are made only at the next
  // paint.
  FScene.Host().StyleChanged();
  EXPECT_EQ(b->ResourceLink(), nullptr);
  FScene.PaintAll();
  // The colour 42 shows that the new sheet's "testbuttonstyle" was applied.
  EXPECT_EQ(ObjectAs<TTestElement>(b->FindStyleResource("background"))->Color(), 42);
}

TEST_F(StyledControl, ANewStyleLookupReplacesTheCopy) {
  auto* b = Button();
  b->SetStyleLookup("tabitemstyle");
  // A new StyleLookup drops the current copy at once.
  EXPECT_EQ(b->ResourceLink(), nullptr);
  FScene.PaintAll(); // the paint pass takes the new style
  ASSERT_NE(b->ResourceLink(), nullptr);
  // Only one child remains, so the old copy was removed rather than kept beside the new one.
  EXPECT_EQ(b->ChildrenCount(), 1);
  EXPECT_NE(b->FindStyleResource("top.text"), nullptr);
}

TEST_F(StyledControl, AHiddenControlTakesItsStyleAtTheFirstPaintAfterItIsShown) {
  auto* panel = FScene.Add<TLayout>({0, 0, 200, 100});
  panel->SetVisible(false);
  auto* inside = AddTo<TTestButton>(*panel);
  auto* hidden = FScene.Add<TTestButton>({10, 50, 90, 40});
  hidden->SetVisible(false);
  // Paint skips styling hidden controls and the children of hidden parents.
  FScene.PaintAll();
  EXPECT_EQ(hidden->ResourceLink(), nullptr);
  EXPECT_EQ(inside->ResourceLink(), nullptr) << "a hidden parent's children wait too";
  hidden->SetVisible(true);
  panel->SetVisible(true);
  FScene.PaintAll();
  EXPECT_NE(hidden->ResourceLink(), nullptr);
  EXPECT_NE(inside->ResourceLink(), nullptr);
  hidden->SetVisible(false);
  FScene.PaintAll();
  // Hiding a control again does not remove the style it already has.
  EXPECT_NE(hidden->ResourceLink(), nullptr) << "hidden again, it keeps its style";
}

} // namespace
} // namespace Fmx::Test
