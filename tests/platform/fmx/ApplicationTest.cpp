// The application's life: forms recorded before the run and created by it, the main form shown,
// termination, and the halt routine's order (forms first, then the units in reverse).

#include "platform/fmx/Form.h"
#include "platform/fmx/PlatformServices.h"
#include "platform/fmx/Screen.h"
#include "platform/fmx/StyleManager.h"
#include "platform/rtl/ClassBuilder.h"
#include "tests/platform/fmx/FrameworkFixture.h"

namespace Fmx {
namespace {

std::vector<std::string>* Journal = nullptr; // not owned: the running test's log

// A form without a stored definition (its construction skips the read) that logs its end.
class TJournalForm : public TForm {
  FMX_CLASS(TJournalForm, TForm)
public:
  explicit TJournalForm(TComponent* owner) : TForm(owner) {}
  ~TJournalForm() override {
    if (Journal) Journal->push_back("form destroyed");
  }
  void AfterConstruction(TFormInit) override {
    SetCaption("Journal");
    TForm::AfterConstruction(TFormInit::NoDefinition);
  }
};

} // namespace

FMX_IMPLEMENT_CLASS(TJournalForm, )

namespace {

TJournalForm* MainWindow = nullptr;
TJournalForm* SecondWindow = nullptr;

class ApplicationTest : public FrameworkTest {
protected:
  void SetUp() override {
    Journal = &FLog;
    MainWindow = SecondWindow = nullptr;
    // Two units of the tests' own where the pack's units sit, logging their finalisation.
    StartUp({{"Probe.A", [] {}, [] { Journal->push_back("finalise A"); }},
             {"Probe.B", [] {}, [] { Journal->push_back("finalise B"); }}});
    UseEmptyStyle();
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    Journal = nullptr;
  }
  std::vector<std::string> FLog;
};

TEST_F(ApplicationTest, CreateFormBeforeRunOnlyRecords) {
  Application->Initialize();
  Application->CreateForm(MainWindow);
  Application->CreateForm(SecondWindow);
  EXPECT_EQ(MainWindow, nullptr);
  EXPECT_EQ(Application->PendingFormCount(), 2);
  EXPECT_EQ(Application->ComponentCount(), 0);
  EXPECT_EQ(Screen->FormCount(), 0);
  EXPECT_TRUE(Backend().ZOrder().empty());
}

TEST_F(ApplicationTest, RunCreatesTheRecordedFormsAndShowsTheFirst) {
  Application->Initialize();
  Application->CreateForm(MainWindow);
  Application->CreateForm(SecondWindow);
  Application->Run(); // the offscreen loop returns at once: nothing can happen

  ASSERT_NE(MainWindow, nullptr);
  ASSERT_NE(SecondWindow, nullptr);
  EXPECT_EQ(Application->PendingFormCount(), 0);
  EXPECT_EQ(Application->MainForm(), MainWindow);
  EXPECT_EQ(MainWindow->Owner(), Application);
  EXPECT_EQ(Screen->FormCount(), 2);
  EXPECT_TRUE(MainWindow->Handle()->Wnd()->IsShown());
  EXPECT_FALSE(SecondWindow->Handle()->Wnd()->IsShown());
  EXPECT_EQ(Backend().ActiveWindow(), MainWindow->Handle()->Wnd());

  // Once running, CreateForm creates at once.
  TJournalForm* late = nullptr;
  Application->CreateForm(late);
  EXPECT_NE(late, nullptr);
}

TEST_F(ApplicationTest, ClosingTheMainWindowTerminates) {
  Application->CreateForm(MainWindow);
  Application->CreateForm(SecondWindow);
  Application->Run();
  SecondWindow->Show();
  EXPECT_TRUE(SecondWindow->Handle()->Wnd()->PerformClose());
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(MainWindow->Handle()->Wnd()->PerformClose());
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(Backend().IsTerminated());
}

// The keys reach the active window through the backend, as typed keys do.
void PressCommand(uint16_t key, Native::TShiftState extra = 0) {
  Native::TKeyEventArgs args;
  args.Key = key;
  args.Shift = Native::ssCtrl | extra;
  PlatformNative()->Backend().DispatchKeyDown(args);
}

TEST_F(ApplicationTest, CtrlWClosesTheActiveWindowAndCtrlQTheApplication) {
  Application->CreateForm(MainWindow);
  Application->CreateForm(SecondWindow);
  Application->Run();
  SecondWindow->Show();
  ASSERT_EQ(Backend().ActiveWindow(), SecondWindow->Handle()->Wnd());
  // Shift or Alt make other shortcuts.
  PressCommand('W', Native::ssShift);
  PressCommand('Q', Native::ssAlt);
  EXPECT_TRUE(SecondWindow->Visible());
  EXPECT_FALSE(Application->Terminated());
  PressCommand('W');
  EXPECT_FALSE(SecondWindow->Visible());
  EXPECT_FALSE(SecondWindow->Handle()->Wnd()->IsShown());
  EXPECT_FALSE(Application->Terminated()) << "closing a second window leaves the program running";
  // Ctrl+Q from another window still closes the main one, which ends the run.
  SecondWindow->Show();
  PressCommand('Q');
  EXPECT_FALSE(MainWindow->Handle()->Wnd()->IsShown());
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(Backend().IsTerminated());
}

TEST_F(ApplicationTest, CtrlWOnTheMainWindowEndsTheRun) {
  Application->CreateForm(MainWindow);
  Application->Run();
  PressCommand('W');
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(ApplicationTest, HaltDestroysTheFormsBeforeFinalisingTheUnitsInReverse) {
  Application->CreateForm(MainWindow);
  Application->Run();
  TStyleManager::RegisterPlatformStyleResource(TOSPlatform::OSX, "anything");
  TPlatformNative* platform = PlatformNative();
  EXPECT_GT(platform->RefCount(), 1); // the registry's references and the form's

  EXPECT_EQ(Halt(0), 0);
  FTable.reset();
  EXPECT_EQ(FLog, (std::vector<std::string>{"form destroyed", "finalise B", "finalise A"}));
  // FMX.Forms dropped the style table and Screen; FMX.Platform released the registry, and with
  // it the platform and Application.
  EXPECT_EQ(Screen, nullptr);
  EXPECT_EQ(Application, nullptr);
  EXPECT_EQ(PlatformNative(), nullptr);
  EXPECT_EQ(TPlatformServices::Current().Count(), 0);
  try {
    TStyleManager::ActiveStyle();
    FAIL();
  } catch (const EStyleError& e) {
    EXPECT_STREQ(e.what(), "No platform styles found");
  }
}

TEST_F(ApplicationTest, EachUnitStepRunsOnceThroughItsGuard) {
  // A second start-up of the same units runs no body: the platform object stays the first one.
  TPlatformNative* first = PlatformNative();
  TUnitTable again({FmxStylesUnit(), FmxPlatformUnit(), FmxFormsUnit()});
  again.Initialize();
  EXPECT_EQ(PlatformNative(), first);
  again.Finalize(); // back to one start: nothing is released yet
  EXPECT_EQ(PlatformNative(), first);
  EXPECT_NE(Screen, nullptr);
}

} // namespace
} // namespace Fmx
