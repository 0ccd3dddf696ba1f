/*
 * Builds the unit table entries for the styles, platform and forms units. Each entry pairs an
 * initialisation lambda and a finalisation lambda that run their work through the unit's own
 * TUnitGuard. The platform unit also publishes a raw pointer to the platform object. The forms
 * unit owns the Screen object in a function-local holder and exposes it through the Screen global.
 */
#include "platform/fmx/FmxUnits.h"

#include "platform/fmx/Application.h"
#include "platform/fmx/FormFactor.h"
#include "platform/fmx/PlatformNative.h"
#include "platform/fmx/PlatformServices.h"
#include "platform/fmx/Screen.h"
#include "platform/fmx/StyleBook.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleDescription.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/StyleTag.h"
#include "platform/rtl/ClassRegistry.h"

#include <memory>

namespace Fmx {

namespace {

TUnitGuard StylesGuard;
TUnitGuard PlatformGuard;
TUnitGuard FormsGuard;

// Not counted; see PlatformNative().
TPlatformNative* ThePlatform = nullptr;

// Owned by the forms unit from its initialisation to its finalisation.
std::unique_ptr<TScreen>& ScreenHolder() {
  static std::unique_ptr<TScreen> holder;
  return holder;
}

} // namespace

TPlatformNative* PlatformNative() { return ThePlatform; }

TUnitEntry FmxStylesUnit() {
  return {"FMX.Styles",
          [] {
            StylesGuard.Initialization([] {
              RegisterFmxClasses({TStyleDescription::StaticClass(), TStyleTag::StaticClass(),
                                  TStyleContainer::StaticClass(), TStyleBook::StaticClass()});
            });
          },
          [] { StylesGuard.Finalization(nullptr); }};
}

TUnitEntry FmxPlatformUnit() {
  return {"FMX.Platform",
          [] {
            PlatformGuard.Initialization([] {
              // Held by the registry from here on; the platform goes when the last form and the
              // registry have let it go.
              TInterfacePtr<IFMXWindowService> keep(new TPlatformNative(Native::ChooseBackendKind()));
              // This is taken while keep still holds a reference, so RegisterServices runs on a
              // live object.
              ThePlatform = static_cast<TPlatformNative*>(keep.Get());
              ThePlatform->RegisterServices();
            });
          },
          [] {
            PlatformGuard.Finalization([] {
              // Cleared before the registry lets the platform go, so PlatformNative() answers null
              // from here on.
              ThePlatform = nullptr;
              TPlatformServices::ReleaseCurrent();
            });
          }};
}

TUnitEntry FmxFormsUnit() {
  return {"FMX.Forms",
          [] {
            FormsGuard.Initialization([] {
              RegisterFmxClasses({TApplication::StaticClass(), TFormFactor::StaticClass()});
              // The holder owns the screen; Screen is a plain pointer to it.
              ScreenHolder() = std::make_unique<TScreen>();
              Screen = ScreenHolder().get();
            });
          },
          [] {
            FormsGuard.Finalization([] {
              TStyleManager::UnInitialize();
              // The global is cleared after the style manager has been uninitialised and before
              // the screen is freed.
              Screen = nullptr;
              ScreenHolder().reset();
            });
          }};
}

} // namespace Fmx
