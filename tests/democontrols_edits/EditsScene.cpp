/*
 * Fixture for the edit-control tests. It registers classes and activates the Sierra sheet. Tests
 * can then add controls or read them from window-definition text, feed pointer and key events
 * through the root host, step the animation clock and read painted pixels. The destructor clears
 * the host and the controls before dropping the style.
 */
#include "tests/democontrols_edits/EditsScene.h"

#include "focus/KivraStylesUnits.h"
#include "platform/fmx/AnimationClock.h"
#include "platform/fmx/StyleBook.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleDescription.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/StyleTag.h"
#include "platform/fmx/controls/EditControlsUnit.h"
#include "platform/fmx/controls/StdCtrlsUnit.h"
#include "stream/ObjectReader.h"
#include "stream/Resources.h"
#include "stream/StyleContainer.h"
#include "stream/TextForm.h"
#include "platform/rtl/ClassRegistry.h"
#include "styles/StylesObjectsUnit.h"

#include <stdexcept>

namespace Fmx::Test {

EditControls::EditControls() {
  // What the framework's styles unit registers, for this test runs no unit table.
  RegisterFmxClasses({TStyleDescription::StaticClass(), TStyleTag::StaticClass(), TStyleContainer::StaticClass(),
                      TStyleBook::StaticClass()});
  RegisterStyleElementClasses();
  Kivra::Styles::RegisterClasses();
  RegisterStdCtrlsClasses();
  RegisterEditControlsClasses();
  std::unique_ptr<TComponent> sheet = LoadStyleContainer(TResources::Load("SIERRASTYLE"));
  // A null or non-tree object is rejected while the unique_ptr still owns it, so the throw frees
  // it.
  if (!sheet || !sheet->Is<TFmxObject>()) throw std::runtime_error("no Sierra sheet");
  TStyleManager::SetStyle(std::unique_ptr<TFmxObject>(static_cast<TFmxObject*>(sheet.release())));
}

EditControls::~EditControls() {
  // The host is cleared before the controls it drove are deleted.
  Scene.Host().Clear();
  Scene.DeleteChildren();
  TStyleManager::SetStyle(nullptr);
  TStyleManager::UnInitialize();
}

TFmxObject* EditControls::LoadObject(std::string_view text) {
  const std::vector<uint8_t> bytes = ObjectTextToBinary(text);
  TObjectReader reader(bytes, TReadMode::Strict);
  std::unique_ptr<TComponent> read = reader.ReadComponent();
  if (!read || !read->Is<TFmxObject>()) throw std::runtime_error("not an object of the tree");
  TFmxObject* object = Scene.AddObject(std::unique_ptr<TFmxObject>(static_cast<TFmxObject*>(read.release())));
  // Prepare lets the new object and its children take their style before the caller uses them; the
  // scene owns the returned object.
  Scene.Prepare();
  return object;
}

void EditControls::ClickAt(TPointF p, Native::TShiftState shift) {
  Scene.Host().MouseMove(shift, p);
  Scene.Host().MouseDown(Native::TMouseButton::Left, shift, p);
  Scene.Host().MouseUp(Native::TMouseButton::Left, shift, p);
}

// Characters arrive as the form hands them on: one key-down with key 0 per code point.
void EditControls::Type(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length, and the mask keeps its payload bits. For é (bytes
    // C3 A9): C3 gives length 2, mask 0x1F leaves 3, and (3 << 6) | 0x29 makes U+00E9.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    uint16_t key = 0;
    Scene.Host().KeyDown(key, cp, 0);
    i += length;
  }
}

void EditControls::Press(uint16_t key, Native::TShiftState shift) {
  char32_t keyChar = 0;
  Scene.Host().KeyDown(key, keyChar, shift);
}

void EditControls::AdvanceClock(float seconds) {
  // In steps, as the run loop would.
  for (float t = 0; t < seconds; t += TAnimationClock::Interval) TAnimationClock::Instance().Advance(TAnimationClock::Interval);
}

TAlphaColor EditControls::PixelAt(TPointF absolute) {
  // The scene is repainted on every call, so the pixel shows the current state; coordinates are
  // truncated to whole pixels.
  Scene.Paint(0xFFFFFFFF);
  return Scene.Bitmap().Pixel(static_cast<int>(absolute.X), static_cast<int>(absolute.Y));
}

bool EditControls::ColumnHasInk(int x, int top, int bottom) {
  // Reads the last painted bitmap without painting, so a paint such as PixelAt must come first.
  // Top is inclusive and Bottom exclusive; an empty range gives false.
  for (int y = top; y < bottom; ++y)
    if (IsDark(Scene.Bitmap().Pixel(x, y))) return true;
  return false;
}

} // namespace Fmx::Test
