/*
 * Method lookup for runtime classes. FindMethod and IsSubclassOf walk the superclass chain from
 * this class up to the root, while AddMethod refuses a selector only when this class itself
 * already defines it.
 */
#include "platform/native/Class.h"

namespace Native {

TMethod* TClass::OwnMethod(TSel name) const {
  auto it = FMethods.find(name);
  return it == FMethods.end() ? nullptr : it->second.get();
}

TMethod* TClass::FindMethod(TSel name) const {
  for (const TClass* c = this; c; c = c->FSuperclass)
    if (TMethod* m = c->OwnMethod(name)) return m;
  return nullptr;
}

bool TClass::AddMethod(TSel name, TImp imp, std::string types) {
  if (OwnMethod(name)) return false;
  FMethods.emplace(name, std::make_unique<TMethod>(name, imp, std::move(types)));
  return true;
}

bool TClass::IsSubclassOf(const TClass* other) const {
  for (const TClass* c = this; c; c = c->FSuperclass)
    if (c == other) return true;
  return false;
}

} // namespace Native
