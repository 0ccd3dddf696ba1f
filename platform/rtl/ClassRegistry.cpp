/*
 * Keeps one process-wide map from class name to class, reached through Instance, which the free
 * functions below forward to. Register fills it ancestors first, Get and Find read it, and
 * Unregister removes one entry.
 */
#include "platform/rtl/ClassRegistry.h"

#include "platform/rtl/Persistent.h"
#include "platform/rtl/SysUtils.h"

#include <vector>

namespace Fmx {

TClassRegistry& TClassRegistry::Instance() {
  static TClassRegistry registry;
  return registry;
}

void TClassRegistry::Register(TClassRef cls) {
  // Ancestors first, from TPersistent down, so a failing name leaves the lower ones untouched.
  std::vector<TClassRef> chain;
  // Walks from the class up through its parents and stops after TPersistent, so for a TButton
  // under TControl the chain is TButton, TControl, TPersistent.
  for (TClassRef c = cls; c && c != TPersistent::StaticClass()->Parent(); c = c->Parent()) {
    chain.push_back(c);
    if (c == TPersistent::StaticClass()) break;
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    TClassRef c = *it;
    // Only the class itself throws on a taken name: an ancestor whose name another class holds is
    // skipped, and ancestors handled before the throw stay registered.
    auto& slot = FClasses[c->Name()];
    if (!slot) {
      slot = c;
    } else if (slot != c && c == cls) {
      throw EFilerError(Format(Msg::DuplicateClass, {c->Name()}));
    }
  }
}

void TClassRegistry::Unregister(TClassRef cls) {
  auto it = FClasses.find(cls->Name());
  // A name now held by another class is left alone.
  if (it != FClasses.end() && it->second == cls) FClasses.erase(it);
}

TClassRef TClassRegistry::Get(std::string_view name) const {
  auto it = FClasses.find(name);
  return it == FClasses.end() ? nullptr : it->second;
}

TClassRef TClassRegistry::Find(std::string_view name) const {
  TClassRef c = Get(name);
  if (!c) throw EClassNotFound(Format(Msg::ClassNotFound, {std::string(name)}));
  return c;
}

void RegisterClass(TClassRef cls) { TClassRegistry::Instance().Register(cls); }

void RegisterClasses(std::initializer_list<TClassRef> classes) {
  for (TClassRef c : classes) RegisterClass(c);
}

void RegisterFmxClasses(std::initializer_list<TClassRef> classes) { RegisterClasses(classes); }

TClassRef GetClass(std::string_view name) { return TClassRegistry::Instance().Get(name); }
TClassRef FindClass(std::string_view name) { return TClassRegistry::Instance().Find(name); }

} // namespace Fmx
