/*
 * Builds the shared type descriptions and the TValue accessors. Each TypeInfo function builds its
 * description once, on first call, as a function-local static and hands out a reference that stays
 * valid for the rest of the program; the Make functions return a fresh description by value. The
 * accessors check which alternative the variant holds and throw "Invalid property value" on a
 * mismatch.
 */
#include "platform/rtl/TypeInfo.h"

#include "platform/rtl/SysUtils.h"

namespace Fmx {

int TTypeInfo::EnumValue(std::string_view name) const {
  for (std::size_t i = 0; i < EnumNames.size(); ++i)
    if (SameText(EnumNames[i], name)) return static_cast<int>(i);
  return -1;
}

std::string TTypeInfo::EnumName(int64_t ordinal) const {
  if (ordinal >= 0 && static_cast<std::size_t>(ordinal) < EnumNames.size()) return EnumNames[ordinal];
  // Outside the name list the ordinal is written as a number: Boolean's ordinal 5 gives "5", -1
  // gives "-1".
  return std::to_string(ordinal);
}

static TTypeInfo Simple(TTypeKind kind, std::string name, TFloatType ft = TFloatType::Extended) {
  TTypeInfo t;
  t.Kind = kind;
  t.Name = std::move(name);
  t.FloatType = ft;
  return t;
}

const TTypeInfo& TypeInfoInteger() {
  static const TTypeInfo t = Simple(TTypeKind::Integer, "Integer");
  return t;
}
const TTypeInfo& TypeInfoInt64() {
  static const TTypeInfo t = Simple(TTypeKind::Int64, "Int64");
  return t;
}
const TTypeInfo& TypeInfoBoolean() {
  // Boolean is an enumeration of False and True, which is why IsBoolean checks the kind and the
  // name "Boolean".
  static const TTypeInfo t = MakeEnumTypeInfo("Boolean", {"False", "True"});
  return t;
}
const TTypeInfo& TypeInfoSingle() {
  static const TTypeInfo t = Simple(TTypeKind::Float, "Single", TFloatType::Single);
  return t;
}
const TTypeInfo& TypeInfoDouble() {
  static const TTypeInfo t = Simple(TTypeKind::Float, "Double", TFloatType::Double);
  return t;
}
const TTypeInfo& TypeInfoExtended() {
  static const TTypeInfo t = Simple(TTypeKind::Float, "Extended", TFloatType::Extended);
  return t;
}
const TTypeInfo& TypeInfoDateTime() {
  static const TTypeInfo t = Simple(TTypeKind::Float, "TDateTime", TFloatType::DateTime);
  return t;
}
const TTypeInfo& TypeInfoString() {
  static const TTypeInfo t = Simple(TTypeKind::String, "string");
  return t;
}
const TTypeInfo& TypeInfoChar() {
  static const TTypeInfo t = Simple(TTypeKind::Char, "Char");
  return t;
}
const TTypeInfo& TypeInfoMethod() {
  static const TTypeInfo t = Simple(TTypeKind::Method, "TNotifyEvent");
  return t;
}

TTypeInfo MakeEnumTypeInfo(std::string name, std::initializer_list<const char*> names) {
  TTypeInfo t = Simple(TTypeKind::Enumeration, std::move(name));
  for (const char* n : names) t.EnumNames.emplace_back(n);
  return t;
}

TTypeInfo MakeSetTypeInfo(std::string name, const TTypeInfo& element) {
  TTypeInfo t = Simple(TTypeKind::Set, std::move(name));
  // Only the address is kept, so Element must outlive the set description.
  t.ElementType = &element;
  return t;
}

TTypeInfo MakeIntegerTypeInfo(std::string name, const TIdentMap* idents) {
  TTypeInfo t = Simple(TTypeKind::Integer, std::move(name));
  t.Idents = idents;
  return t;
}

int64_t TValue::AsOrdinal() const {
  if (auto* v = std::get_if<int64_t>(&FData)) return *v;
  throw EPropertyConvertError(std::string(Msg::InvalidPropertyValue));
}

double TValue::AsFloat() const {
  if (auto* v = std::get_if<double>(&FData)) return *v;
  // An ordinal converts: Ordinal(3) reads as 3.0, while AsOrdinal on a float throws.
  if (auto* v = std::get_if<int64_t>(&FData)) return static_cast<double>(*v);
  throw EPropertyConvertError(std::string(Msg::InvalidPropertyValue));
}

const std::string& TValue::AsString() const {
  if (auto* v = std::get_if<std::string>(&FData)) return *v;
  throw EPropertyConvertError(std::string(Msg::InvalidPropertyValue));
}

TObject* TValue::AsObject() const {
  if (auto* v = std::get_if<TObject*>(&FData)) return *v;
  // An empty value reads as a null object, which the property path walk treats as a broken path
  // rather than a conversion error.
  if (IsEmpty()) return nullptr;
  throw EPropertyConvertError(std::string(Msg::InvalidPropertyValue));
}

} // namespace Fmx
