/*
 * Gives TInterfacedObject its run-time class and its counting: QueryInterface answers only
 * IInterface, and Release frees the object at zero.
 */
#include "platform/rtl/Interfaces.h"

#include <cstdio>

namespace Fmx {

TClassRef TInterfacedObject::StaticClass() {
  static TClass cls("TInterfacedObject", TObject::StaticClass(), nullptr);
  return &cls;
}

std::string TGUID::ToString() const {
  // The braced form takes 38 characters, plus the terminating null.
  char buf[39];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2, D3,
                D4[0], D4[1], D4[2], D4[3], D4[4], D4[5], D4[6], D4[7]);
  return buf;
}

bool TInterfacedObject::QueryInterface(const TGUID& iid, void** obj) {
  if (GetInterface<IInterface>(this, iid, obj)) return true;
  *obj = nullptr;
  return false;
}

int32_t TInterfacedObject::Release() {
  int32_t count = --FRefCount;
  if (count == 0) delete this;
  return count;
}

} // namespace Fmx
