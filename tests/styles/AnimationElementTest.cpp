// Animations on the hand-advanced clock: an instant switch below the timing threshold, a fade
// half way at half its duration, colours per ARGB channel, every property path the sheet uses,
// keys, and the frames of a bitmap strip.

#include "platform/fmx/AnimationClock.h"
#include "styles/BitmapListAnimation.h"
#include "styles/ColorAnimation.h"
#include "styles/FloatAnimation.h"
#include "styles/FloatKeyAnimation.h"
#include "styles/Rectangle.h"
#include "styles/StyleHolders.h"
#include "tests/support/ElementScene.h"

#include <gtest/gtest.h>

namespace Fmx::Test {
namespace {

// Each test works on a 20 x 20 rectangle placed in a 40 x 40 scene; FRect is initialised after
// FScene because it is declared after it.
class Animations : public testing::Test {
protected:
  // The animation becomes a child of parent, and its property path is resolved from that parent,
  // so "Parent.Opacity" reaches the parent's parent.
  template <class T> T* Animate(TFmxObject& parent, const std::string& path, float duration) {
    auto* a = static_cast<T*>(parent.AddObject(std::make_unique<T>()));
    a->SetPropertyName(path);
    a->SetDuration(duration);
    return a;
  }
  TElementScene FScene{40, 40};
  TRectangle* FRect = FScene.Add<TRectangle>({0, 0, 20, 20});
};

TEST_F(Animations, AnInstantAnimationSwitchesAtOnceAndAFadeIsHalfWayAtHalfItsDuration) {
  // This duration is below the timing threshold, so Start applies the stop value at once and the
  // animation does not keep running.
  auto* instant = Animate<TFloatAnimation>(*FRect, "Opacity", 0.0001f);
  instant->SetStartValue(1);
  instant->SetStopValue(0.2f);
  instant->Start();
  EXPECT_FALSE(instant->Running());
  EXPECT_FLOAT_EQ(FRect->Opacity(), 0.2f);

  auto* fade = Animate<TFloatAnimation>(*FRect, "Opacity", 0.1f);
  fade->SetStartValue(0);
  fade->SetStopValue(1);
  fade->Start();
  EXPECT_TRUE(fade->Running());
  // The clock advances only by hand; 0.05 of a 0.1 duration is half way, so opacity goes from 0 to
  // 0.5.
  TAnimationClock::Instance().Advance(0.05f);
  EXPECT_NEAR(FRect->Opacity(), 0.5f, 1e-4);
  TAnimationClock::Instance().Advance(0.05f);
  EXPECT_FLOAT_EQ(FRect->Opacity(), 1);
  EXPECT_FALSE(fade->Running());
  // Backwards from the trigger's inverse: stop value to start value.
  fade->SetInverse(true);
  fade->Start();
  TAnimationClock::Instance().Advance(0.025f);
  EXPECT_NEAR(FRect->Opacity(), 0.75f, 1e-4);
  // Stopping an inverted animation lands on its start value, 0.
  fade->Stop();
  EXPECT_FLOAT_EQ(FRect->Opacity(), 0);
}

TEST_F(Animations, EveryPathTheSheetUsesIsDriven) {
  auto* inner = FScene.Add<TRectangle>(*FRect, {0, 0, 5, 5});
  auto* color = static_cast<TColorObject*>(FRect->AddObject(std::make_unique<TColorObject>()));
  // A zero duration makes each Start below apply its stop value immediately.
  Animate<TFloatAnimation>(*inner, "Parent.Opacity", 0)->SetStopValue(0.3f);
  Animate<TFloatAnimation>(*inner, "Padding.Top", 0)->SetStopValue(7);
  auto* fill = Animate<TColorAnimation>(*inner, "Fill.Color", 0);
  fill->SetStopValue(0xFF102030);
  Animate<TColorAnimation>(*color, "Color", 0)->SetStopValue(0xFF405060);
  // An unknown path changes nothing and does not stop the other animations.
  Animate<TFloatAnimation>(*inner, "NoSuchProperty", 0)->SetStopValue(1); // left alone
  for (TFmxObject* o : {static_cast<TFmxObject*>(inner), static_cast<TFmxObject*>(color)})
    for (int i = 0; i < o->ChildrenCount(); ++i) static_cast<TAnimation*>(o->Children(i))->Start();
  EXPECT_FLOAT_EQ(FRect->Opacity(), 0.3f);
  EXPECT_FLOAT_EQ(inner->Padding()->Top(), 7);
  EXPECT_EQ(inner->Fill()->Color(), 0xFF102030u);
  EXPECT_EQ(color->Color(), 0xFF405060u);
}

TEST_F(Animations, ColoursMoveEachChannelOnItsOwn) {
  auto* fill = Animate<TColorAnimation>(*FRect, "Fill.Color", 1);
  // At 0.5, alpha goes 0x00 to 0x80, red 0xFF to 0x80, green 0x00 to 0x80, and blue stays at 0x80.
  fill->SetStartValue(0x00FF0080);
  fill->SetStopValue(0xFF00FF80);
  fill->Start();
  TAnimationClock::Instance().Advance(0.5f);
  EXPECT_EQ(FRect->Fill()->Color(), 0x80808080u);
  fill->Stop();
}

TEST_F(Animations, KeysAreFollowedLinearlyBetweenNeighbours) {
  auto* keys = Animate<TFloatKeyAnimation>(*FRect, "Opacity", 1);
  keys->Keys()->AddKey(0, 0);
  keys->Keys()->AddKey(0.5f, 1);
  keys->Keys()->AddKey(1, 0.5f);
  keys->Start();
  // The advances add up, so the times are 0.25, 0.5 and 0.75: half way from 0 to 1, the middle key
  // 1, then half way from 1 to 0.5.
  for (auto [t, expected] : {std::pair{0.25f, 0.5f}, {0.25f, 1.0f}, {0.25f, 0.75f}}) {
    TAnimationClock::Instance().Advance(t);
    EXPECT_NEAR(FRect->Opacity(), expected, 1e-4);
  }
  keys->Stop();
}

TEST_F(Animations, ABitmapListShowsTheFrameOfItsTimeRowByRow) {
  // A strip of 4 frames in 2 rows, 2 x 2 pixels each, frame i filled with StateColors[i].
  auto* image = FScene.Add<TImage>({0, 0, 2, 2});
  auto* list = Animate<TBitmapListAnimation>(*image, "Bitmap", 1);
  list->SetAnimationCount(4);
  list->SetAnimationRowCount(2);
  TBitmap strip(4, 4);
  for (int i = 0; i < 4; ++i) {
    cairo_t* cr = cairo_create(strip.Surface());
    const TAlphaColor c = StateColors[i];
    cairo_set_source_rgb(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0);
    // Frames fill the strip row by row: frame i sits at column i % 2 and row i / 2, so frame 2
    // starts at (0, 2).
    cairo_rectangle(cr, (i % 2) * 2, (i / 2) * 2, 2, 2);
    cairo_fill(cr);
    cairo_destroy(cr);
  }
  // The surface is flagged as changed before the strip is handed to the animation.
  cairo_surface_mark_dirty(strip.Surface());
  list->AnimationBitmap()->SetPicture(std::move(strip));
  list->Start();
  for (int frame = 0; frame < 4; ++frame) {
    // With 4 frames over 1 second, each frame lasts 0.25; the times 0.1, 0.35, 0.6 and 0.85 fall
    // inside frames 0 to 3.
    TAnimationClock::Instance().Advance(frame == 0 ? 0.1f : 0.25f);
    ASSERT_FALSE(image->Bitmap()->IsEmpty());
    // Pixel (1, 1) lies inside the 2 x 2 frame, so it shows that frame's colour.
    EXPECT_EQ(image->Bitmap()->Bitmap().Pixel(1, 1), StateColors[frame]) << frame;
  }
  list->Stop();
}

} // namespace
} // namespace Fmx::Test
