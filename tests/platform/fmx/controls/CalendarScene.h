#pragma once
// The calendar tests' fixture: the scene fixture under the Sierra sheet at scale 1 with the
// calendar's classes registered, and a calendar on it.

#include "platform/fmx/controls/Calendar.h"
#include "tests/support/SceneTest.h"

namespace Fmx::Test {

class CalendarScene : public SceneTest {
protected:
  CalendarScene();

  // A part of the calendar's style copy.
  template <class T> T* Part(const char* name) const { return ObjectAs<T>(Calendar->FindStyleResource(name)); }
  // The centre of a control, in scene coordinates.
  static TPointF CentreOf(const TControl& control);

  TCalendar* Calendar = nullptr; // owned by the scene
};

} // namespace Fmx::Test
