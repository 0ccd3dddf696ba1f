/*
 * Registers TFormFactor's Width, Height and Devices properties, with defaults 320, 480 and an
 * empty TDeviceKinds.
 */
#include "platform/fmx/FormFactor.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TFormFactor,
  .Property("Width", &TFormFactor::Width, &TFormFactor::SetWidth, 320)
  .Property("Height", &TFormFactor::Height, &TFormFactor::SetHeight, 480)
  .Property("Devices", &TFormFactor::Devices, &TFormFactor::SetDevices, TDeviceKinds()))

void TFormFactor::Assign(const TPersistent* source) {
  // Another TFormFactor is copied field by field; any other source goes to TPersistent's Assign.
  if (auto* other = ObjectAs<TFormFactor>(source)) {
    FWidth = other->FWidth;
    FHeight = other->FHeight;
    FDevices = other->FDevices;
    return;
  }
  TPersistent::Assign(source);
}

} // namespace Fmx
