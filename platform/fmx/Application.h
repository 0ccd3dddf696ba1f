#pragma once
// TApplication: the application object. It records the forms to create until the run loop
// starts, then creates them (the first becomes the main form), shows the main form and runs the
// platform's loop. It owns (holds) every form created through CreateForm.
//
// Shutdown: Run registers the framework's exit procedure, which the halt routine runs before any
// unit is finalised; it clears the active form and destroys every component the application
// holds. A close of the main form's window, or Terminate, ends the loop.

#include "platform/rtl/Component.h"

#include <functional>
#include <vector>

namespace Fmx {

class TCommonCustomForm;

class TApplication : public TComponent {
  FMX_CLASS(TApplication, TComponent)
public:
  explicit TApplication(TComponent* owner = nullptr);
  ~TApplication() override;

  void Initialize();
  // Before Run: records the form class and the variable to receive the instance, creating
  // nothing. Once Run has started: creates the form at once. Reference may be empty.
  void CreateForm(TClassRef formClass, std::function<void(TCommonCustomForm*)> reference);
  template <class T> void CreateForm(T*& reference) {
    CreateForm(T::StaticClass(), [&reference](TCommonCustomForm* form) { reference = static_cast<T*>(form); });
  }
  // Forms recorded and not created yet.
  int PendingFormCount() const { return static_cast<int>(FPending.size()); }

  // Registers the exit procedure, creates every recorded form, shows the main form and runs the
  // platform's loop until it ends.
  void Run();
  void Terminate();
  bool Terminated() const { return FTerminated; }
  // Whether Run has started (it stays so after the loop has returned).
  bool Running() const { return FRunning; }

  TCommonCustomForm* MainForm() const { return FMainForm; }
  TCommonCustomForm* ActiveForm() const { return FActiveForm; }
  void SetActiveForm(TCommonCustomForm* form) { FActiveForm = form; }
  // A form is being destroyed: the application stops naming it.
  void FormDestroying(TCommonCustomForm* form);

  // The framework's exit procedure (see above).
  void DoneApplication();

private:
  struct TPendingForm {
    TClassRef FormClass;
    std::function<void(TCommonCustomForm*)> Reference;
  };
  void CreateFormNow(const TPendingForm& request);

  std::vector<TPendingForm> FPending;
  TCommonCustomForm* FMainForm = nullptr;   // not owned: one of the held components
  TCommonCustomForm* FActiveForm = nullptr; // not owned
  bool FRunning = false;
  bool FTerminated = false;
};

// The application object; null outside the platform's lifetime. Not owned here: the platform
// object owns it.
extern TApplication* Application;

} // namespace Fmx
