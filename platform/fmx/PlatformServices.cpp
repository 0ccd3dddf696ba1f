#include "platform/fmx/PlatformServices.h"

namespace Fmx {

namespace {
std::unique_ptr<TPlatformServices>& CurrentServices() {
  static std::unique_ptr<TPlatformServices> current;
  return current;
}
} // namespace

TPlatformServices& TPlatformServices::Current() {
  auto& current = CurrentServices();
  if (!current) current = std::make_unique<TPlatformServices>();
  return *current;
}

void TPlatformServices::ReleaseCurrent() {
  // Moved out first: a service freed here may still ask the registry for something.
  std::unique_ptr<TPlatformServices> old = std::move(CurrentServices());
  old.reset();
}

TPlatformServices::~TPlatformServices() {
  // Services are released one at a time, newest identifier last, outside the map's own teardown.
  while (!FServices.empty()) {
    auto node = FServices.extract(FServices.begin());
    node.mapped().Reset();
  }
}

void TPlatformServices::AddPlatformService(const TGUID& iid, TInterfacePtr<IInterface> service) {
  if (FServices.contains(iid))
    throw EListError(Format(Msg::ServiceAlreadyRegistered, {iid.ToString()}));
  FServices.emplace(iid, std::move(service));
}

void TPlatformServices::RemovePlatformService(const TGUID& iid) {
  // Taken out of the map before the reference goes: the service's destructor may use the registry.
  auto node = FServices.extract(iid);
  if (!node.empty()) node.mapped().Reset();
}

TInterfacePtr<IInterface> TPlatformServices::GetPlatformService(const TGUID& iid) const {
  auto it = FServices.find(iid);
  return it == FServices.end() ? nullptr : it->second;
}

} // namespace Fmx
