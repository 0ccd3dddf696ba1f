// kivra preview FILE [--scale S] [--png OUT]: the demo window with the style sheet from FILE in
// place of the program's own. The program's unit table runs as in KivraDemo (the same class
// registrations, style registration and window-service decorator with its title painter); the
// sheet is then made the active style, ahead of the registered one, so that every look-up of
// the controls and of the title painter finds it.
//
// While the window is open, FILE is watched: a change on disk is read again and, when it reads,
// becomes the active style (the style-change message makes every control and the title element
// look their style up again); when it does not, the last good sheet stays and one line
// "kivra: FILE:LINE: MESSAGE" goes to stderr. The watch is a stat of FILE four times a second,
// run by a timer of the preview alone; KivraDemo has no such timer.
//
// --png OUT draws the window once on the offscreen backend at the scale and writes it to OUT.

#include "app/ProgramUnits.h"
#include "app/Unit1.h"
#include "platform/fmx/Application.h"
#include "platform/fmx/FmxUnits.h"
#include "platform/fmx/PlatformNative.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/WindowHandle.h"
#include "platform/native/Backend.h"
#include "platform/native/DisplayScale.h"
#include "platform/native/NativeWindow.h"
#include "tools/kivra/PreviewSheet.h"
#include "tools/kivra/ToolArguments.h"
#include "tools/kivra/ToolCommand.h"
#include "tools/kivra/UnitScope.h"

#include <cairo.h>

#include <cstdlib>
#include <iostream>

namespace Kivra::Tool {

namespace {

constexpr uint32_t WatchIntervalMs = 250;

Native::TNativeWindow* DemoWindow() {
  return Unit1::Form3 && Unit1::Form3->Handle() ? Unit1::Form3->Handle()->Wnd() : nullptr;
}

// Reads the sheet again when it changed on disk; the window shows it, or the last good one.
void Reload(TPreviewSheet& sheet) {
  if (!sheet.Changed()) return;
  std::unique_ptr<Fmx::TFmxObject> fresh;
  try {
    fresh = sheet.Read();
  } catch (const Fmx::Exception& e) {
    std::cerr << "kivra: " << e.what() << std::endl;
    return;
  }
  Fmx::TStyleManager::SetStyle(std::move(fresh));
  // The frame's title strip is drawn from the style too.
  if (Native::TNativeWindow* window = DemoWindow()) window->InvalidateAll();
}

void RunPreview(const std::vector<std::string>& args) {
  TToolArguments a("preview", args, {}, {"--scale", "--png"});
  TPreviewSheet sheet(a.Single("a style sheet FILE"));
  const std::string scale = a.Value("--scale");
  const std::string png = a.Value("--png");
  if (!scale.empty()) {
    if (!Native::ParseDisplayScale(scale.c_str()))
      throw EUsageError("--scale must be a number from 1 to 4");
    setenv("KIVRA_SCALE", scale.c_str(), 1);
  } else if (const char* own = std::getenv("KIVRA_SCALE"); own && !Native::ParseDisplayScale(own)) {
    throw Fmx::Exception(Native::EDisplayScaleError().what());
  }
  if (!png.empty())
    setenv("KIVRA_BACKEND", "offscreen", 1);
  else if (Native::ChooseBackendKind() == Native::TBackendKind::Offscreen)
    throw EUsageError("preview needs a display, or --png OUT");

  // The first reading has no good sheet to fall back on: its failure ends the preview.
  std::unique_ptr<Fmx::TFmxObject> first = sheet.Read();

  TUnitScope program(KivraDemo::ProgramUnits());
  Fmx::TStyleManager::SetStyle(std::move(first));
  Fmx::Application->Initialize();
  Fmx::Application->CreateForm(Unit1::Form3);
  Native::TBackend& backend = Fmx::PlatformNative()->Backend();
  std::string failure;
  if (!png.empty()) {
    backend.Post([&] {
      Native::TNativeWindow* window = DemoWindow();
      if (window) {
        window->Display();
        if (cairo_surface_write_to_png(window->Surface(), png.c_str()) != CAIRO_STATUS_SUCCESS)
          failure = "cannot write " + png;
      } else {
        failure = "the demo window was not created";
      }
      Fmx::Application->Terminate();
    });
  } else {
    backend.SetTimer(WatchIntervalMs, [&sheet] { Reload(sheet); });
  }
  Fmx::Application->Run();
  if (!failure.empty()) throw Fmx::Exception(failure);
}

} // namespace

TToolCommand PreviewCommand() {
  return {"preview", "FILE [--scale S] [--png OUT]",
          "show the demo window with a style sheet, redrawn as FILE changes", RunPreview};
}

} // namespace Kivra::Tool
