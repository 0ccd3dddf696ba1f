/*
 * Fixture and pixel probes for the list and tree tests. The constructor registers classes and
 * activates the Sierra sheet. LoadObject reads a control from window-definition text into the
 * offscreen scene. The probes paint the scene on white and test colours, in a control's local
 * coordinates, with the free predicates below.
 */
#include "tests/democontrols_lists/ListsScene.h"

#include "focus/KivraStylesUnits.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/controls/ListControlsUnit.h"
#include "platform/fmx/controls/StdCtrlsUnit.h"
#include "stream/ObjectReader.h"
#include "stream/Resources.h"
#include "stream/StyleContainer.h"
#include "stream/TextForm.h"
#include "styles/StylesObjectsUnit.h"

#include <cstdio>

namespace Fmx::Test {

ListControls::ListControls() {
  // Only the container class is registered directly; the other classes come from the unit
  // registrations below.
  RegisterClasses({TStyleContainer::StaticClass()});
  RegisterStyleElementClasses();
  Kivra::Styles::RegisterClasses();
  RegisterStdCtrlsClasses();
  RegisterListControlsClasses();
  std::unique_ptr<TComponent> sheet = LoadStyleContainer(TResources::Load("SIERRASTYLE"));
  if (!sheet || !sheet->Is<TFmxObject>()) throw std::runtime_error("no Sierra sheet");
  TStyleManager::SetStyle(std::unique_ptr<TFmxObject>(static_cast<TFmxObject*>(sheet.release())));
}

ListControls::~ListControls() {
  Scene.Host().Clear();
  Scene.DeleteChildren();
  TStyleManager::SetStyle(nullptr);
  TStyleManager::UnInitialize();
}

TFmxObject* ListControls::LoadObject(std::string_view text) {
  const std::vector<uint8_t> bytes = ObjectTextToBinary(text);
  TObjectReader reader(bytes, TReadMode::Strict);
  std::unique_ptr<TComponent> read = reader.ReadComponent();
  if (!read || !read->Is<TFmxObject>()) throw std::runtime_error("not an object of the tree");
  TFmxObject* object = Scene.AddObject(std::unique_ptr<TFmxObject>(static_cast<TFmxObject*>(read.release())));
  Scene.Prepare();
  return object;
}

bool ListControls::PartVisible(const TStyledControl& control, const char* name) {
  auto* part = Part<TControl>(control, name);
  return part && part->Visible();
}

TAlphaColor ListControls::PixelAt(const TControl& control, TPointF local) {
  Scene.Paint(0xFFFFFFFF);
  // The local point is mapped through the control to scene coordinates, then truncated to a pixel.
  const TPointF p = control.LocalToAbsolute(local);
  return Scene.Bitmap().Pixel(static_cast<int>(p.X), static_cast<int>(p.Y));
}

int ListControls::CountPixels(const TControl& control, const TRectF& local, bool (*test)(TAlphaColor)) {
  Scene.Paint(0xFFFFFFFF);
  int n = 0;
  // Samples are taken at pixel centres: a rectangle from 0 to 3 gives x of 0.5, 1.5 and 2.5, which
  // is three columns. Each passing sample adds 1 through the bool-to-int conversion.
  for (float y = local.Top + 0.5f; y < local.Bottom; y += 1)
    for (float x = local.Left + 0.5f; x < local.Right; x += 1) {
      const TPointF p = control.LocalToAbsolute({x, y});
      n += test(Scene.Bitmap().Pixel(static_cast<int>(p.X), static_cast<int>(p.Y)));
    }
  return n;
}

// Shifts 16, 8 and 0 pick red, green and blue, as IsLightGrey names them.
static int Channel(TAlphaColor c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

bool IsBlue(TAlphaColor c) { return Channel(c, 0) > 180 && Channel(c, 16) < 60 && Channel(c, 8) < 150; }
bool IsLightGrey(TAlphaColor c) {
  const int r = Channel(c, 16), g = Channel(c, 8), b = Channel(c, 0);
  // Near-neutral means neighbouring channels within 12 of each other, with red strictly between
  // 180 and 245.
  return r > 180 && r < 245 && std::abs(r - g) < 12 && std::abs(g - b) < 12;
}
bool IsMidGrey(TAlphaColor c) {
  const int r = Channel(c, 16), g = Channel(c, 8), b = Channel(c, 0);
  // Looser than IsLightGrey: channels within 16 and red from 61 to 219, so the two bands overlap
  // above 180.
  return r > 60 && r < 220 && std::abs(r - g) < 16 && std::abs(g - b) < 16;
}
bool IsWhite(TAlphaColor c) { return Channel(c, 16) > 245 && Channel(c, 8) > 245 && Channel(c, 0) > 245; }

std::string Describe(TAlphaColor c) {
  char buf[16];
  // Prints eight hex digits with leading zeros, so 0xFFFFFFFF gives #FFFFFFFF, ten bytes with the
  // terminator.
  std::snprintf(buf, sizeof buf, "#%08X", static_cast<unsigned>(c));
  return buf;
}

} // namespace Fmx::Test
