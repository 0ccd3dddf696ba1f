/*
 * Writes a component tree as a "TPF0" stream in the form TObjectReader reads. WriteObject emits
 * class name and name, then property pairs ended by a zero byte, then each child through
 * GetChildren, ended by another zero byte. WriteProperties walks the published properties, encodes
 * each by its type kind, flattens persistent sub-objects into dotted names, writes collections as
 * lists of items, and finally lets the object's DefineProperties add its own pairs through
 * TDefineWriter. TBinaryWriter picks the narrowest tag that holds each value. WriteObject writes
 * no header flag prefix.
 */
#include "stream/ObjectWriter.h"

#include "platform/rtl/Collection.h"
#include "platform/rtl/SysUtils.h"
#include "stream/Extended.h"

#include <cstring>

namespace Fmx {

namespace {

// Writes the properties an object stores in a form of its own, each under Prefix + its name.
class TDefineWriter final : public TFiler {
public:
  // The prefix is held by reference; the writer lives only within WriteProperties, where the
  // string outlives it.
  TDefineWriter(TBinaryWriter& out, const std::string& prefix) : FOut(out), FPrefix(prefix) {}

  void DefineProperty(std::string_view name, const std::function<void(TValueReader&)>&,
                      const std::function<void(TValueWriter&)>& write, bool hasData) override {
    // Nothing at all is written when there is no data, neither the name nor a value.
    if (!hasData || !write) return;
    // Example: prefix "Margins." makes the reader walk into the sub-object and offer the remaining
    // name to its DefineProperties.
    FOut.WriteShortString(FPrefix + std::string(name));
    write(FOut);
  }
  void DefineBinaryProperty(std::string_view name, const std::function<void(std::span<const uint8_t>)>&,
                            const std::function<std::vector<uint8_t>()>& write, bool hasData) override {
    if (!hasData || !write) return;
    FOut.WriteShortString(FPrefix + std::string(name));
    FOut.WriteBinary(write());
  }

private:
  TBinaryWriter& FOut;
  const std::string& FPrefix;
};

} // namespace

void TBinaryWriter::WriteShortString(std::string_view s) {
  // One length byte bounds names at 255 bytes; the message shows at most the first 40.
  if (s.size() > 255) throw EFilerError("Name too long for a stream: " + std::string(s.substr(0, 40)));
  WriteByte(static_cast<uint8_t>(s.size()));
  WriteRaw({reinterpret_cast<const uint8_t*>(s.data()), s.size()});
}

void TBinaryWriter::WriteSet(const std::vector<std::string>& names) {
  WriteTag(TValueType::vaSet);
  // The empty name after the elements ends the set, as the reader expects.
  for (const auto& n : names) WriteShortString(n);
  WriteByte(0);
}

void TBinaryWriter::WriteInteger(int64_t v) {
  // Example: 100 is written as vaInt8 with one byte, 1000 as vaInt16, 70000 as vaInt32.
  if (v >= INT8_MIN && v <= INT8_MAX) {
    WriteTag(TValueType::vaInt8);
    WriteLE<int8_t>(static_cast<int8_t>(v));
  } else if (v >= INT16_MIN && v <= INT16_MAX) {
    WriteTag(TValueType::vaInt16);
    WriteLE<int16_t>(static_cast<int16_t>(v));
  } else if (v >= INT32_MIN && v <= INT32_MAX) {
    WriteTag(TValueType::vaInt32);
    WriteLE<int32_t>(static_cast<int32_t>(v));
  } else {
    WriteTag(TValueType::vaInt64);
    WriteLE<int64_t>(v);
  }
}

void TBinaryWriter::WriteFloat(double v) {
  // Every float is stored as a 10-byte extended value, whichever tag it was read from.
  WriteTag(TValueType::vaExtended);
  TExtendedBytes bytes = EncodeExtended(v);
  WriteRaw(bytes);
}

void TBinaryWriter::WriteString(std::string_view v) {
  // The empty string is a vaWString of zero units. Up to 255 bytes is a short string; longer text
  // is UTF-8 with a 32-bit byte count.
  if (v.empty()) {
    WriteTag(TValueType::vaWString);
    WriteLE<uint32_t>(0);
  } else if (v.size() <= 255) {
    WriteTag(TValueType::vaString);
    WriteShortString(v);
  } else {
    WriteTag(TValueType::vaUTF8String);
    WriteLE<uint32_t>(static_cast<uint32_t>(v.size()));
    WriteRaw({reinterpret_cast<const uint8_t*>(v.data()), v.size()});
  }
}

void TBinaryWriter::WriteIdent(std::string_view v) {
  WriteTag(TValueType::vaIdent);
  WriteShortString(v);
}

void TBinaryWriter::WriteBoolean(bool v) { WriteTag(v ? TValueType::vaTrue : TValueType::vaFalse); }

void TBinaryWriter::WriteBinary(std::span<const uint8_t> bytes) {
  WriteTag(TValueType::vaBinary);
  WriteLE<uint32_t>(static_cast<uint32_t>(bytes.size()));
  WriteRaw(bytes);
}

std::vector<uint8_t> TObjectWriter::WriteRoot(const TComponent& root) {
  TBinaryWriter out;
  out.WriteRaw({reinterpret_cast<const uint8_t*>("TPF0"), 4});
  WriteObject(out, root, root);
  // The bytes are moved out of the local writer.
  return std::move(out.Bytes());
}

void TObjectWriter::WriteObject(TBinaryWriter& out, const TComponent& obj, const TComponent& root) {
  out.WriteShortString(obj.ClassName());
  out.WriteShortString(obj.Name());
  // The name may be empty; it is then written with length zero.
  WriteProperties(out, obj, "", root);
  out.WriteByte(0);
  obj.GetChildren([&](TComponent* child) { WriteObject(out, *child, root); }, const_cast<TComponent*>(&root));
  out.WriteByte(0);
}

void TObjectWriter::WriteProperties(TBinaryWriter& out, const TPersistent& obj, const std::string& prefix,
                                    const TComponent& root) {
  for (const TPropInfo* prop : obj.ClassType()->Properties()) {
    const std::string name = prefix + prop->Name;
    const TTypeInfo& type = *prop->Type;
    if (type.Kind == TTypeKind::Class) {
      // A sub-object with nothing to store is passed over before it is asked for: some are
      // made only on demand (a control's margins).
      if (prop->IsReadOnly() && prop->Stored && !prop->Stored(obj)) continue;
      TObject* value = prop->Get(obj).AsObject();
      if (auto* collection = ObjectAs<TCollection>(value)) {
        // The reader fills the existing collection in place, so only a stored collection is
        // written.
        if (!prop->IsStoredIn(obj)) continue;
        out.WriteShortString(name);
        WriteCollection(out, *collection, root);
      } else if (auto* component = ObjectAs<TComponent>(value); component && !prop->IsReadOnly()) {
        // A reference to another component, by name.
        if (component->Name().empty()) continue;
        // Only named components are written, since the reader resolves the reference by name in
        // Finish.
        out.WriteShortString(name);
        out.WriteIdent(component->Name());
      } else if (auto* sub = ObjectAs<TPersistent>(value)) {
        if (prop->Stored && !prop->Stored(obj)) continue;
        // A persistent sub-object gets no value of its own: its properties appear under dotted
        // names.
        WriteProperties(out, *sub, name + ".", root);
      } else if (!value && !prop->IsReadOnly() && prop->IsStoredIn(obj)) {
        out.WriteShortString(name);
        out.WriteTag(TValueType::vaNil);
      }
      continue;
    }
    // Scalars that are read-only or not stored are never written.
    if (prop->IsReadOnly() || !prop->IsStoredIn(obj)) continue;
    TValue v = prop->Get(obj);
    out.WriteShortString(name);
    switch (type.Kind) {
    case TTypeKind::Integer: {
      std::string ident;
      // A number with an identifier is written as that identifier, which the reader maps back
      // through the same Idents.
      if (type.Idents && type.Idents->IntToIdent(v.AsOrdinal(), ident))
        out.WriteIdent(ident);
      else
        out.WriteInteger(v.AsOrdinal());
      break;
    }
    case TTypeKind::Int64: out.WriteInteger(v.AsOrdinal()); break;
    case TTypeKind::Enumeration:
      // Booleans become vaTrue or vaFalse, which the reader turns back into the names "True" and
      // "False".
      if (type.IsBoolean())
        out.WriteBoolean(v.AsOrdinal() != 0);
      else
        out.WriteIdent(type.EnumName(v.AsOrdinal()));
      break;
    case TTypeKind::Float: out.WriteFloat(v.AsFloat()); break;
    case TTypeKind::String:
    case TTypeKind::Char: out.WriteString(v.AsString()); break;
    case TTypeKind::Set: {
      std::vector<std::string> names;
      auto bits = static_cast<uint32_t>(v.AsOrdinal());
      // Each set bit becomes an element name; example: bits 5 gives the names of elements 0 and 2.
      for (unsigned i = 0; i < 32; ++i)
        if (bits & (1u << i)) names.push_back(type.ElementType->EnumName(i));
      out.WriteSet(names);
      break;
    }
    case TTypeKind::Method:
      // No handler is written as nil.
      if (v.AsString().empty())
        out.WriteTag(TValueType::vaNil);
      else
        out.WriteIdent(v.AsString());
      break;
    case TTypeKind::Class: break;
    }
  }
  // Properties an object defines for itself come after its published ones, under the same prefix.
  TDefineWriter defined(out, prefix);
  const_cast<TPersistent&>(obj).DefineProperties(defined);
}

void TObjectWriter::WriteCollection(TBinaryWriter& out, const TCollection& collection, const TComponent& root) {
  out.WriteTag(TValueType::vaCollection);
  for (int i = 0; i < collection.Count(); ++i) {
    // Each item is a vaList of property pairs ended by zero; no index is written, which the
    // reader's optional index allows.
    out.WriteTag(TValueType::vaList);
    WriteProperties(out, *collection.Items(i), "", root);
    out.WriteByte(0);
  }
  out.WriteByte(0);
}

} // namespace Fmx
