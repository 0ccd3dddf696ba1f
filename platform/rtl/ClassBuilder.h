#pragma once
// Describing a class: its published properties and fields, written once in the class's .cpp:
//
//   FMX_IMPLEMENT_CLASS(TRectangle,
//     .Property("XRadius", &TRectangle::XRadius, &TRectangle::SetXRadius, 0.0f)
//     .Object("Fill", &TRectangle::Fill))
//
// Property types are taken from the getter's C++ type (int32_t, int64_t, bool, float, double,
// std::string, enumerations with FMX_ENUM_TYPE, TSet<E>); an explicit TTypeInfo overrides that
// for integers with named constants (colours, cursors) and for date-time floats.

#include "platform/rtl/Object.h"

#include <type_traits>

namespace Fmx {

template <class T> TClass::TFactory MakeFactory() {
  if constexpr (std::is_abstract_v<T>) {
    return nullptr;
  } else if constexpr (std::is_constructible_v<T, TComponent*>) {
    return [](TComponent* owner) -> std::unique_ptr<TObject> { return std::make_unique<T>(owner); };
  } else if constexpr (std::is_default_constructible_v<T>) {
    return [](TComponent*) -> std::unique_ptr<TObject> { return std::make_unique<T>(); };
  } else {
    return nullptr;
  }
}

// The type description of object-valued properties of a class (one per class, kept forever).
const TTypeInfo& ClassTypeInfo(TClassRef (*classOf)());

template <class T> class TClassBuilder {
public:
  explicit TClassBuilder(TClass& cls) : FClass(cls) {}

  // A property with getter and setter methods (of T or of a base of T).
  template <class R, class P, class C>
  TClassBuilder& Property(std::string name, R (C::*get)() const, void (C::*set)(P),
                          std::optional<std::decay_t<R>> def = std::nullopt) {
    return Property(std::move(name), TTypeOf<std::decay_t<R>>::Info(), get, set, def);
  }
  template <class R, class P, class C>
  TClassBuilder& Property(std::string name, const TTypeInfo& type, R (C::*get)() const,
                          void (C::*set)(P), std::optional<std::decay_t<R>> def = std::nullopt) {
    static_assert(std::is_base_of_v<C, T>, "accessors of another class");
    using V = std::decay_t<R>;
    TPropInfo p;
    p.Name = std::move(name);
    p.Type = &type;
    p.Get = [get](const TObject& o) { return TTypeOf<V>::To((static_cast<const T&>(o).*get)()); };
    p.Set = [set](TObject& o, const TValue& v) { (static_cast<T&>(o).*set)(TTypeOf<V>::From(v)); };
    if (def) p.Default = TTypeOf<V>::To(*def);
    FLast = &FClass.AddProperty(std::move(p));
    return *this;
  }

  // A property read and written straight through a data member.
  template <class F>
  TClassBuilder& Field(std::string name, F T::*field, std::optional<std::type_identity_t<F>> def = std::nullopt) {
    return Field(std::move(name), TTypeOf<F>::Info(), field, def);
  }
  template <class F>
  TClassBuilder& Field(std::string name, const TTypeInfo& type, F T::*field,
                       std::optional<std::type_identity_t<F>> def = std::nullopt) {
    TPropInfo p;
    p.Name = std::move(name);
    p.Type = &type;
    p.Get = [field](const TObject& o) { return TTypeOf<F>::To(static_cast<const T&>(o).*field); };
    p.Set = [field](TObject& o, const TValue& v) { static_cast<T&>(o).*field = TTypeOf<F>::From(v); };
    if (def) p.Default = TTypeOf<F>::To(*def);
    FLast = &FClass.AddProperty(std::move(p));
    return *this;
  }

  // A read-only property (stored values for it fail with "Property is read-only").
  template <class R> TClassBuilder& ReadOnly(std::string name, R (T::*get)() const) {
    using V = std::decay_t<R>;
    TPropInfo p;
    p.Name = std::move(name);
    p.Type = &TTypeOf<V>::Info();
    p.Get = [get](const TObject& o) { return TTypeOf<V>::To((static_cast<const T&>(o).*get)()); };
    FLast = &FClass.AddProperty(std::move(p));
    return *this;
  }

  // An object-valued property: a sub-object the class owns (margins, fill, text settings, a
  // collection). Stored values reach its own properties through dotted names.
  template <class O> TClassBuilder& Object(std::string name, O* (T::*get)() const) {
    TPropInfo p;
    p.Name = std::move(name);
    p.Type = &ClassTypeInfo(&O::StaticClass);
    p.Get = [get](const TObject& o) {
      return TValue::Object(const_cast<std::remove_const_t<O>*>((static_cast<const T&>(o).*get)()));
    };
    FLast = &FClass.AddProperty(std::move(p));
    return *this;
  }
  // An object reference that can be set (to another component, or to nil).
  template <class O>
  TClassBuilder& Reference(std::string name, O* (T::*get)() const, void (T::*set)(O*)) {
    TPropInfo p;
    p.Name = std::move(name);
    p.Type = &ClassTypeInfo(&O::StaticClass);
    p.Get = [get](const TObject& o) { return TValue::Object((static_cast<const T&>(o).*get)()); };
    p.Set = [set](TObject& o, const TValue& v) {
      (static_cast<T&>(o).*set)(ObjectAs<O>(v.AsObject()));
    };
    p.Default = TValue::Object(nullptr);
    FLast = &FClass.AddProperty(std::move(p));
    return *this;
  }

  // Stored predicate for the last property described.
  TClassBuilder& Stored(bool (T::*pred)() const) {
    FLast->Stored = [pred](const TObject& o) { return (static_cast<const T&>(o).*pred)(); };
    return *this;
  }

  // A published component field of a form class.
  template <class C> TClassBuilder& Component(std::string name, C* T::*field) {
    TFieldInfo f;
    f.Name = std::move(name);
    f.ClassType = C::StaticClass();
    f.Assign = [field](TObject& o, TObject* child) { static_cast<T&>(o).*field = ObjectAs<C>(child); };
    FClass.AddField(std::move(f));
    return *this;
  }

  bool Finish() const { return true; }

private:
  TClass& FClass;
  TPropInfo* FLast = nullptr;
};

#define FMX_IMPLEMENT_CLASS(TName, ...)                                                            \
  ::Fmx::TClassRef TName::StaticClass() {                                                          \
    static ::Fmx::TClass cls(#TName, TName::inherited::StaticClass(), ::Fmx::MakeFactory<TName>());  \
    static const bool described = ::Fmx::TClassBuilder<TName>(cls) __VA_ARGS__.Finish();           \
    (void)described;                                                                               \
    return &cls;                                                                                   \
  }

} // namespace Fmx
