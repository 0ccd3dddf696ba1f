/*
 * Holds the application's forms: CreateForm queues form requests until Run, which sets the running
 * flag, builds every queued form in order, shows the main form and hands control to the platform
 * loop. Each created form is adopted by the application, so DoneApplication destroys them all, and
 * FormDestroying keeps the main and active pointers from dangling meanwhile.
 */
#include "platform/fmx/Application.h"

#include "platform/fmx/ApplicationService.h"
#include "platform/fmx/CommonCustomForm.h"
#include "platform/fmx/PlatformServices.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/ExitProcs.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TApplication, )

TApplication* Application = nullptr;

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
  // The stream reader names a form uniquely among the application's forms.
  SetFindGlobalComponent([this](std::string_view name) { return FindComponent(name); });
}

TApplication::~TApplication() {
  DoneApplication();
  // Cleared after the components are gone, because the lookup lambda captures this.
  SetFindGlobalComponent(nullptr);
}

void TApplication::Initialize() {}

void TApplication::CreateForm(TClassRef formClass, std::function<void(TCommonCustomForm*)> reference) {
  TPendingForm request{formClass, std::move(reference)};
  if (FRunning) CreateFormNow(request);
  else FPending.push_back(std::move(request));
}

void TApplication::CreateFormNow(const TPendingForm& request) {
  std::unique_ptr<TCommonCustomForm> form = TCommonCustomForm::CreateOfClass(request.FormClass, this);
  TCommonCustomForm* created = form.get();
  Adopt(std::move(form));
  if (request.Reference) request.Reference(created);
  // Only the first form created becomes the main form, unless FormDestroying has since cleared it;
  // the reference callback runs before that.
  if (!FMainForm) FMainForm = created;
}

void TApplication::Run() {
  AddExitProc([] {
    if (Application) Application->DoneApplication();
  });
  FRunning = true;
  std::vector<TPendingForm> pending = std::move(FPending);
  // The moved-from vector is in a valid but unspecified state, so it is emptied explicitly;
  // FRunning is already set, so a form requested during this loop is built at once instead of
  // queued.
  FPending.clear();
  for (const TPendingForm& request : pending) CreateFormNow(request);
  if (FMainForm) FMainForm->Show();
  TInterfacePtr<IFMXApplicationService> service;
  // A Terminate issued while the forms were being created keeps the loop from starting.
  if (!FTerminated && TPlatformServices::Current().SupportsPlatformService(service)) service->Run();
}

void TApplication::Terminate() {
  FTerminated = true;
  TInterfacePtr<IFMXApplicationService> service;
  if (TPlatformServices::Current().SupportsPlatformService(service)) service->Terminate();
}

void TApplication::FormDestroying(TCommonCustomForm* form) {
  if (FMainForm == form) FMainForm = nullptr;
  if (FActiveForm == form) FActiveForm = nullptr;
}

void TApplication::DoneApplication() {
  FActiveForm = nullptr;
  DestroyComponents();
  FMainForm = nullptr;
}

} // namespace Fmx
