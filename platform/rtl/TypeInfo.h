#pragma once
// Run-time type information for published properties: the kinds of value a stored property can
// hold, the value carrier TValue, and the mapping from C++ types to type descriptions.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Fmx {

class TObject;
class TClass;
using TClassRef = const TClass*;

enum class TTypeKind : uint8_t { Integer, Int64, Enumeration, Float, String, Char, Set, Class, Method };
enum class TFloatType : uint8_t { Single, Double, Extended, DateTime, Currency };

// Named constants of an integer type (colours, cursors): identifiers in a stream stand for them.
class TIdentMap {
public:
  virtual ~TIdentMap() = default;
  virtual bool IdentToInt(std::string_view ident, int64_t& value) const = 0;
  virtual bool IntToIdent(int64_t value, std::string& ident) const = 0;
};

struct TTypeInfo {
  TTypeKind Kind = TTypeKind::Integer;
  std::string Name;
  std::vector<std::string> EnumNames;   // Enumeration: value names in ordinal order
  const TTypeInfo* ElementType = nullptr; // Set: the enumeration of its elements
  TFloatType FloatType = TFloatType::Extended;
  const TIdentMap* Idents = nullptr;    // Integer: named constants, if any
  TClassRef (*ClassOf)() = nullptr;     // Class: the class of the referenced object, asked
                                        // late so that a class may refer to itself

  // Ordinal of an enumeration value name, ignoring case; -1 when there is none.
  int EnumValue(std::string_view name) const;
  std::string EnumName(int64_t ordinal) const;
  bool IsBoolean() const { return Kind == TTypeKind::Enumeration && Name == "Boolean"; }
};

const TTypeInfo& TypeInfoInteger();
const TTypeInfo& TypeInfoInt64();
const TTypeInfo& TypeInfoBoolean();
const TTypeInfo& TypeInfoSingle();
const TTypeInfo& TypeInfoDouble();
const TTypeInfo& TypeInfoExtended();
const TTypeInfo& TypeInfoDateTime();
const TTypeInfo& TypeInfoString();
const TTypeInfo& TypeInfoChar();
const TTypeInfo& TypeInfoMethod();
TTypeInfo MakeEnumTypeInfo(std::string name, std::initializer_list<const char*> names);
TTypeInfo MakeSetTypeInfo(std::string name, const TTypeInfo& element);
TTypeInfo MakeIntegerTypeInfo(std::string name, const TIdentMap* idents);

// A set of up to 32 enumeration values, as stored sets hold them (element n is bit n).
template <class E> class TSet {
public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> values) {
    for (E v : values) Include(v);
  }
  static constexpr TSet FromBits(uint32_t bits) {
    TSet s;
    s.FBits = bits;
    return s;
  }
  constexpr bool Contains(E v) const { return (FBits >> static_cast<unsigned>(v)) & 1u; }
  constexpr void Include(E v) { FBits |= 1u << static_cast<unsigned>(v); }
  constexpr void Exclude(E v) { FBits &= ~(1u << static_cast<unsigned>(v)); }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr uint32_t Bits() const { return FBits; }
  constexpr bool operator==(const TSet&) const = default;

private:
  uint32_t FBits = 0;
};

// Type description of an enumeration; each stored enumeration specialises this with
// FMX_ENUM_TYPE inside namespace Fmx.
template <class E> struct TEnumType;

#define FMX_ENUM_TYPE(E, ...)                                                                      \
  template <> struct TEnumType<E> {                                                                \
    static const TTypeInfo& Info() {                                                               \
      static const TTypeInfo info = MakeEnumTypeInfo(#E, {__VA_ARGS__});                           \
      return info;                                                                                 \
    }                                                                                              \
  };

// The value of a property, whatever its kind: ordinals (integers, enumerations, Booleans, sets)
// as 64-bit integers, floats as doubles, strings as UTF-8, objects as non-owning pointers.
class TValue {
public:
  TValue() = default;
  static TValue Ordinal(int64_t v) { return TValue(v); }
  static TValue Float(double v) { return TValue(v); }
  static TValue String(std::string v) { return TValue(std::move(v)); }
  static TValue Object(TObject* v) { return TValue(v); }

  bool IsEmpty() const { return FData.index() == 0; }
  bool IsOrdinal() const { return FData.index() == 1; }
  bool IsFloat() const { return FData.index() == 2; }
  bool IsString() const { return FData.index() == 3; }
  bool IsObject() const { return FData.index() == 4; }

  int64_t AsOrdinal() const;
  double AsFloat() const; // ordinals convert
  const std::string& AsString() const;
  TObject* AsObject() const;
  bool operator==(const TValue&) const = default;

private:
  explicit TValue(int64_t v) : FData(v) {}
  explicit TValue(double v) : FData(v) {}
  explicit TValue(std::string v) : FData(std::move(v)) {}
  explicit TValue(TObject* v) : FData(v) {}
  std::variant<std::monostate, int64_t, double, std::string, TObject*> FData;
};

// C++ type to type description and TValue conversions, for the typed property builder.
template <class T, class = void> struct TTypeOf;

template <> struct TTypeOf<int32_t> {
  static const TTypeInfo& Info() { return TypeInfoInteger(); }
  static TValue To(int32_t v) { return TValue::Ordinal(v); }
  static int32_t From(const TValue& v) { return static_cast<int32_t>(v.AsOrdinal()); }
};
template <> struct TTypeOf<uint32_t> {
  static const TTypeInfo& Info() { return TypeInfoInteger(); }
  static TValue To(uint32_t v) { return TValue::Ordinal(static_cast<int32_t>(v)); }
  static uint32_t From(const TValue& v) { return static_cast<uint32_t>(v.AsOrdinal()); }
};
template <> struct TTypeOf<int64_t> {
  static const TTypeInfo& Info() { return TypeInfoInt64(); }
  static TValue To(int64_t v) { return TValue::Ordinal(v); }
  static int64_t From(const TValue& v) { return v.AsOrdinal(); }
};
template <> struct TTypeOf<bool> {
  static const TTypeInfo& Info() { return TypeInfoBoolean(); }
  static TValue To(bool v) { return TValue::Ordinal(v ? 1 : 0); }
  static bool From(const TValue& v) { return v.AsOrdinal() != 0; }
};
template <> struct TTypeOf<float> {
  static const TTypeInfo& Info() { return TypeInfoSingle(); }
  static TValue To(float v) { return TValue::Float(v); }
  static float From(const TValue& v) { return static_cast<float>(v.AsFloat()); }
};
template <> struct TTypeOf<double> {
  static const TTypeInfo& Info() { return TypeInfoDouble(); }
  static TValue To(double v) { return TValue::Float(v); }
  static double From(const TValue& v) { return v.AsFloat(); }
};
template <> struct TTypeOf<std::string> {
  static const TTypeInfo& Info() { return TypeInfoString(); }
  static TValue To(const std::string& v) { return TValue::String(v); }
  static std::string From(const TValue& v) { return v.AsString(); }
};
template <class E> struct TTypeOf<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const TTypeInfo& Info() { return TEnumType<E>::Info(); }
  static TValue To(E v) { return TValue::Ordinal(static_cast<int64_t>(v)); }
  static E From(const TValue& v) { return static_cast<E>(v.AsOrdinal()); }
};
template <class E> struct TTypeOf<TSet<E>> {
  static const TTypeInfo& Info() {
    static const TTypeInfo info = MakeSetTypeInfo("set of " + TEnumType<E>::Info().Name, TEnumType<E>::Info());
    return info;
  }
  static TValue To(TSet<E> v) { return TValue::Ordinal(v.Bits()); }
  static TSet<E> From(const TValue& v) { return TSet<E>::FromBits(static_cast<uint32_t>(v.AsOrdinal())); }
};

} // namespace Fmx
