// The window-service decorator: what it forwards and what it answers itself,
// RegisterServices and UnregisterServices with and without a platform window service, who holds
// the decorator, the cached title element and style changes, and the units that call them.

#include "tests/frame/FrameTestSupport.h"

#include "frame/TitleBar.h"
#include "platform/fmx/PlatformServices.h"
#include "platform/fmx/StyleChangedMessage.h"
#include "platform/fmx/StyleCopyCache.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/WindowHandle.h"
#include "platform/rtl/ExitProcs.h"
#include "styles/CustomStyleObject.h"

#include <gtest/gtest.h>

namespace FrameTest {
namespace {

using namespace Fmx;
using Kivra::Mac::PlatformMac;
using Kivra::Mac::SavedWindowService;
using Kivra::Mac::TPlatformMac;

TInterfacePtr<IFMXWindowService> RegisteredWindowService() {
  TInterfacePtr<IFMXWindowService> service;
  TPlatformServices::Current().SupportsPlatformService(service);
  return service;
}

int StyleChangedSubscriptions() {
  return TMessageManager::DefaultManager().SubscriptionCount(typeid(TStyleChangedMessage));
}

// --- Forwarding -------------------------------------------------------------------------------

class DecoratorForwardingTest : public FrameTest {
protected:
  void SetUp() override {
    Recorder = new TRecordingWindowService();
    StartPack(TInterfacePtr<IFMXWindowService>(Recorder));
    TStyleManager::SetStyle(MakeSheet());
  }
  TRecordingWindowService* Recorder = nullptr; // held by the unit table's entry and the registry
};

TEST_F(DecoratorForwardingTest, RegistersTheDecoratorInPlaceOfThePlatformsService) {
  ASSERT_NE(PlatformMac, nullptr);
  TInterfacePtr<IFMXWindowService> registered = RegisteredWindowService();
  EXPECT_EQ(registered.Get(), static_cast<IFMXWindowService*>(PlatformMac));
  EXPECT_EQ(SavedWindowService.Get(), static_cast<IFMXWindowService*>(Recorder));
  // The decorator answers for the window service and for the basic interface only.
  EXPECT_TRUE(Supports<IFMXWindowService>(static_cast<IInterface*>(PlatformMac)));
  EXPECT_FALSE(Supports<IFMXApplicationService>(static_cast<IInterface*>(PlatformMac)));
}

TEST_F(DecoratorForwardingTest, EveryOperationButGetWindowScaleGoesToTheSavedServiceUnchanged) {
  auto form = MakeForm("Forwarded");
  ASSERT_EQ(form->WindowService(), static_cast<IFMXWindowService*>(PlatformMac));
  ASSERT_EQ(Recorder->Calls, std::vector<std::string>{"CreateWindow " + Tag(form.get())});
  Recorder->Calls.clear();
  Recorder->FoundForm = form.get();

  IFMXWindowService& service = *RegisteredWindowService();
  TCommonCustomForm* f = form.get();
  const std::string t = Tag(f);
  EXPECT_EQ(service.FindForm(form->Handle()), f);
  EXPECT_EQ(service.FindForm(nullptr), nullptr); // a handle of no form: empty, as the platform says
  auto handle = service.CreateWindow(f);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->Form(), f);
  EXPECT_EQ(handle->Wnd(), nullptr);
  service.DestroyWindow(f);
  service.ReleaseWindow(f);
  service.SetWindowState(f, TWindowState::wsMaximized);
  service.ShowWindow(f);
  service.HideWindow(f);
  EXPECT_EQ(service.ShowWindowModal(f), 7);
  service.InvalidateWindowRect(f, TRectF(1.5f, 2, 30, 40));
  service.InvalidateImmediately(f);
  service.SetWindowRect(f, TRectF(10, 20, 310, 220));
  EXPECT_EQ(service.GetWindowRect(f), TRectF(1, 2, 3, 4));
  EXPECT_EQ(service.GetClientSize(f), TPointF(5, 6));
  service.SetClientSize(f, TPointF(640, 480));
  service.SetWindowCaption(f, "New caption");
  service.SetCapture(f);
  service.ReleaseCapture(f);
  EXPECT_EQ(service.ClientToScreen(f, TPointF(1, 2)), TPointF(101, 202));
  EXPECT_EQ(service.ScreenToClient(f, TPointF(101, 202)), TPointF(1, 2));
  service.BringToFront(f);
  service.SendToBack(f);
  service.Activate(f);
  EXPECT_EQ(service.GetWindowScale(f), 1.0f);
  EXPECT_EQ(service.GetWindowScale(nullptr), 1.0f);
  EXPECT_FALSE(service.CanShowModal());

  const std::vector<std::string> expected{
      "FindForm " + Tag(form->Handle()),
      "FindForm " + Tag(nullptr),
      "CreateWindow " + t,
      "DestroyWindow " + t,
      "ReleaseWindow " + t,
      "SetWindowState " + t + " 2",
      "ShowWindow " + t,
      "HideWindow " + t,
      "ShowWindowModal " + t,
      "InvalidateWindowRect " + t + " 1.5,2,30,40",
      "InvalidateImmediately " + t,
      "SetWindowRect " + t + " 10,20,310,220",
      "GetWindowRect " + t,
      "GetClientSize " + t,
      "SetClientSize " + t + " 640,480",
      "SetWindowCaption " + t + " New caption",
      "SetCapture " + t,
      "ReleaseCapture " + t,
      "ClientToScreen " + t + " 1,2",
      "ScreenToClient " + t + " 101,202",
      "BringToFront " + t,
      "SendToBack " + t,
      "Activate " + t,
      // GetWindowScale: never asked.
      "CanShowModal",
  };
  EXPECT_EQ(Recorder->Calls, expected);
}

TEST_F(DecoratorForwardingTest, AHandleWithoutANativeWindowLeavesTheHookForALaterWindow) {
  auto form = MakeForm("No native window");
  EXPECT_EQ(form->Handle()->Wnd(), nullptr);
  EXPECT_EQ(PlatformMac->FrameClass(), nullptr);
  EXPECT_EQ(PlatformMac->Title(), nullptr); // the title is looked up only once there is a window
}

// --- Registration on the platform's own service -------------------------------------------------

class RegistrationTest : public FrameTest {
protected:
  void SetUp() override {
    // Kivra.Mac without Kivra: the test calls RegisterServices and UnregisterServices itself.
    StartPack(nullptr, false);
    TStyleManager::SetStyle(MakeSheet());
    TStyleCopyCache::Instance(); // its subscription is there before anything is counted
    Platform = RegisteredWindowService();
    ASSERT_TRUE(Platform);
  }
  void TearDown() override {
    Platform.Reset();
    FrameTest::TearDown();
  }
  TInterfacePtr<IFMXWindowService> Platform; // the platform's own window service
};

TEST_F(RegistrationTest, RegisterServicesPutsTheDecoratorInAndUnregisterServicesTakesItOut) {
  ASSERT_EQ(PlatformMac, nullptr);
  const int registered = TPlatformServices::Current().Count();
  Kivra::Mac::RegisterServices();
  ASSERT_NE(PlatformMac, nullptr);
  EXPECT_EQ(RegisteredWindowService().Get(), static_cast<IFMXWindowService*>(PlatformMac));
  EXPECT_EQ(SavedWindowService, Platform);
  EXPECT_EQ(TPlatformServices::Current().Count(), registered);
  EXPECT_EQ(PlatformMac->RefCount(), 1); // the registry; PlatformMac does not count
  EXPECT_EQ(PlatformMac->FrameClass(), nullptr);
  EXPECT_EQ(PlatformMac->Title(), nullptr);

  Kivra::Mac::UnregisterServices();
  EXPECT_EQ(PlatformMac, nullptr);
  EXPECT_FALSE(SavedWindowService);
  EXPECT_EQ(RegisteredWindowService(), Platform);
  EXPECT_EQ(TPlatformServices::Current().Count(), registered);
}

TEST_F(RegistrationTest, TheDecoratorIsFreedAtUnregisterServicesWhenNoFormHoldsIt) {
  const int before = StyleChangedSubscriptions();
  Kivra::Mac::RegisterServices();
  EXPECT_EQ(StyleChangedSubscriptions(), before + 1);
  {
    auto first = MakeForm("First");
    auto second = MakeForm("Second");
    EXPECT_EQ(first->WindowService(), static_cast<IFMXWindowService*>(PlatformMac));
    EXPECT_EQ(PlatformMac->RefCount(), 3); // the registry and the two forms
  }
  EXPECT_EQ(PlatformMac->RefCount(), 1);
  Kivra::Mac::UnregisterServices();
  // Its destructor ended its subscription.
  EXPECT_EQ(StyleChangedSubscriptions(), before);
}

TEST_F(RegistrationTest, WithoutAWindowServiceNothingIsRegisteredAndNothingRestored) {
  TPlatformServices::Current().RemovePlatformService(IFMXWindowService::IID);
  const int before = StyleChangedSubscriptions();
  const int registered = TPlatformServices::Current().Count();
  EXPECT_NO_THROW(Kivra::Mac::RegisterServices());
  EXPECT_NE(PlatformMac, nullptr); // created all the same
  EXPECT_FALSE(SavedWindowService);
  EXPECT_FALSE(TPlatformServices::Current().SupportsPlatformService(IFMXWindowService::IID));
  EXPECT_EQ(TPlatformServices::Current().Count(), registered);
  // No form can be made without a window service.
  EXPECT_THROW(MakeForm("Refused"), EUnsupportedPlatformService);

  EXPECT_NO_THROW(Kivra::Mac::UnregisterServices());
  EXPECT_EQ(PlatformMac, nullptr);
  // No empty service was registered, and the decorator nothing counted is gone.
  EXPECT_FALSE(TPlatformServices::Current().SupportsPlatformService(IFMXWindowService::IID));
  EXPECT_EQ(TPlatformServices::Current().Count(), registered);
  EXPECT_EQ(StyleChangedSubscriptions(), before);
  TPlatformServices::Current().AddPlatformService(IFMXWindowService::IID, Platform);
}

class DoubleDensityTest : public FrameTest {};

TEST_F(DoubleDensityTest, GetWindowScaleAnswersOneWhereThePlatformAnswersTwo) {
  TInterfacePtr<IFMXWindowService> platform(new TTestWindowService(2.0f, OwnFrameClass()));
  StartPack(platform);
  TStyleManager::SetStyle(MakeSheet());
  auto form = MakeForm("Double density");
  EXPECT_EQ(platform->GetWindowScale(form.get()), 2.0f);
  EXPECT_EQ(form->WindowService()->GetWindowScale(form.get()), 1.0f);
  EXPECT_EQ(form->GetSceneScale(), 2.0f); // the form's own drawing keeps the window's scale
}

// --- The units --------------------------------------------------------------------------------

TEST_F(RegistrationTest, TheKivraUnitRegistersOnceAndUnregistersWhenItsCounterIsBackAtZero) {
  TUnitEntry kivra = Kivra::UnitEntry();
  kivra.Initialization();
  TPlatformMac* first = PlatformMac;
  ASSERT_NE(first, nullptr);
  kivra.Initialization(); // the body runs once
  EXPECT_EQ(PlatformMac, first);
  EXPECT_EQ(Kivra::GuardCounter(), -2);
  kivra.Finalization();
  EXPECT_EQ(PlatformMac, first); // not back at 0 yet
  kivra.Finalization();
  EXPECT_EQ(PlatformMac, nullptr);
  EXPECT_EQ(RegisteredWindowService(), Platform);
  EXPECT_EQ(Kivra::GuardCounter(), 0);
}

TEST_F(RegistrationTest, KivraMacRegistersSierraStyleForOSXAndReleasesTheSavedServiceAtTheEnd) {
  // Kivra.Mac has run: dropping the set style brings back the platform's default, "sierrastyle".
  TStyleManager::SetStyle(nullptr);
  TFmxObject* active = TStyleManager::ActiveStyle();
  ASSERT_NE(active, nullptr);
  EXPECT_NE(active->FindStyleResource("titlestyle"), nullptr);
  EXPECT_EQ(Kivra::Mac::GuardCounter(), -1);

  // Its finalisation releases a service still held (not on the normal path).
  Kivra::Mac::RegisterServices();
  ASSERT_TRUE(SavedWindowService);
  // Put the platform's service back by hand, as UnregisterServices would, keeping the saved one.
  TPlatformServices::Current().RemovePlatformService(IFMXWindowService::IID);
  TPlatformServices::Current().AddPlatformService(IFMXWindowService::IID, Platform);
  PlatformMac = nullptr;
  Platform.Reset();
  FrameTest::TearDown();
  EXPECT_FALSE(SavedWindowService);
  EXPECT_EQ(Kivra::Mac::GuardCounter(), 0);
}

class ShutdownTest : public FrameTest {};

TEST_F(ShutdownTest, TheHaltPutsThePlatformsServiceBackAfterTheFormsAndStylesAreGone) {
  StartPack();
  ASSERT_NE(PlatformMac, nullptr);
  TInterfacePtr<IFMXWindowService> platform = SavedWindowService;
  // An exit procedure sees the decorator still in place.
  bool decoratorAtExit = false;
  AddExitProc([&] {
    decoratorAtExit =
        RegisteredWindowService().Get() == static_cast<IFMXWindowService*>(PlatformMac);
  });
  Halt(0);
  FTable.reset();
  SetRunningUnitTable(nullptr);
  EXPECT_TRUE(decoratorAtExit);
  EXPECT_EQ(PlatformMac, nullptr);
  EXPECT_FALSE(SavedWindowService);
  EXPECT_EQ(Kivra::GuardCounter(), 0);
  EXPECT_EQ(Kivra::Mac::GuardCounter(), 0);
}

// --- The cached title and style changes ---------------------------------------------------------

class TitleCacheTest : public FrameTest {
protected:
  void SetUp() override {
    StartPack(TInterfacePtr<IFMXWindowService>(new TTestWindowService(1.0f, OwnFrameClass())));
    TStyleManager::SetStyle(MakeSheet());
  }
};

TEST_F(TitleCacheTest, TheFirstHookedWindowFillsTheCacheAndAStyleChangeFreesIt) {
  EXPECT_EQ(PlatformMac->Title(), nullptr);
  auto form = MakeForm("No toolbar");
  // Filled by the hook whether or not the form has a toolbar.
  ASSERT_NE(PlatformMac->Title(), nullptr);
  EXPECT_TRUE(PlatformMac->Title()->Is<TCustomStyleObject>());
  EXPECT_EQ(PlatformMac->Title()->ClassType()->Name(), "TActiveStyleObject");

  TStyleManager::SetStyle(MakeSheet({.Bar1 = 0xFF102030}));
  EXPECT_EQ(PlatformMac->Title(), nullptr);
  // A change while nothing is cached changes nothing.
  TMessageManager::DefaultManager().SendMessage(nullptr, TStyleChangedMessage(nullptr, nullptr));
  EXPECT_EQ(PlatformMac->Title(), nullptr);
  // Any style-change message counts, whatever its sender and scene.
  PlatformMac->SetTitle(Kivra::Mac::FindTitle(form.get()));
  ASSERT_NE(PlatformMac->Title(), nullptr);
  TMessageManager::DefaultManager().SendMessage(form.get(),
                                                TStyleChangedMessage(nullptr, form.get()));
  EXPECT_EQ(PlatformMac->Title(), nullptr);
}

} // namespace
} // namespace FrameTest
