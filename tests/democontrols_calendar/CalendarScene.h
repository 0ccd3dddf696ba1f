#pragma once
// The calendar tests' scene: the real Sierra sheet active (the embedded SIERRASTYLE), every
// class it and a stored calendar need registered, and a calendar on an offscreen surface,
// driven through the root host one pointer event at a time.

#include "platform/fmx/OffscreenScene.h"
#include "platform/fmx/controls/Calendar.h"
#include "platform/rtl/ClassRegistry.h"

#include <gtest/gtest.h>

namespace Fmx::Test {

class CalendarScene : public ::testing::Test {
protected:
  CalendarScene();
  ~CalendarScene() override;

  // A part of the calendar's style copy.
  template <class T> T* Part(const char* name) const { return ObjectAs<T>(Calendar->FindStyleResource(name)); }
  // The centre of a control, in scene coordinates.
  static TPointF CentreOf(const TControl& control);
  void Hover(TPointF p) { Scene.Host().MouseMove({}, p); }
  void ClickAt(TPointF p);
  void PressKey(uint16_t key);

  TClassRegistry::TScope Registry;
  TOffscreenScene Scene{260, 200, 1};
  TCalendar* Calendar = nullptr; // owned by the scene
};

} // namespace Fmx::Test
