/*
 * Reads a "TPF0" object stream into live components. ReadRootComponent or ReadComponent checks the
 * signature and the root header, then ReadBody reads a zero-ended list of property pairs and a
 * zero-ended list of child records, recursing through ReadObject with a depth bounded by MaxDepth.
 * Each stored name resolves to a published property, a dotted path into a sub-object, or a
 * property the object defines for itself through a TClaimFiler; component references are queued as
 * fixups. Finish must run after the body: it resolves those fixups by name, then calls Loaded on
 * every component gathered in FLoaded. Lenient mode rewinds and skips failing properties and
 * unknown classes, counting them in FStats.
 */
#include "stream/ObjectReader.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Collection.h"
#include "stream/Extended.h"
#include "stream/Resources.h"
#include "stream/ValueGrammar.h"

#include <algorithm>
#include <cstring>

namespace Fmx {

namespace {

// InvalidFormat raises EReadError, which ReadPropertyPair passes on in both modes, so the read
// stops; InvalidValue marks a value that does not fit its property, which lenient mode answers by
// skipping that property.
[[noreturn]] void InvalidFormat() { throw EReadError(std::string(Msg::InvalidStreamFormat)); }
[[noreturn]] void InvalidValue() { throw EPropertyConvertError(std::string(Msg::InvalidPropertyValue)); }

// vaInt64 is left out, so a child position or a collection index must fit 32 bits; callers that
// take 64-bit values test for vaInt64 themselves.
bool IsIntegerTag(uint8_t t) {
  return t == uint8_t(TValueType::vaInt8) || t == uint8_t(TValueType::vaInt16) ||
         t == uint8_t(TValueType::vaInt32);
}

// Offers a stored name to the properties an object defines for itself; runs the reader of the
// one that matches.
class TClaimFiler final : public TFiler {
public:
  // The name is a view, so the string behind it must outlive the filer; ClaimDefinedProperty's
  // argument does. The lasting flag is passed on so a decoder can tell whether the data it sees
  // stays valid for the program's life.
  TClaimFiler(std::string_view name, TValueReader& reader, TByteCursor& cursor, bool lasting)
      : FName(name), FReader(reader), FCursor(cursor), FLasting(lasting) {}
  bool Claimed() const { return FClaimed; }
  bool BinaryLastsForProgram() const override { return FLasting; }

  void DefineProperty(std::string_view name, const std::function<void(TValueReader&)>& read,
                      const std::function<void(TValueWriter&)>&, bool) override {
    // Only the first definition with a matching name and a reader claims the value; a later one of
    // the same name is ignored, so the value is read exactly once.
    if (FClaimed || !SameText(name, FName) || !read) return;
    FClaimed = true;
    // The reader is this TObjectReader in its TValueReader role, positioned at the value's first
    // tag.
    read(FReader);
  }
  void DefineBinaryProperty(std::string_view name, const std::function<void(std::span<const uint8_t>)>& read,
                            const std::function<std::vector<uint8_t>()>&, bool) override {
    if (FClaimed || !SameText(name, FName) || !read) return;
    FClaimed = true;
    // A binary definition takes only a vaBinary value; any other tag is a property error, which
    // lenient mode skips.
    if (FCursor.PeekByte() != uint8_t(TValueType::vaBinary)) InvalidValue();
    FCursor.ReadByte();
    // The payload is a span into the stream's own data, not a copy.
    std::span<const uint8_t> payload = FCursor.ReadLongBytes();
    // The payload is all there: a decoder that finds it malformed fails this property only,
    // not the stream around it.
    try {
      read(payload);
    } catch (const EReadError& e) {
      // As an EPropertyError it reaches ReadPropertyPair's Exception handler: strict mode reports
      // it with the property's name, and lenient mode rewinds to the value and skips it, although
      // the cursor already stands past the payload.
      throw EPropertyError(e.Message());
    }
  }

private:
  std::string_view FName;
  TValueReader& FReader;
  TByteCursor& FCursor;
  bool FLasting;
  bool FClaimed = false;
};

} // namespace

// Whether the data lasts for the program is decided once here and governs both binary decoders and
// DeferChildren.
TObjectReader::TObjectReader(std::span<const uint8_t> data, TReadMode mode)
    : FCursor(data), FMode(mode), FLastingData(TResources::Holds(data)) {}

TObjectReader::~TObjectReader() = default;

void TObjectReader::ReadSignature(TByteCursor& cursor) {
  auto sig = cursor.ReadBytes(4);
  if (std::memcmp(sig.data(), "TPF0", 4) != 0) InvalidFormat();
}

// The header's class name is read but not compared with the root's class.
void TObjectReader::ReadRootComponent(TComponent& root) {
  ReadSignature(FCursor);
  FRoot = &root;
  THeader header = ReadHeader();
  if (FMode == TReadMode::Strict && !header.Name.empty()) {
    // The stored name, made unique among the application's global components.
    std::string name = header.Name;
    // Example: stored "Form1" held by another global component is tried as "Form1_1", then
    // "Form1_2", until no other component holds it; a name already held by the root itself is
    // kept.
    for (int n = 1;; ++n) {
      TComponent* holder = FindGlobalComponent(name);
      if (!holder || holder == &root) break;
      name = Format("%s_%d", {header.Name, std::to_string(n)});
    }
    root.SetName(name);
  }
  // The root is marked loading and queued so that Finish calls its Loaded after everything below
  // it is read.
  root.SetLoading(true);
  FLoaded.push_back(&root);
  ++FStats.ObjectsRead;
  ReadBody(root, 0);
  Finish();
}

// In lenient mode FRoot stays null: children are created without an owner, keep no stored names,
// and references resolve only against global components.
std::unique_ptr<TComponent> TObjectReader::ReadComponent(TComponent* owner) {
  THeader header;
  try {
    ReadSignature(FCursor);
    header = ReadHeader();
  } catch (const EReadError& e) {
    if (FMode == TReadMode::Strict) throw;
    NoteBreak(e);
    return nullptr;
  }
  // The registry is asked directly; ResolveClass's field lookup needs a root, which does not exist
  // yet.
  TClassRef cls = GetClass(header.ClassName);
  std::unique_ptr<TObject> obj = cls && cls->CanCreate() ? cls->CreateInstance(owner) : nullptr;
  // This test fails both for a class that could not be created and for a created object that is
  // not a component; the unique_ptr then frees it.
  if (!ObjectAs<TComponent>(obj.get())) {
    if (FMode == TReadMode::Strict) throw EClassNotFound(Format(Msg::ClassNotFound, {header.ClassName}));
    // The rest of the root record is consumed, so the cursor ends after it.
    SkipObjectRest(0);
    ++FStats.SkippedObjects;
    return nullptr;
  }
  std::unique_ptr<TComponent> root(static_cast<TComponent*>(obj.release()));
  FRoot = FMode == TReadMode::Strict ? root.get() : nullptr;
  if (FMode == TReadMode::Strict && !header.Name.empty()) root->SetName(header.Name);
  root->SetLoading(true);
  FLoaded.push_back(root.get());
  ++FStats.ObjectsRead;
  try {
    ReadBody(*root, 0);
  } catch (const EReadError& e) {
    if (FMode == TReadMode::Strict) throw;
    NoteBreak(e); // and keep what was read before the break
  }
  Finish();
  return root;
}

// The position is that of the cursor when the error was raised, the byte it could not take.
void TObjectReader::NoteBreak(const EReadError& error) {
  FStats.BrokenOff = true;
  FStats.BrokenAt = FCursor.Position();
  FStats.BreakMessage = error.Message();
}

// Fixups are resolved before any Loaded call, so Loaded sees references in place. A name is looked
// up as the root itself, then among the root's components, then globally; a name found nowhere
// leaves the property untouched. Loaded runs in reading order, parents before their children.
void TObjectReader::Finish() {
  for (const TFixup& f : FFixups) {
    TComponent* target = nullptr;
    if (FRoot) target = SameText(FRoot->Name(), f.Name) ? FRoot : FRoot->FindComponent(f.Name);
    if (!target) target = FindGlobalComponent(f.Name);
    if (target) f.Prop->Set(*f.Instance, TValue::Object(target));
  }
  FFixups.clear();
  for (TComponent* c : FLoaded) c->Loaded();
  FLoaded.clear();
}

TObjectReader::THeader TObjectReader::ReadHeader() {
  THeader h;
  // An optional prefix byte has all four high bits set and carries the flags in its low four.
  // Example: 0xF3 gives ffInherited and ffChildPos, and an integer value follows.
  if ((FCursor.PeekByte() & 0xF0) == 0xF0) {
    h.Flags = FCursor.ReadByte() & 0x0F;
    if (h.Flags & uint8_t(TFilerFlag::ffChildPos)) {
      uint8_t tag = FCursor.ReadByte();
      if (!IsIntegerTag(tag)) InvalidFormat();
      int64_t pos = ReadIntegerValue(tag);
      // A position below zero or beyond int range becomes -1, the same as no position.
      h.ChildPos = pos < 0 || pos > INT32_MAX ? -1 : static_cast<int>(pos);
    }
  }
  h.ClassName = FCursor.ReadShortString();
  h.Name = FCursor.ReadShortString();
  return h;
}

// The root's published fields are searched from its own class up through its ancestors, each
// class's own fields only, and the first field whose class name matches wins; only then is the
// global registry asked.
TClassRef TObjectReader::ResolveClass(const std::string& className) const {
  if (FRoot) {
    // The classes of the root's published fields come first.
    for (TClassRef c = FRoot->ClassType(); c; c = c->Parent())
      for (const TFieldInfo& f : c->OwnFields())
        if (SameText(f.ClassType->Name(), className)) return f.ClassType;
  }
  return GetClass(className);
}

void TObjectReader::ReadObject(TComponent* parent, int depth) {
  // Kept so that, for an object directly under the root, the whole record from header to end of
  // children can be noted.
  const std::size_t recordStart = FCursor.Position();
  THeader header = ReadHeader();
  // The header is read before the depth check, so an over-deep record fails as a format error at
  // its header.
  if (depth > MaxDepth) InvalidFormat();

  TComponent* existing = nullptr;
  // An inherited record fills a component the root already owns instead of creating one; without a
  // root (lenient mode) this never applies.
  if ((header.Flags & uint8_t(TFilerFlag::ffInherited)) && FRoot) existing = FRoot->FindComponent(header.Name);

  if (existing) {
    existing->SetLoading(true);
    FLoaded.push_back(existing);
    ++FStats.ObjectsRead;
    // A component filled in place is neither deferred nor noted among the child records.
    ReadBody(*existing, depth);
    return;
  }

  TClassRef cls = ResolveClass(header.ClassName);
  std::unique_ptr<TObject> obj;
  // The new object is owned by the root, or by nothing in lenient mode.
  if (cls && cls->CanCreate() && cls->InheritsFrom(TComponent::StaticClass())) obj = cls->CreateInstance(FRoot);
  // Null here covers an unknown class, a class that cannot be created and a class that is not a
  // component.
  if (!obj) {
    if (FMode == TReadMode::Strict) throw EClassNotFound(Format(Msg::ClassNotFound, {header.ClassName}));
    ++FStats.SkippedObjects;
    SkipObjectRest(depth);
    return;
  }
  auto* child = static_cast<TComponent*>(obj.get());
  if (FMode == TReadMode::Strict && !header.Name.empty()) {
    child->SetName(header.Name);
    // A published field of the root with the stored name is set to the new child.
    if (const TFieldInfo* field = FRoot->ClassType()->FindField(header.Name)) field->Assign(*FRoot, child);
  }
  child->SetLoading(true);
  FLoaded.push_back(child);
  ++FStats.ObjectsRead;
  // The child joins its parent before its own properties are read, so that they can rely on it.
  parent->InsertStreamedChild(std::unique_ptr<TComponent>(static_cast<TComponent*>(obj.release())),
                              header.ChildPos);
  ReadProperties(*child, depth);
  // Deferral applies only to objects directly under the root, only when asked for, and only where
  // DeferChildren succeeds; otherwise the children are read now.
  if (!(depth == 1 && FDeferElementChildren && DeferChildren(*child, depth))) ReadChildren(*child, depth);
  // Noted after the children, read or deferred, so the span ends at their end-of-children byte.
  if (FChildRecords && depth == 1)
    FChildRecords->push_back(
        {child, FCursor.Data().subspan(recordStart, FCursor.Position() - recordStart)});
}

void TObjectReader::ReadBody(TComponent& obj, int depth) {
  ReadProperties(obj, depth);
  ReadChildren(obj, depth);
}

void TObjectReader::ReadProperties(TComponent& obj, int depth) {
  // Taken before any property is read, for error messages; an unnamed object is reported by its
  // class name.
  const std::string reportName = obj.Name().empty() ? obj.ClassName() : obj.Name();
  while (FCursor.PeekByte() != 0) ReadPropertyPair(obj, reportName, depth);
  FCursor.ReadByte();
}

void TObjectReader::ReadChildren(TComponent& obj, int depth) {
  while (FCursor.PeekByte() != 0) ReadObject(&obj, depth + 1);
  FCursor.ReadByte();
}

bool TObjectReader::DeferChildren(TComponent& obj, int depth) {
  // Deferral keeps a span into the data, so the data must last for the program; an empty child
  // list has nothing to defer.
  if (!FLastingData || FCursor.PeekByte() == 0) return false;
  const std::size_t start = FCursor.Position();
  const int skipped = FStats.SkippedObjects; // passing over is not skipping: nothing is lost
  try {
    // Each child is only walked over to find where the list ends; SkipObjectRest raises the skip
    // count, which is restored afterwards.
    while (FCursor.PeekByte() != 0) {
      ReadHeader();
      SkipObjectRest(depth + 1);
    }
    FCursor.ReadByte();
  } catch (const EReadError&) {
    // The stream breaks among them: they are read now, so that what stands before the break is
    // kept as ever.
    FStats.SkippedObjects = skipped;
    FCursor.Seek(start);
    return false;
  }
  FStats.SkippedObjects = skipped;
  // The object may decline the records, and then they are read at once as usual.
  if (!obj.DeferStreamedChildren(FCursor.Data().subspan(start, FCursor.Position() - start))) {
    FCursor.Seek(start);
    return false;
  }
  // Loaded comes when the children are read.
  if (auto it = std::find(FLoaded.rbegin(), FLoaded.rend(), &obj); it != FLoaded.rend())
    FLoaded.erase(std::next(it).base());
  return true;
}

// A fresh lenient reader has no root, so references among the deferred children resolve only by
// global name. The parent is queued first only while it is still loading, so its Loaded runs
// before those of its children. Depth 1 gives the children depth 2, as they had under the first
// reader.
void TObjectReader::ReadDeferredChildren(TComponent& parent, std::span<const uint8_t> records) {
  TObjectReader reader(records, TReadMode::Lenient);
  if (parent.IsLoading()) reader.FLoaded.push_back(&parent);
  try {
    reader.ReadChildren(parent, 1);
  } catch (const EReadError&) {
    // Keep what was read before the break.
  }
  reader.Finish();
}

void TObjectReader::ReadPropertyPair(TPersistent& target, const std::string& reportName, int depth) {
  std::string name = FCursor.ReadShortString();
  // Remembered so lenient mode can rewind over a value read in part and skip it whole.
  std::size_t valueStart = FCursor.Position();
  try {
    SetStoredProperty(target, name, depth);
  } catch (const EReadError&) {
    throw; // the stream itself is broken, or an inner property already reported
  } catch (const Exception& e) {
    // Wrapped as EReadError, the message is not wrapped again by outer readers of collection
    // items.
    if (FMode == TReadMode::Strict) throw EReadError(Format(Msg::ErrorReading, {reportName, ".", name, e.Message()}));
    FCursor.Seek(valueStart);
    SkipValueAt(depth);
    ++FStats.SkippedProperties;
  }
}

// Example: "Margins.Left" finds Margins on the target, takes the object it holds, then sets Left
// on that object. When a part is not a published property, the rest of the name from that part on
// is offered to that object's DefineProperties.
void TObjectReader::SetStoredProperty(TPersistent& target, const std::string& name, int depth) {
  TObject* obj = &target;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = name.find('.', start);
    std::string_view part = std::string_view(name).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    const TPropInfo* prop = obj->ClassType()->FindProperty(part);
    if (!prop) {
      auto* persistent = ObjectAs<TPersistent>(obj);
      if (persistent && ClaimDefinedProperty(*persistent, name.substr(start))) return;
      throw EPropertyError(Format(Msg::UnknownProperty, {name}));
    }
    if (dot == std::string::npos) {
      ReadPropertyValue(*obj, *prop, depth);
      return;
    }
    // A path steps only through a class-typed property holding a non-null object.
    TObject* next = prop->Type->Kind == TTypeKind::Class ? prop->Get(*obj).AsObject() : nullptr;
    if (!next) throw EPropertyError(std::string(Msg::InvalidPropertyPath));
    obj = next;
    start = dot + 1;
  }
}

bool TObjectReader::ClaimDefinedProperty(TPersistent& target, const std::string& name) {
  TClaimFiler filer(name, *this, FCursor, FLastingData);
  target.DefineProperties(filer);
  return filer.Claimed();
}

// A class-typed property takes only a collection, which is filled in place through the getter, so
// read-only is allowed; nil; or an identifier, queued as a fixup for Finish. Both checks for
// read-only come before any byte is consumed.
void TObjectReader::ReadPropertyValue(TObject& target, const TPropInfo& prop, int depth) {
  uint8_t tag = PeekTag();
  if (prop.Type->Kind == TTypeKind::Class) {
    switch (TValueType(tag)) {
    case TValueType::vaCollection: {
      auto* collection = ObjectAs<TCollection>(prop.Get(target).AsObject());
      if (!collection) InvalidValue();
      ReadCollection(*collection, depth);
      return;
    }
    case TValueType::vaNil:
      if (prop.IsReadOnly()) throw EPropertyError(std::string(Msg::ReadOnlyProperty));
      FCursor.ReadByte();
      prop.Set(target, TValue::Object(nullptr));
      return;
    case TValueType::vaIdent:
      if (prop.IsReadOnly()) throw EPropertyError(std::string(Msg::ReadOnlyProperty));
      FCursor.ReadByte();
      FFixups.push_back({&target, &prop, FCursor.ReadShortString()});
      return;
    default:
      InvalidValue();
    }
  }
  if (prop.IsReadOnly()) throw EPropertyError(std::string(Msg::ReadOnlyProperty));
  prop.Set(target, ConvertValue(*prop.Type));
}

TValue TObjectReader::ConvertValue(const TTypeInfo& type) {
  uint8_t tag = PeekTag();
  auto vt = TValueType(tag);
  switch (type.Kind) {
  case TTypeKind::Integer:
    // Integer properties take the 8-, 16- and 32-bit tags, or an identifier the type's Idents map
    // to a number.
    if (IsIntegerTag(tag)) {
      FCursor.ReadByte();
      return TValue::Ordinal(ReadIntegerValue(tag));
    }
    if (vt == TValueType::vaIdent) {
      FCursor.ReadByte();
      std::string ident = FCursor.ReadShortString();
      int64_t value = 0;
      if (!type.Idents || !type.Idents->IdentToInt(ident, value)) InvalidValue();
      return TValue::Ordinal(value);
    }
    InvalidValue();
  case TTypeKind::Int64:
    if (IsIntegerTag(tag) || vt == TValueType::vaInt64) {
      FCursor.ReadByte();
      return TValue::Ordinal(ReadIntegerValue(tag));
    }
    InvalidValue();
  case TTypeKind::Enumeration: {
    std::string name;
    switch (vt) {
    case TValueType::vaIdent:
      FCursor.ReadByte();
      name = FCursor.ReadShortString();
      break;
    // The tagged False, True and nil values are turned back into names so that EnumValue resolves
    // them like any identifier.
    case TValueType::vaFalse: name = "False"; FCursor.ReadByte(); break;
    case TValueType::vaTrue: name = "True"; FCursor.ReadByte(); break;
    case TValueType::vaNil: name = "nil"; FCursor.ReadByte(); break;
    default: InvalidValue();
    }
    int ordinal = type.EnumValue(name);
    if (ordinal < 0) InvalidValue();
    return TValue::Ordinal(ordinal);
  }
  case TTypeKind::Float:
    // The tag is consumed before the switch; a failure here still rewinds, since ReadPropertyPair
    // seeks back to the value's start.
    FCursor.ReadByte();
    switch (vt) {
    case TValueType::vaExtended: return TValue::Float(static_cast<double>(DecodeExtended(FCursor.ReadExtendedBytes())));
    case TValueType::vaDouble: return TValue::Float(FCursor.ReadDouble());
    case TValueType::vaInt64:
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32: return TValue::Float(static_cast<double>(ReadIntegerValue(tag)));
    default: InvalidValue();
    }
  case TTypeKind::String:
    return TValue::String(ReadString());
  case TTypeKind::Char: {
    std::string s = ReadString();
    // Empty or one code point; length is counted in UTF-8 code points, not bytes.
    if (Utf8Length(s) > 1) InvalidValue();
    return TValue::String(s);
  }
  case TTypeKind::Set: {
    if (vt != TValueType::vaSet) InvalidValue();
    FCursor.ReadByte();
    uint32_t bits = 0;
    while (true) {
      // The element list ends with an empty name. Example: elements of ordinals 0 and 2 give bits
      // 5; ordinals 32 and up are accepted but not kept.
      std::string element = FCursor.ReadShortString();
      if (element.empty()) break;
      int ordinal = type.ElementType ? type.ElementType->EnumValue(element) : -1;
      if (ordinal < 0) InvalidValue();
      if (ordinal < 32) bits |= 1u << ordinal;
    }
    return TValue::Ordinal(bits);
  }
  case TTypeKind::Method:
    // A method value is its handler's name; nil stands for no handler and becomes an empty string.
    if (vt == TValueType::vaNil) {
      FCursor.ReadByte();
      return TValue::String("");
    }
    if (vt == TValueType::vaIdent) {
      FCursor.ReadByte();
      return TValue::String(FCursor.ReadShortString());
    }
    InvalidValue();
  case TTypeKind::Class:
    break;
  }
  InvalidValue();
}

void TObjectReader::ReadCollection(TCollection& collection, int depth) {
  FCursor.ReadByte(); // vaCollection
  if (FCursor.PeekByte() == 0) { // an empty stored value leaves the items as they are
    FCursor.ReadByte();
    return;
  }
  // Collections nested in collection items add to the depth through FValueDepth, so the sum is
  // bounded by MaxDepth.
  if (depth + FValueDepth >= MaxDepth) InvalidFormat();
  ++FValueDepth;
  // The stored items replace those already present.
  collection.Clear();
  while (FCursor.PeekByte() != 0) {
    uint8_t tag = FCursor.PeekByte();
    if (IsIntegerTag(tag)) {
      FCursor.ReadByte();
      ReadIntegerValue(tag); // the stored index is read and ignored
    }
    if (FCursor.ReadByte() != uint8_t(TValueType::vaList)) InvalidFormat();
    // Every stored item is added to the collection before its properties are read.
    TCollectionItem* item = collection.Add();
    while (FCursor.PeekByte() != 0) ReadPropertyPair(*item, item->ClassName(), depth + FValueDepth);
    FCursor.ReadByte();
  }
  FCursor.ReadByte();
  --FValueDepth;
}

// Properties are skipped as name and value, then each child record in turn, each one counted; the
// depth check bounds the recursion.
void TObjectReader::SkipObjectRest(int depth) {
  if (depth > MaxDepth) InvalidFormat();
  while (FCursor.PeekByte() != 0) {
    FCursor.ReadShortString();
    SkipValueAt(depth);
  }
  FCursor.ReadByte();
  while (FCursor.PeekByte() != 0) {
    ReadHeader();
    ++FStats.SkippedObjects;
    SkipObjectRest(depth + 1);
  }
  FCursor.ReadByte();
}

void TObjectReader::SkipValueAt(int depth) { SkipStoredValue(FCursor, depth, MaxDepth); }

// The caller has consumed the tag; only the payload of its width follows.
int64_t TObjectReader::ReadIntegerValue(uint8_t tag) {
  switch (TValueType(tag)) {
  case TValueType::vaInt8: return FCursor.ReadInt8();
  case TValueType::vaInt16: return FCursor.ReadInt16();
  case TValueType::vaInt32: return FCursor.ReadInt32();
  case TValueType::vaInt64: return FCursor.ReadInt64();
  default: InvalidValue();
  }
}

std::string TObjectReader::ReadStringValue(uint8_t tag) {
  switch (TValueType(tag)) {
  case TValueType::vaString: return FCursor.ReadShortString();
  case TValueType::vaLString:
  case TValueType::vaUTF8String: {
    auto bytes = FCursor.ReadLongBytes();
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  case TValueType::vaWString: {
    uint32_t count = FCursor.ReadUInt32();
    // The count is of UTF-16 units, checked against the bytes left before reading; example: count
    // 3 reads 6 bytes.
    if (count > FCursor.Remaining() / 2) FCursor.Fail();
    return Utf16ToUtf8(FCursor.ReadBytes(std::size_t(count) * 2));
  }
  default: InvalidValue();
  }
}

// A tag beyond the last known value type is a format error, which ends the read in either mode.
uint8_t TObjectReader::PeekTag() {
  uint8_t tag = FCursor.PeekByte();
  if (tag > MaxValueType) InvalidFormat();
  return tag;
}

// TValueReader

TValueType TObjectReader::NextValue() { return TValueType(PeekTag()); }

// These TValueReader methods serve properties that read themselves: each peeks the tag, checks it,
// and consumes it only once it is accepted.
int64_t TObjectReader::ReadInteger() {
  uint8_t tag = PeekTag();
  if (!IsIntegerTag(tag) && tag != uint8_t(TValueType::vaInt64)) InvalidValue();
  FCursor.ReadByte();
  return ReadIntegerValue(tag);
}

double TObjectReader::ReadFloat() {
  uint8_t tag = PeekTag();
  switch (TValueType(tag)) {
  case TValueType::vaExtended:
    FCursor.ReadByte();
    return static_cast<double>(DecodeExtended(FCursor.ReadExtendedBytes()));
  case TValueType::vaDouble:
  case TValueType::vaDate: FCursor.ReadByte(); return FCursor.ReadDouble();
  case TValueType::vaSingle: FCursor.ReadByte(); return FCursor.ReadSingle();
  // Currency is fixed-point with four decimals: stored 12345 reads as 1.2345.
  case TValueType::vaCurrency: FCursor.ReadByte(); return static_cast<double>(FCursor.ReadInt64()) / 10000.0;
  // Any other tag goes to ReadInteger, which rejects non-integer tags.
  default: return static_cast<double>(ReadInteger());
  }
}

std::string TObjectReader::ReadString() {
  uint8_t tag = PeekTag();
  switch (TValueType(tag)) {
  case TValueType::vaString:
  case TValueType::vaLString:
  case TValueType::vaUTF8String:
  case TValueType::vaWString: FCursor.ReadByte(); return ReadStringValue(tag);
  default: InvalidValue();
  }
}

std::string TObjectReader::ReadIdent() {
  switch (TValueType(PeekTag())) {
  case TValueType::vaIdent: FCursor.ReadByte(); return FCursor.ReadShortString();
  case TValueType::vaFalse: FCursor.ReadByte(); return "False";
  case TValueType::vaTrue: FCursor.ReadByte(); return "True";
  case TValueType::vaNil: FCursor.ReadByte(); return "nil";
  default: InvalidValue();
  }
}

bool TObjectReader::ReadBoolean() {
  switch (TValueType(PeekTag())) {
  case TValueType::vaFalse: FCursor.ReadByte(); return false;
  case TValueType::vaTrue: FCursor.ReadByte(); return true;
  default: InvalidValue();
  }
}

std::vector<uint8_t> TObjectReader::ReadBinary() {
  if (PeekTag() != uint8_t(TValueType::vaBinary)) InvalidValue();
  FCursor.ReadByte();
  auto bytes = FCursor.ReadLongBytes();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void TObjectReader::ReadListBegin() {
  if (PeekTag() != uint8_t(TValueType::vaList)) InvalidValue();
  FCursor.ReadByte();
}

// Peeks without consuming; ReadListEnd takes the zero byte.
bool TObjectReader::EndOfList() { return FCursor.PeekByte() == 0; }

void TObjectReader::ReadListEnd() {
  if (FCursor.ReadByte() != 0) InvalidFormat();
}

// The depth of values already nested is passed on, so skipping inside a collection item stays
// bounded.
void TObjectReader::SkipValue() { SkipValueAt(FValueDepth); }

} // namespace Fmx
