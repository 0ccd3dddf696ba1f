#pragma once

// A class of the message-dispatch runtime: a name, a superclass and a table of instance methods
// keyed by interned selector. Classes live for the whole process in the runtime's registry
// (see Runtime.h); nothing ever frees or unregisters one, so plain pointers to them stay valid.

#include <memory>
#include <string>
#include <unordered_map>

namespace Native {

struct TSelector;
using TSel = const TSelector*;

// A type-erased implementation. The method's type encoding records its real signature; the
// sender casts it back only after checking that encoding (Runtime.h, objc_msgSend).
using TImp = void (*)();

class TClass;

// One entry of a class's method table. Exchanging implementations swaps FImp only: the selector
// and the type encoding stay with the method.
class TMethod {
public:
  TMethod(TSel name, TImp imp, std::string types)
      : FName(name), FImp(imp), FTypes(std::move(types)) {}

  TSel Name() const { return FName; }
  TImp Implementation() const { return FImp; }
  void SetImplementation(TImp imp) { FImp = imp; }
  const std::string& Types() const { return FTypes; }

private:
  TSel FName;
  TImp FImp;
  std::string FTypes;
};

class TClass {
public:
  // superclass: not owned; nullptr for a root class.
  TClass(std::string name, TClass* superclass) : FName(std::move(name)), FSuperclass(superclass) {}

  const std::string& Name() const { return FName; }
  TClass* Superclass() const { return FSuperclass; }

  // The method this class itself defines for the selector, ignoring superclasses; or nullptr.
  TMethod* OwnMethod(TSel name) const;
  // The method instances of this class answer to: this class first, then each superclass.
  TMethod* FindMethod(TSel name) const;
  // Adds a method unless this class itself already has one for the selector (an inherited one
  // is overridden). Answers whether it added.
  bool AddMethod(TSel name, TImp imp, std::string types);
  bool IsSubclassOf(const TClass* other) const;

private:
  std::string FName;
  TClass* FSuperclass;
  std::unordered_map<TSel, std::unique_ptr<TMethod>> FMethods;
};

} // namespace Native
