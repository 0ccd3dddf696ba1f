// The program: the unit table runs, then the three calls of the main block, then the halt
// routine. A failure of the start-up or of the main block (a damaged window definition, say)
// is printed as "KivraDemo: MESSAGE" with the framework's message; the halt routine still runs
// and the program ends with exit code 1.
//
// With KIVRA_HEADLESS_PNG set (./run sets it where there is no display) the window is drawn on
// the offscreen backend, written to that file once it has been painted, and the program ends.
// The picture has the display's scale (KIVRA_SCALE, GDK_SCALE, Xft.dpi), as the window would.
// KIVRA_HEADLESS_FOCUS may name a control of the window that holds the keyboard focus in that
// picture, and KIVRA_HEADLESS_OPEN a combo edit or pop-up box whose list is open in it (the
// tests' reference pictures show the focus ring and the pop-ups this way); fades are taken to
// their end before the picture is written.

#include "app/ProgramUnits.h"
#include "app/Unit1.h"
#include "platform/fmx/AnimationClock.h"
#include "platform/fmx/Application.h"
#include "platform/fmx/Control.h"
#include "platform/fmx/FmxUnits.h"
#include "platform/fmx/PlatformNative.h"
#include "platform/fmx/controls/ComboEdit.h"
#include "platform/fmx/controls/PopupBox.h"
#include "platform/graphics/TextLayout.h"
#include "platform/native/Backend.h"
#include "platform/native/DisplayScale.h"
#include "platform/native/NativeWindow.h"
#include "platform/rtl/RunProgram.h"

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Gives the focus to the window's control named by KIVRA_HEADLESS_FOCUS, if any.
void FocusNamedControl() {
  const char* name = std::getenv("KIVRA_HEADLESS_FOCUS");
  if (!name || !Unit1::Form3) return;
  auto* control = Fmx::ObjectAs<Fmx::TControl>(Unit1::Form3->FindComponent(name));
  if (control)
    Unit1::Form3->SetFocused(control);
  else
    std::fprintf(stderr, "KivraDemo: no control %s to focus\n", name);
}

// Opens the list of the combo edit or pop-up box named by KIVRA_HEADLESS_OPEN, if any.
void OpenNamedControl() {
  const char* name = std::getenv("KIVRA_HEADLESS_OPEN");
  if (!name || !Unit1::Form3) return;
  Fmx::TComponent* control = Unit1::Form3->FindComponent(name);
  if (auto* combo = Fmx::ObjectAs<Fmx::TComboEdit>(control))
    combo->DropDown();
  else if (auto* box = Fmx::ObjectAs<Fmx::TPopupBox>(control))
    box->DropDown();
  else
    std::fprintf(stderr, "KivraDemo: no combo edit or pop-up box %s to open\n", name);
}

// After the first paint of the main window: its picture to File, then the end of the run.
void SaveWindowAndTerminate(const std::string& file) {
  Native::TNativeWindow* window = Unit1::Form3 && Unit1::Form3->Handle() ? Unit1::Form3->Handle()->Wnd() : nullptr;
  if (window) {
    FocusNamedControl();
    OpenNamedControl();
    // A still picture shows where the fades end.
    Fmx::TAnimationClock::Instance().Advance(1.0f);
    window->Display();
    if (cairo_surface_write_to_png(window->Surface(), file.c_str()) == CAIRO_STATUS_SUCCESS)
      std::printf("The window was drawn headless to %s\n", file.c_str());
    else
      std::fprintf(stderr, "KivraDemo: cannot write %s\n", file.c_str());
  }
  Fmx::Application->Terminate();
}

} // namespace

int main() {
  // A scale the program cannot honour is refused before anything starts.
  if (const char* scale = std::getenv("KIVRA_SCALE"); scale && !Native::ParseDisplayScale(scale)) {
    std::fprintf(stderr, "KivraDemo: %s\n", Native::EDisplayScaleError().what());
    return 1;
  }
  const char* headless = std::getenv("KIVRA_HEADLESS_PNG");
  if (headless) setenv("KIVRA_BACKEND", "offscreen", 1);

  Fmx::TUnitTable units(KivraDemo::ProgramUnits());
  return Fmx::RunProgram(units, "KivraDemo", [headless] {
    // Fontconfig reads its configuration in a thread of Pango's while the form is read. Not
    // before the units start: the display's start may fork (the session bus's autolaunch), and
    // a child forked while that thread holds the allocator's lock can hang, and its parent
    // with it.
    Fmx::TTextLayout::PrepareFonts();
    Fmx::Application->Initialize();
    Fmx::Application->CreateForm(Unit1::Form3);
    if (headless) {
      std::string file = headless;
      Fmx::PlatformNative()->Backend().Post([file] { SaveWindowAndTerminate(file); });
    }
    Fmx::Application->Run();
  }, std::cerr);
}
