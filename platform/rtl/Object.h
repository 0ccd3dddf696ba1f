#pragma once
// The root of the object model: TObject and its run-time class, TClass. A class knows its name,
// its parent, how to create an instance (the virtual constructor), its published properties and
// its published component fields. Classes are described once, in their .cpp file, with
// FMX_IMPLEMENT_CLASS and the typed builder of ClassBuilder.h.

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TypeInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Fmx {

class TComponent;

// A published property: its name, type, accessors and declared default. A property without a
// setter is read-only; a property without a declared default is always stored.
struct TPropInfo {
  std::string Name;
  std::size_t NameHash = 0; // TTextHash of Name, set when the class takes the property
  const TTypeInfo* Type = nullptr;
  std::function<TValue(const TObject&)> Get;
  std::function<void(TObject&, const TValue&)> Set;
  std::optional<TValue> Default;
  std::function<bool(const TObject&)> Stored; // empty: stored unless equal to Default

  bool IsReadOnly() const { return !Set; }
  bool IsStoredIn(const TObject& obj) const;
};

// A published component field of a form class: the reader stores the created child there.
struct TFieldInfo {
  std::string Name;
  TClassRef ClassType = nullptr;
  std::function<void(TObject&, TObject*)> Assign;
};

class TClass {
public:
  using TFactory = std::function<std::unique_ptr<TObject>(TComponent* owner)>;

  TClass(std::string name, TClassRef parent, TFactory factory);
  TClass(const TClass&) = delete;
  TClass& operator=(const TClass&) = delete;

  const std::string& Name() const { return FName; }
  TClassRef Parent() const { return FParent; }
  bool InheritsFrom(TClassRef other) const;
  bool CanCreate() const { return static_cast<bool>(FFactory); }
  // The virtual constructor: a new instance owned by the caller. Throws for abstract classes.
  std::unique_ptr<TObject> CreateInstance(TComponent* owner) const;

  // Published properties of this class and its ancestors, ancestors' first, in declaration order.
  const std::vector<const TPropInfo*>& Properties() const;
  // Property by name, ignoring case; the most derived declaration wins. Null when not published.
  const TPropInfo* FindProperty(std::string_view name) const;
  const std::vector<TFieldInfo>& OwnFields() const { return FFields; }
  const TFieldInfo* FindField(std::string_view name) const; // searches ancestors

  // Used by the builder while the class is described.
  TPropInfo& AddProperty(TPropInfo prop);
  void AddField(TFieldInfo field) { FFields.push_back(std::move(field)); }

private:
  void BuildIndex() const;

  std::string FName;
  TClassRef FParent;
  TFactory FFactory;
  std::vector<std::unique_ptr<TPropInfo>> FOwnProps;
  std::vector<TFieldInfo> FFields;
  mutable bool FIndexed = false;
  mutable std::vector<const TPropInfo*> FAllProps;
  // FindProperty's open-addressed table: slot i holds 1 + the index in FAllProps of a property
  // whose name hashes (ignoring case) to i or just before it, 0 when free. Two bytes a slot,
  // not a map of copied names, since every class (over a hundred) has one; the readers look
  // up some seventy thousand names as the program starts.
  mutable std::vector<uint16_t> FNameSlots;
};

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static TClassRef StaticClass();
  virtual TClassRef ClassType() const { return StaticClass(); }
  const std::string& ClassName() const { return ClassType()->Name(); }
  bool InheritsFrom(TClassRef cls) const { return ClassType()->InheritsFrom(cls); }
  template <class T> bool Is() const { return InheritsFrom(T::StaticClass()); }
};

// Casts along the class hierarchy; null when the object is not of that class.
template <class T> T* ObjectAs(TObject* obj) { return obj && obj->Is<T>() ? static_cast<T*>(obj) : nullptr; }
template <class T> const T* ObjectAs(const TObject* obj) {
  return obj && obj->Is<T>() ? static_cast<const T*>(obj) : nullptr;
}

// Declares the run-time class of a class derived from TObject; put it first in the class body.
#define FMX_CLASS(TName, TBase)                                                                    \
public:                                                                                            \
  using inherited = TBase;                                                                         \
  static ::Fmx::TClassRef StaticClass();                                                           \
  ::Fmx::TClassRef ClassType() const override { return StaticClass(); }

} // namespace Fmx
