#pragma once
// TPlatformServices: the process-wide registry of platform services, interface identifier to
// the counted object that implements it. The platform registers its services at start-up; the
// pack may take one out and put another in its place.

#include "platform/rtl/Interfaces.h"

#include <map>
#include <memory>
#include <tuple>

namespace Fmx {

class TPlatformServices {
public:
  // The registry, created on first use; ReleaseCurrent drops it (the end of the platform unit).
  static TPlatformServices& Current();
  static void ReleaseCurrent();

  // Registers Service under Iid; an identifier already held fails with "Service %s already
  // registered" (the identifier in braced form).
  void AddPlatformService(const TGUID& iid, TInterfacePtr<IInterface> service);
  // Drops the entry for Iid, releasing the registry's reference; unknown identifiers are ignored.
  void RemovePlatformService(const TGUID& iid);
  // The registered object for Iid, or null.
  TInterfacePtr<IInterface> GetPlatformService(const TGUID& iid) const;
  // Whether a service is registered for I; when it is, delivers it as an I into Service.
  template <class I> bool SupportsPlatformService(TInterfacePtr<I>& service) const {
    service = Supports<I>(GetPlatformService(I::IID));
    return static_cast<bool>(service);
  }
  bool SupportsPlatformService(const TGUID& iid) const { return static_cast<bool>(GetPlatformService(iid)); }
  int Count() const { return static_cast<int>(FServices.size()); }

  ~TPlatformServices();

private:
  struct TGUIDLess {
    bool operator()(const TGUID& a, const TGUID& b) const {
      return std::tie(a.D1, a.D2, a.D3) < std::tie(b.D1, b.D2, b.D3) ||
             (std::tie(a.D1, a.D2, a.D3) == std::tie(b.D1, b.D2, b.D3) &&
              std::lexicographical_compare(a.D4, a.D4 + 8, b.D4, b.D4 + 8));
    }
  };
  std::map<TGUID, TInterfacePtr<IInterface>, TGUIDLess> FServices;
};

} // namespace Fmx
