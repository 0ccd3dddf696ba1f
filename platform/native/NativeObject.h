#pragma once

// The root of every object that receives messages through the runtime. Its only state is the
// class pointer that every send looks up, so changing a class's methods changes every instance.

#include "platform/native/Class.h"

namespace Native {

class TNativeObject {
public:
  // cls: not owned; classes live for the whole process.
  explicit TNativeObject(TClass* cls) : FIsa(cls) {}
  virtual ~TNativeObject() = default;
  TNativeObject(const TNativeObject&) = delete;
  TNativeObject& operator=(const TNativeObject&) = delete;

  TClass* Isa() const { return FIsa; }

private:
  TClass* FIsa;
};

using TId = TNativeObject*;

} // namespace Native
