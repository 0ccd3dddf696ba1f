#pragma once

// The message-dispatch runtime: interned selectors, classes with single inheritance, instance
// methods with type encodings, method exchange, and sending a message by looking the selector up
// through the receiver's class at every send.
//
// An implementation is a plain function whose first two parameters are the receiver and the
// selector it was called by, followed by the message's arguments, for example
//   void DrawRect(TId self, TSel cmd, NSRect rect);
// Its type encoding spells that signature: "v@:{NSRect={NSPoint=ff}{NSSize=ff}}". A send checks
// that the arguments it passes match the encoding of the method it found before calling, so a
// wrong signature is an exception rather than a corrupted stack.
//
// Everything here runs on the main thread only; the runtime takes no locks.

#include "platform/native/Class.h"
#include "platform/native/Geometry.h"
#include "platform/native/NativeObject.h"

#include <stdexcept>
#include <string>

namespace Native {

// An interned selector: one object per distinct name, so selectors compare by pointer.
struct TSelector {
  std::string FName;
};

// Raised by a send that finds no method, or finds one whose encoding differs from the
// arguments passed; and by class_addMethod when an encoding contradicts the implementation.
class EMessageError : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

TSel sel_getUid(const char* name);
const char* sel_getName(TSel sel);

// The class a send to the object looks in; nullptr for a nil object.
TClass* object_getClass(TId object);
// The registered class of that name, or nullptr.
TClass* objc_getClass(const char* name);
const char* class_getName(TClass* cls);
TClass* class_getSuperclass(TClass* cls);

// Registers a new class (superclass may be nullptr for a root class). Registering a name twice
// answers the existing class when the superclass agrees and throws EMessageError otherwise.
TClass* RegisterClass(const char* name, TClass* superclass);

// Adds an instance method to cls. Answers false and adds nothing when cls itself already has a
// method for the selector; a method inherited from a superclass is overridden.
bool class_addMethod(TClass* cls, TSel name, TImp imp, const char* types);
// The method instances of cls answer to, searching superclasses; nullptr when there is none.
TMethod* class_getInstanceMethod(TClass* cls, TSel name);
// The two methods trade implementations; every instance of every class that reaches these
// methods sees the change from the next send on.
void method_exchangeImplementations(TMethod* a, TMethod* b);
TImp method_getImplementation(TMethod* m);
const char* method_getTypeEncoding(TMethod* m);

// Type encodings of the argument and result types a method may use.
template <class T> struct TTypeEncoding;
template <> struct TTypeEncoding<void> { static constexpr const char* Value = "v"; };
template <> struct TTypeEncoding<TId> { static constexpr const char* Value = "@"; };
template <> struct TTypeEncoding<TSel> { static constexpr const char* Value = ":"; };
template <> struct TTypeEncoding<bool> { static constexpr const char* Value = "B"; };
template <> struct TTypeEncoding<int> { static constexpr const char* Value = "i"; };
template <> struct TTypeEncoding<float> { static constexpr const char* Value = "f"; };
template <> struct TTypeEncoding<double> { static constexpr const char* Value = "d"; };
template <> struct TTypeEncoding<void*> { static constexpr const char* Value = "^v"; };
template <> struct TTypeEncoding<NSPoint> { static constexpr const char* Value = "{NSPoint=ff}"; };
template <> struct TTypeEncoding<NSSize> { static constexpr const char* Value = "{NSSize=ff}"; };
template <> struct TTypeEncoding<NSRect> {
  static constexpr const char* Value = "{NSRect={NSPoint=ff}{NSSize=ff}}";
};

// The encoding of an implementation R (*)(TId, TSel, A...).
template <class R, class... A> std::string EncodingOf() {
  std::string s = TTypeEncoding<R>::Value;
  s += "@:";
  ((s += TTypeEncoding<A>::Value), ...);
  return s;
}

// Type-checked form: throws EMessageError when types does not spell the implementation's
// signature, so a method can never be registered under a wrong encoding.
template <class R, class... A>
bool class_addMethod(TClass* cls, TSel name, R (*imp)(TId, TSel, A...), const char* types) {
  if (!types || EncodingOf<R, A...>() != types)
    throw EMessageError(std::string("type encoding does not match the implementation of ") +
                        sel_getName(name));
  return class_addMethod(cls, name, reinterpret_cast<TImp>(imp), types);
}

namespace Detail {
// Finds the method for a send and checks its encoding; throws EMessageError.
TMethod* LookUpForSend(TId self, TSel op, const std::string& types);
} // namespace Detail

// Sends a message: looks the selector up through the receiver's class now, checks the found
// method's encoding against R and A..., and calls its implementation. A send to nil does nothing
// and answers R's zero value.
template <class R = void, class... A> R objc_msgSend(TId self, TSel op, A... args) {
  if (!self) return R();
  static const std::string types = EncodingOf<R, A...>();
  TMethod* m = Detail::LookUpForSend(self, op, types);
  auto imp = reinterpret_cast<R (*)(TId, TSel, A...)>(m->Implementation());
  return imp(self, op, args...);
}

} // namespace Native
