// The program: the unit table runs, then the three calls of the main block, then the halt
// routine. A failure of the start-up or of the main block (a damaged window definition, say)
// is printed as "KivraDemo: MESSAGE" with the framework's message; the halt routine still runs
// and the program ends with exit code 1.
//
// With KIVRA_HEADLESS_PNG set (./run sets it where there is no display) the window is drawn on
// the offscreen backend, written to that file once it has been painted, and the program ends.

#include "app/ProgramUnits.h"
#include "app/Unit1.h"
#include "platform/fmx/Application.h"
#include "platform/fmx/FmxUnits.h"
#include "platform/fmx/PlatformNative.h"
#include "platform/native/Backend.h"
#include "platform/native/NativeWindow.h"
#include "platform/rtl/RunProgram.h"

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// After the first paint of the main window: its picture to File, then the end of the run.
void SaveWindowAndTerminate(const std::string& file) {
  Native::TNativeWindow* window = Unit1::Form3 && Unit1::Form3->Handle() ? Unit1::Form3->Handle()->Wnd() : nullptr;
  if (window) {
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
  const char* headless = std::getenv("KIVRA_HEADLESS_PNG");
  if (headless) setenv("KIVRA_BACKEND", "offscreen", 1);

  Fmx::TUnitTable units(KivraDemo::ProgramUnits());
  return Fmx::RunProgram(units, "KivraDemo", [headless] {
    Fmx::Application->Initialize();
    Fmx::Application->CreateForm(Unit1::Form3);
    if (headless) {
      std::string file = headless;
      Fmx::PlatformNative()->Backend().Post([file] { SaveWindowAndTerminate(file); });
    }
    Fmx::Application->Run();
  }, std::cerr);
}
