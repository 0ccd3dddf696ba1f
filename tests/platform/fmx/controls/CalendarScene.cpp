/*
 * Sets up the calendar fixture: registers the calendar classes, selects the Sierra sheet, then
 * adds, sizes, dates (serial 42878, 23 May 2017) and prepares a calendar.
 */
#include "tests/platform/fmx/controls/CalendarScene.h"

#include "platform/fmx/controls/CalendarUnit.h"

namespace Fmx::Test {

CalendarScene::CalendarScene() : SceneTest(260, 200) {
  RegisterCalendarClasses();
  UseSierraSheet();
  Calendar = static_cast<TCalendar*>(Scene.AddObject(std::make_unique<TCalendar>()));
  Calendar->SetBounds(10, 10, 233, 177);
  Calendar->SetDate(42878);
  Scene.Prepare();
}

// The local midpoint is mapped to scene coordinates, where pointer events are aimed.
TPointF CalendarScene::CentreOf(const TControl& control) {
  return control.LocalToAbsolute({control.Width() / 2, control.Height() / 2});
}

} // namespace Fmx::Test
