/*
 * Fixture and colour predicates for the range-control tests. The constructor registers classes and
 * makes the Sierra sheet the active style. PixelAt paints the scene on white before reading one
 * pixel. The predicates classify colours by their RedOf, GreenOf and BlueOf channels with loose
 * thresholds.
 */
#include "tests/democontrols_range/RangeScene.h"

#include "focus/KivraStylesUnits.h"
#include "platform/fmx/Layout.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleDescription.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/StyleTag.h"
#include "platform/fmx/controls/RangeControlsUnit.h"
#include "platform/fmx/controls/StdCtrlsUnit.h"
#include "stream/Resources.h"
#include "stream/StyleContainer.h"
#include "styles/StylesObjectsUnit.h"

#include <cmath>
#include <cstdio>

namespace Fmx::Test {

RangeControls::RangeControls() {
  RegisterStyleElementClasses();
  Kivra::Styles::RegisterClasses();
  RegisterStdCtrlsClasses();
  RegisterRangeControlsClasses();
  RegisterClasses({TLayout::StaticClass(), TStyleContainer::StaticClass(), TStyleDescription::StaticClass(),
                   TStyleTag::StaticClass()});
  std::unique_ptr<TComponent> sheet = LoadStyleContainer(TResources::Load("SIERRASTYLE"));
  auto* style = ObjectAs<TFmxObject>(sheet.get());
  // The unique_ptr still owns the sheet here, so the throw frees it; ownership passes on only
  // after the check.
  if (!style) throw std::runtime_error("the embedded Sierra sheet did not load");
  sheet.release();
  TStyleManager::SetStyle(std::unique_ptr<TFmxObject>(style));
}

RangeControls::~RangeControls() {
  Scene.DeleteChildren();
  TStyleManager::SetStyle(nullptr);
  TStyleManager::UnInitialize();
}

TAlphaColor RangeControls::PixelAt(TPointF p) {
  Scene.Paint(TAlphaColors::White);
  // Uses floor rather than truncation, so a point at -0.5 reads pixel -1, not 0.
  return Scene.Bitmap().Pixel(static_cast<int>(std::floor(p.X)), static_cast<int>(std::floor(p.Y)));
}

bool IsBlue(TAlphaColor c) { return BlueOf(c) > RedOf(c) + 60; }

bool IsGrey(TAlphaColor c) {
  const int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
  // Channels must be within 24 of red, and red from 61 to 234, so near-white and near-black both
  // fall outside.
  return std::abs(r - b) < 24 && std::abs(r - g) < 24 && r < 235 && r > 60;
}

bool IsWhite(TAlphaColor c) { return RedOf(c) > 240 && GreenOf(c) > 240 && BlueOf(c) > 240; }

bool IsDark(TAlphaColor c) { return RedOf(c) < 110 && GreenOf(c) < 110 && BlueOf(c) < 110; }

std::string Describe(TAlphaColor c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%08X", c);
  return text;
}

} // namespace Fmx::Test
