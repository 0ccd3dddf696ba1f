/*
 * Fixture for the calendar tests. The constructor registers classes, makes the loaded Sierra sheet
 * the active style, and puts one calendar on the offscreen scene before preparing it. Tests then
 * drive the calendar through the scene's root host by hovering, clicking and pressing keys. The
 * destructor undoes all of this in reverse.
 */
#include "tests/democontrols_calendar/CalendarScene.h"

#include "focus/KivraStylesUnits.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleDescription.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/StyleTag.h"
#include "platform/fmx/controls/CalendarUnit.h"
#include "platform/fmx/controls/StdCtrlsUnit.h"
#include "stream/Resources.h"
#include "stream/StyleContainer.h"
#include "styles/StylesObjectsUnit.h"

namespace Fmx::Test {

CalendarScene::CalendarScene() {
  // The sheet's container and description are the framework's; its elements the style
  // engine's and the pack's; the controls nested in its styles the standard controls'.
  RegisterFmxClasses({TStyleDescription::StaticClass(), TStyleTag::StaticClass(),
                      TStyleContainer::StaticClass()});
  RegisterStyleElementClasses();
  Kivra::Styles::RegisterClasses();
  RegisterStdCtrlsClasses();
  RegisterCalendarClasses();
  // The registrations come first, since the sheet and a stored calendar are built from registered
  // classes.
  std::unique_ptr<TComponent> sheet = LoadStyleContainer(TResources::Load("SIERRASTYLE"));
  auto* root = ObjectAs<TFmxObject>(sheet.get());
  // The unique_ptr still owns the sheet here, so throwing frees it.
  if (!root) throw std::runtime_error("SIERRASTYLE is no style sheet");
  sheet.release();
  TStyleManager::SetStyle(std::unique_ptr<TFmxObject>(root));
  // AddObject returns its base type; the cast holds because the object is the TCalendar just made.
  Calendar = static_cast<TCalendar*>(Scene.AddObject(std::make_unique<TCalendar>()));
  Calendar->SetBounds(10, 10, 233, 177);
  Calendar->SetDate(42878);
  Scene.Prepare();
}

CalendarScene::~CalendarScene() {
  // The controls are deleted while their style is still set. Then the style is cleared and the
  // manager shut down, so no style outlives the test.
  Scene.DeleteChildren();
  TStyleManager::SetStyle(nullptr);
  TStyleManager::UnInitialize();
}

TPointF CalendarScene::CentreOf(const TControl& control) {
  return control.LocalToAbsolute({control.Width() / 2, control.Height() / 2});
}

void CalendarScene::ClickAt(TPointF p) {
  // The pointer moves onto the point before the press, as a real pointer would.
  Hover(p);
  Scene.Host().MouseDown(Native::TMouseButton::Left, {}, p);
  Scene.Host().MouseUp(Native::TMouseButton::Left, {}, p);
}

void CalendarScene::PressKey(uint16_t key) {
  char32_t keyChar = 0;
  Scene.Host().KeyDown(key, keyChar, {});
}

} // namespace Fmx::Test
