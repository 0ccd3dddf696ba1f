/*
 * Keeps two process-long registries, one mapping names to interned selectors and one mapping names
 * to classes, behind C-style functions that tolerate null arguments. Classes and methods are
 * created here and then handed out as raw pointers. Every send goes through LookUpForSend, which
 * finds the method through the receiver's class and compares its stored encoding, as an exact
 * string, with the one the caller built.
 */
#include "platform/native/Runtime.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace Native {

namespace {

// Both registries live until the process ends: selectors and classes are never freed, so the
// pointers handed out stay valid everywhere.
std::unordered_map<std::string, std::unique_ptr<TSelector>>& Selectors() {
  // The table is reached through a pointer that is never deleted, so no destructor runs for it at
  // exit and late lookups still find it.
  static auto* table = new std::unordered_map<std::string, std::unique_ptr<TSelector>>();
  return *table;
}

std::map<std::string, std::unique_ptr<TClass>>& Classes() {
  static auto* table = new std::map<std::string, std::unique_ptr<TClass>>();
  return *table;
}

} // namespace

// Only the first call for a name creates an entry; later calls with that name return the same
// pointer.
TSel sel_getUid(const char* name) {
  auto& table = Selectors();
  auto it = table.find(name);
  if (it == table.end())
    it = table.emplace(name, std::make_unique<TSelector>(TSelector{name})).first;
  return it->second.get();
}

const char* sel_getName(TSel sel) {
  return sel ? sel->FName.c_str() : "<null selector>";
}

TClass* object_getClass(TId object) {
  return object ? object->Isa() : nullptr;
}

TClass* objc_getClass(const char* name) {
  auto it = Classes().find(name);
  return it == Classes().end() ? nullptr : it->second.get();
}

const char* class_getName(TClass* cls) {
  return cls ? cls->Name().c_str() : "nil";
}

TClass* class_getSuperclass(TClass* cls) {
  return cls ? cls->Superclass() : nullptr;
}

TClass* RegisterClass(const char* name, TClass* superclass) {
  if (TClass* existing = objc_getClass(name)) {
    if (existing->Superclass() != superclass)
      throw EMessageError(std::string("class ") + name + " is registered with another superclass");
    return existing;
  }
  // The raw pointer is taken before the move, because the unique_ptr is empty once moved into the
  // map.
  auto cls = std::make_unique<TClass>(name, superclass);
  TClass* result = cls.get();
  Classes().emplace(name, std::move(cls));
  return result;
}

bool class_addMethod(TClass* cls, TSel name, TImp imp, const char* types) {
  if (!cls || !name || !imp || !types) return false;
  return cls->AddMethod(name, imp, types);
}

TMethod* class_getInstanceMethod(TClass* cls, TSel name) {
  return cls ? cls->FindMethod(name) : nullptr;
}

// Swaps through a temporary; a null on either side changes neither method.
void method_exchangeImplementations(TMethod* a, TMethod* b) {
  if (!a || !b) return;
  TImp imp = a->Implementation();
  a->SetImplementation(b->Implementation());
  b->SetImplementation(imp);
}

TImp method_getImplementation(TMethod* m) {
  return m ? m->Implementation() : nullptr;
}

const char* method_getTypeEncoding(TMethod* m) {
  return m ? m->Types().c_str() : nullptr;
}

namespace Detail {

TMethod* LookUpForSend(TId self, TSel op, const std::string& types) {
  TClass* cls = object_getClass(self);
  TMethod* m = cls ? cls->FindMethod(op) : nullptr;
  if (!m)
    throw EMessageError(std::string("unrecognized selector ") + sel_getName(op) +
                        " sent to an instance of " + class_getName(cls));
  // The match is exact: an implementation registered as "v@:f" and sent with a double argument
  // ("v@:d") throws instead of being called.
  if (m->Types() != types)
    throw EMessageError(std::string("message ") + sel_getName(op) + " sent as " + types +
                        " to a method of type " + m->Types());
  return m;
}

} // namespace Detail

} // namespace Native
