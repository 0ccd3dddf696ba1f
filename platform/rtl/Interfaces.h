#pragma once
// Reference-counted interfaces with identifiers. An interface is an abstract class derived
// (virtually) from IInterface that names its identifier with FMX_INTERFACE_ID; an object that
// implements interfaces derives from TInterfacedObject and answers QueryInterface for each.
// TInterfacePtr is the one counted reference to an interface: it adds a reference when it takes
// an object and releases it when it lets go.

#include "platform/rtl/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Fmx {

// A 128-bit interface identifier, written {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  uint8_t D4[8] = {};

  // Parses the braced form; a malformed text fails to compile where it is a constant and
  // throws EConvertError otherwise.
  static constexpr TGUID FromString(std::string_view text) {
    if (text.size() != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' ||
        text[14] != '-' || text[19] != '-' || text[24] != '-')
      throw EConvertError("'" + std::string(text) + "' is not a valid GUID value");
    auto hex = [&](std::size_t at, int digits) {
      uint32_t v = 0;
      for (int i = 0; i < digits; ++i) {
        char c = text[at + i];
        uint32_t d = c >= '0' && c <= '9'   ? uint32_t(c - '0')
                     : c >= 'A' && c <= 'F' ? uint32_t(c - 'A' + 10)
                     : c >= 'a' && c <= 'f' ? uint32_t(c - 'a' + 10)
                                            : throw EConvertError("'" + std::string(text) +
                                                                  "' is not a valid GUID value");
        v = v * 16 + d;
      }
      return v;
    };
    TGUID g;
    g.D1 = hex(1, 8);
    g.D2 = static_cast<uint16_t>(hex(10, 4));
    g.D3 = static_cast<uint16_t>(hex(15, 4));
    g.D4[0] = static_cast<uint8_t>(hex(20, 2));
    g.D4[1] = static_cast<uint8_t>(hex(22, 2));
    for (int i = 0; i < 6; ++i) g.D4[2 + i] = static_cast<uint8_t>(hex(25 + 2 * i, 2));
    return g;
  }
  // The braced form in upper case.
  std::string ToString() const;
  constexpr bool operator==(const TGUID&) const = default;
};

// Declares the identifier of an interface; put it first in the interface's body.
#define FMX_INTERFACE_ID(Text)                                                                     \
public:                                                                                            \
  static constexpr ::Fmx::TGUID IID = ::Fmx::TGUID::FromString(Text);

// The three operations of every counted interface. Interfaces derive from it virtually, so an
// object implementing several of them has one count and one set of these operations.
class IInterface {
  FMX_INTERFACE_ID("{00000000-0000-0000-C000-000000000046}")
  // Answers the object's implementation of the interface Iid through Obj, with a reference
  // added for the caller; false (and Obj null) when the object does not implement it.
  virtual bool QueryInterface(const TGUID& iid, void** obj) = 0;
  virtual int32_t AddRef() = 0;
  virtual int32_t Release() = 0;

protected:
  // Counted objects are freed by Release, never through an interface.
  ~IInterface() = default;
};

// The counted object: its count is 0 after construction and it frees itself when a Release
// brings the count back to 0. Create it with new and hand it at once to a TInterfacePtr.
class TInterfacedObject : public TObject, public virtual IInterface {
  FMX_CLASS(TInterfacedObject, TObject)
public:
  TInterfacedObject() = default;
  ~TInterfacedObject() override = default;

  bool QueryInterface(const TGUID& iid, void** obj) override;
  int32_t AddRef() override { return ++FRefCount; }
  int32_t Release() override;
  int32_t RefCount() const { return FRefCount; }

protected:
  // For QueryInterface overrides: answers Self as interface I when Iid is I's identifier.
  template <class I, class Self> static bool GetInterface(Self* self, const TGUID& iid, void** obj) {
    if (iid != I::IID) return false;
    I* intf = static_cast<I*>(self);
    intf->AddRef();
    *obj = intf;
    return true;
  }

private:
  int32_t FRefCount = 0;
};

// The one counted reference type for interfaces (and counted objects).
template <class I> class TInterfacePtr {
public:
  TInterfacePtr() = default;
  TInterfacePtr(std::nullptr_t) {}
  // Takes Intf, adding a reference.
  explicit TInterfacePtr(I* intf) : FIntf(intf) {
    if (FIntf) FIntf->AddRef();
  }
  TInterfacePtr(const TInterfacePtr& other) : TInterfacePtr(other.FIntf) {}
  TInterfacePtr(TInterfacePtr&& other) noexcept : FIntf(std::exchange(other.FIntf, nullptr)) {}
  template <class U>
    requires std::is_convertible_v<U*, I*>
  TInterfacePtr(const TInterfacePtr<U>& other) : TInterfacePtr(static_cast<I*>(other.Get())) {}
  ~TInterfacePtr() { Reset(); }

  TInterfacePtr& operator=(TInterfacePtr other) noexcept {
    std::swap(FIntf, other.FIntf);
    return *this;
  }

  // Takes a pointer whose reference the caller already added (the result of QueryInterface).
  static TInterfacePtr Adopt(I* intf) {
    TInterfacePtr p;
    p.FIntf = intf;
    return p;
  }

  I* Get() const { return FIntf; }
  I* operator->() const { return FIntf; }
  I& operator*() const { return *FIntf; }
  explicit operator bool() const { return FIntf != nullptr; }
  // Releases the reference held, if any; the object may be freed here.
  void Reset() {
    if (I* p = std::exchange(FIntf, nullptr)) p->Release();
  }
  bool operator==(const TInterfacePtr& other) const { return FIntf == other.FIntf; }

private:
  I* FIntf = nullptr;
};

// Asks Source for interface I; null when it does not implement it.
template <class I, class S> TInterfacePtr<I> Supports(S* source) {
  if (!source) return nullptr;
  void* obj = nullptr;
  if (!static_cast<IInterface*>(source)->QueryInterface(I::IID, &obj)) return nullptr;
  return TInterfacePtr<I>::Adopt(static_cast<I*>(obj));
}
template <class I, class S> TInterfacePtr<I> Supports(const TInterfacePtr<S>& source) {
  return Supports<I>(source.Get());
}

} // namespace Fmx
