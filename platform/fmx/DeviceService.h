#pragma once
// IDeviceBehaviorService: what the platform says about the device it runs on. The style manager
// asks it for the current platform when it picks the platform's default style.

#include "platform/fmx/Types.h"
#include "platform/rtl/Interfaces.h"

namespace Fmx {

enum class TDeviceClass { Unknown, Desktop, Phone, Tablet };

class IDeviceBehaviorService : public virtual IInterface {
  FMX_INTERFACE_ID("{1B9D5E8E-4A70-4C43-A8D6-5A3E0F8E3C21}")
  virtual TDeviceClass GetDeviceClass() = 0;
  // The platform of the running system; a system that is none of TOSPlatform's fails with
  // "Unsupported OS version: %s".
  virtual TOSPlatform GetOSPlatform() = 0;

protected:
  ~IDeviceBehaviorService() = default;
};

} // namespace Fmx
