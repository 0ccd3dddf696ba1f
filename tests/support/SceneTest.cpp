/*
 * Sets up and tears down the scene tests' style and objects: UseSierraSheet registers classes and
 * installs the embedded sheet, LoadObject turns object text into binary and reads it strictly into
 * the scene, and the destructor removes controls before it drops the style they were built from.
 * PixelAt and the colour helpers read and report painted pixels.
 */
#include "tests/support/SceneTest.h"

#include "focus/KivraStylesUnits.h"
#include "platform/fmx/Layout.h"
#include "platform/fmx/StyleBook.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleDescription.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/StyleTag.h"
#include "platform/fmx/controls/StdCtrlsUnit.h"
#include "stream/ObjectReader.h"
#include "stream/Resources.h"
#include "stream/StyleContainer.h"
#include "stream/TextForm.h"
#include "styles/StylesObjectsUnit.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Fmx::Test {

void UseSierraSheet() {
  // The framework classes have to be registered before the sheet is read, so that its objects can
  // be built.
  RegisterFmxClasses({TStyleDescription::StaticClass(), TStyleTag::StaticClass(),
                      TStyleContainer::StaticClass(), TStyleBook::StaticClass(),
                      TLayout::StaticClass()});
  RegisterStyleElementClasses();
  Kivra::Styles::RegisterClasses();
  RegisterStdCtrlsClasses();
  // A load that yields nothing, or an object outside the tree, stops the test with an exception
  // rather than running unstyled.
  std::unique_ptr<TComponent> sheet = LoadStyleContainer(TResources::Load("SIERRASTYLE"));
  if (!sheet || !sheet->Is<TFmxObject>())
    throw std::runtime_error("the embedded Sierra sheet did not load");
  // Ownership passes to the style manager, which keeps the sheet until the destructor sets the
  // style to null.
  TStyleManager::SetStyle(std::unique_ptr<TFmxObject>(static_cast<TFmxObject*>(sheet.release())));
}

SceneTest::~SceneTest() {
  // The controls go while the style they took is still there.
  Scene.Host().Clear();
  Scene.DeleteChildren();
  // Only after the controls are gone is the style dropped and the manager shut down.
  TStyleManager::SetStyle(nullptr);
  TStyleManager::UnInitialize();
}

TFmxObject* SceneTest::LoadObject(std::string_view text) {
  const std::vector<uint8_t> bytes = ObjectTextToBinary(text);
  // Strict mode, so the text must fully match the registered classes.
  TObjectReader reader(bytes, TReadMode::Strict);
  std::unique_ptr<TComponent> read = reader.ReadComponent();
  if (!read || !read->Is<TFmxObject>()) throw std::runtime_error("not an object of the tree");
  TFmxObject* object =
      Scene.AddObject(std::unique_ptr<TFmxObject>(static_cast<TFmxObject*>(read.release())));
  // Prepare lets the loaded controls take their style before the test looks at them.
  Scene.Prepare();
  return object;
}

TAlphaColor SceneTest::PixelAt(TPointF p) {
  // Repaints on every call, so the pixel reflects the latest state; points are floored to whole
  // pixels.
  Scene.Paint(TAlphaColors::White);
  return Scene.Bitmap().Pixel(static_cast<int>(std::floor(p.X)), static_cast<int>(std::floor(p.Y)));
}

bool IsDark(TAlphaColor c) {
  // Each of the three channels must stay under 110; alpha is not looked at.
  return RedOf(c) < 110 && GreenOf(c) < 110 && BlueOf(c) < 110;
}

std::string Describe(TAlphaColor c) {
  char text[16];
  // Prints all eight hex digits, for example Blue as "#FF0000FF"; nine characters and the
  // terminator fit in 16.
  std::snprintf(text, sizeof text, "#%08X", static_cast<unsigned>(c));
  return text;
}

} // namespace Fmx::Test
