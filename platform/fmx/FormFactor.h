#pragma once
// TFormFactor: the size and the kinds of device a form was designed for. Stored with the form;
// it changes nothing at run time on a desktop.

#include "platform/rtl/Persistent.h"

namespace Fmx {

enum class TDeviceKind { Desktop, iPhone, iPad };
FMX_ENUM_TYPE(TDeviceKind, "Desktop", "iPhone", "iPad")
using TDeviceKinds = TSet<TDeviceKind>;

class TFormFactor : public TPersistent {
  FMX_CLASS(TFormFactor, TPersistent)
public:
  TFormFactor() = default;

  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t v) { FWidth = v; }
  int32_t Height() const { return FHeight; }
  void SetHeight(int32_t v) { FHeight = v; }
  TDeviceKinds Devices() const { return FDevices; }
  void SetDevices(TDeviceKinds v) { FDevices = v; }
  void Assign(const TPersistent* source) override;

private:
  int32_t FWidth = 320;
  int32_t FHeight = 480;
  TDeviceKinds FDevices;
};

} // namespace Fmx
