#pragma once
// The class registry: class names (compared ignoring case) to classes, so that a stream can
// create objects by the class name it stores.

#include "platform/rtl/Object.h"
#include "platform/rtl/SysUtils.h"

#include <initializer_list>
#include <string_view>
#include <unordered_map>

namespace Fmx {

class TClassRegistry {
public:
  static TClassRegistry& Instance();

  // Registers the class and each of its ancestors up to TPersistent that is not registered
  // yet. Registering a class again does nothing; another class under a taken name fails with
  // "A class named %s already exists".
  void Register(TClassRef cls);
  void Unregister(TClassRef cls);
  // The class registered under Name, or null.
  TClassRef Get(std::string_view name) const;
  // As Get, failing with "Class %s not found".
  TClassRef Find(std::string_view name) const;
  std::size_t Count() const { return FClasses.size(); }
  // Drops every registration (the end of the process, and tests).
  void Clear() { FClasses.clear(); }

  // Saves and restores the registry around a test.
  class TScope {
  public:
    TScope() : FSaved(Instance().FClasses) {}
    ~TScope() { Instance().FClasses = FSaved; }

  private:
    std::unordered_map<std::string, TClassRef, TTextHash, TTextEqual> FSaved;
  };

private:
  std::unordered_map<std::string, TClassRef, TTextHash, TTextEqual> FClasses;
};

void RegisterClass(TClassRef cls);
void RegisterClasses(std::initializer_list<TClassRef> classes);
// Registers the classes of the list, in list order, as the object-tree classes of the stream
// reader.
void RegisterFmxClasses(std::initializer_list<TClassRef> classes);
TClassRef GetClass(std::string_view name);
TClassRef FindClass(std::string_view name);

} // namespace Fmx
