#pragma once
// IFMXApplicationService: the platform's run loop, as the application drives it.

#include "platform/rtl/Interfaces.h"

namespace Fmx {

class IFMXApplicationService : public virtual IInterface {
  FMX_INTERFACE_ID("{7C1D9A52-3E64-4F0B-9B21-6D8E5A4C2F17}")
  // Turns the loop until Terminate, or until nothing can happen any more.
  virtual void Run() = 0;
  // Ends the loop at its next turn.
  virtual void Terminate() = 0;
  virtual bool Terminating() = 0;
  // One turn of the loop without waiting; false when nothing was there to do.
  virtual bool HandleMessage() = 0;
  // Waits for the next event or timer, then handles it.
  virtual void WaitMessage() = 0;

protected:
  ~IFMXApplicationService() = default;
};

} // namespace Fmx
