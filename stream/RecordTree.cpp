/*
 * Reads an object stream into a record tree and writes a tree back as bytes, each through a small
 * recursive class that walks records in stream order: signature, prefix, class, name, properties
 * up to a zero byte, then children up to a zero byte. TRecordReader consumes everything from one
 * bounded cursor and keeps each scalar payload as its bytes without any length field;
 * TRecordWriter rebuilds the length fields from payload sizes through a TBinaryWriter. Nesting is
 * checked against TObjectReader::MaxDepth at every object and every value. The TRecordValue
 * helpers at the end turn stored payloads into integers and text and build values with the tags
 * the writer chooses.
 */
#include "stream/RecordTree.h"

#include "stream/ByteCursor.h"
#include "stream/ObjectReader.h"
#include "stream/ObjectWriter.h"

#include <algorithm>
#include <cstring>

namespace Fmx {

namespace {

// Uses the same exception class and message as the object reader, so callers cannot tell which of
// the two refused the bytes.
[[noreturn]] void InvalidFormat() {
  throw EReadError(std::string(Msg::InvalidStreamFormat));
}

// Only the three fixed-width tags a child position or collection index may carry; vaInt64 is added
// separately in IsInteger.
bool IsIntegerTag(uint8_t t) {
  return t == uint8_t(TValueType::vaInt8) || t == uint8_t(TValueType::vaInt16) ||
         t == uint8_t(TValueType::vaInt32);
}

std::vector<uint8_t> ToVector(std::span<const uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

// Nesting is counted as the object reader counts it: an object's values sit at its depth, the
// elements of a list and the properties of a collection item one level deeper.
class TRecordReader {
public:
  explicit TRecordReader(std::span<const uint8_t> data) : FCursor(data) {}

  TRecordObject Run() {
    TObjectReader::ReadSignature(FCursor);
    TRecordObject root;
    ReadObject(root, 0);
    return root;
  }

private:
  void ReadObject(TRecordObject& obj, int depth) {
    if (depth > TObjectReader::MaxDepth) InvalidFormat();
    // A first byte of 0xF0 or more is taken as a flags prefix rather than as the class name's
    // length byte; a child position follows it only when ffChildPos is set, and that position must
    // carry an integer tag.
    if ((FCursor.PeekByte() & 0xF0) == 0xF0) {
      obj.Prefix = FCursor.ReadByte();
      if (*obj.Prefix & uint8_t(TFilerFlag::ffChildPos)) {
        if (!IsIntegerTag(FCursor.PeekByte())) InvalidFormat();
        obj.ChildPos = ReadValue(depth);
      }
    }
    obj.ClassName = FCursor.ReadShortString();
    obj.Name = FCursor.ReadShortString();
    ReadProperties(obj.Properties, depth);
    // Children come after the properties' end marker until a zero byte, and the zero read next
    // closes this object, so the caller's cursor lands on the next sibling.
    while (FCursor.PeekByte() != 0)
      ReadObject(obj.Children.emplace_back(), depth + 1);
    FCursor.ReadByte();
  }

  void ReadProperties(std::vector<TRecordProperty>& out, int depth) {
    while (FCursor.PeekByte() != 0) {
      TRecordProperty& p = out.emplace_back();
      p.Name = FCursor.ReadShortString();
      p.Value = ReadValue(depth);
    }
    // Consumes the zero byte that ends the property list; a property name can therefore never be
    // empty.
    FCursor.ReadByte();
  }

  TRecordValue ReadValue(int depth) {
    // Checking depth here bounds the recursion through nested lists and collections, not only
    // through objects.
    if (depth > TObjectReader::MaxDepth) InvalidFormat();
    uint8_t tag = FCursor.ReadByte();
    // Tag 0 is the end marker of a list or record, never a value, and anything above MaxValueType
    // is unknown.
    if (tag == 0 || tag > MaxValueType) InvalidFormat();
    TRecordValue v;
    v.Tag = TValueType(tag);
    switch (v.Tag) {
    case TValueType::vaFalse:
    case TValueType::vaTrue:
    case TValueType::vaNil:
      break;
    case TValueType::vaList:
      while (FCursor.PeekByte() != 0)
        v.List.push_back(ReadValue(depth + 1));
      FCursor.ReadByte();
      break;
    case TValueType::vaInt8:
      // Payload sizes are fixed by tag: 1 byte for vaInt8, 2 for vaInt16, 4 for vaInt32 and
      // vaSingle, 10 for vaExtended, 8 for the four tags below.
      v.Raw = ToVector(FCursor.ReadBytes(1));
      break;
    case TValueType::vaInt16:
      v.Raw = ToVector(FCursor.ReadBytes(2));
      break;
    case TValueType::vaInt32:
    case TValueType::vaSingle:
      v.Raw = ToVector(FCursor.ReadBytes(4));
      break;
    case TValueType::vaExtended:
      v.Raw = ToVector(FCursor.ReadBytes(10));
      break;
    case TValueType::vaCurrency:
    case TValueType::vaDate:
    case TValueType::vaInt64:
    case TValueType::vaDouble:
      v.Raw = ToVector(FCursor.ReadBytes(8));
      break;
    case TValueType::vaString:
    case TValueType::vaIdent: {
      // A short string: one length byte, so at most 255 payload bytes.
      std::size_t len = FCursor.ReadByte();
      v.Raw = ToVector(FCursor.ReadBytes(len));
      break;
    }
    case TValueType::vaBinary:
    case TValueType::vaLString:
    case TValueType::vaUTF8String:
      // These payloads have a 32-bit byte count in front, the same field the writer rebuilds from
      // Raw's size.
      v.Raw = ToVector(FCursor.ReadLongBytes());
      break;
    case TValueType::vaWString: {
      uint32_t count = FCursor.ReadUInt32();
      // The count is in UTF-16 code units of two bytes each; comparing against Remaining()/2
      // before multiplying refuses a count such as 0x80000000 with only ten bytes left, instead of
      // asking for a huge read.
      if (count > FCursor.Remaining() / 2) FCursor.Fail();
      v.Raw = ToVector(FCursor.ReadBytes(std::size_t(count) * 2));
      break;
    }
    case TValueType::vaSet:
      // Elements are short strings ended by an empty one, so an empty element cannot be stored.
      for (std::string e = FCursor.ReadShortString(); !e.empty(); e = FCursor.ReadShortString())
        v.Elements.push_back(std::move(e));
      break;
    case TValueType::vaCollection:
      while (FCursor.PeekByte() != 0) {
        TRecordItem& item = v.Items.emplace_back();
        // An item may begin with an integer index; after it a vaList tag must introduce the item's
        // properties, which count one level deeper than the collection.
        if (IsIntegerTag(FCursor.PeekByte())) item.Index = ReadValue(depth + 1);
        if (FCursor.ReadByte() != uint8_t(TValueType::vaList)) InvalidFormat();
        ReadProperties(item.Properties, depth + 1);
      }
      FCursor.ReadByte();
      break;
    case TValueType::vaNull:
      break;
    }
    return v;
  }

  TByteCursor FCursor;
};

class TRecordWriter {
public:
  // The bytes are moved out of the writer, so each TRecordWriter serves a single Run.
  std::vector<uint8_t> Run(const TRecordObject& root) {
    FOut.WriteRaw({reinterpret_cast<const uint8_t*>("TPF0"), 4});
    WriteObject(root);
    return std::move(FOut.Bytes());
  }

private:
  void WriteObject(const TRecordObject& obj) {
    // The child position is written only inside a prefix, mirroring the reader, which reads it
    // only after a prefix with ffChildPos.
    if (obj.Prefix) {
      FOut.WriteByte(*obj.Prefix);
      if (obj.ChildPos) WriteValue(*obj.ChildPos);
    }
    FOut.WriteShortString(obj.ClassName);
    FOut.WriteShortString(obj.Name);
    WriteProperties(obj.Properties);
    for (const TRecordObject& child : obj.Children)
      WriteObject(child);
    FOut.WriteByte(0);
  }

  void WriteProperties(const std::vector<TRecordProperty>& props) {
    for (const TRecordProperty& p : props) {
      FOut.WriteShortString(p.Name);
      WriteValue(p.Value);
    }
    FOut.WriteByte(0);
  }

  // The tag goes first for every value; vaFalse, vaTrue, vaNil and vaNull have an empty Raw and so
  // end here through the default branch.
  void WriteValue(const TRecordValue& v) {
    FOut.WriteTag(v.Tag);
    switch (v.Tag) {
    case TValueType::vaList:
      for (const TRecordValue& e : v.List)
        WriteValue(e);
      FOut.WriteByte(0);
      break;
    case TValueType::vaSet:
      for (const std::string& e : v.Elements)
        FOut.WriteShortString(e);
      FOut.WriteByte(0);
      break;
    case TValueType::vaCollection:
      for (const TRecordItem& item : v.Items) {
        if (item.Index) WriteValue(*item.Index);
        FOut.WriteTag(TValueType::vaList);
        WriteProperties(item.Properties);
      }
      FOut.WriteByte(0);
      break;
    case TValueType::vaString:
    case TValueType::vaIdent:
      // Raw read from a stream holds at most 255 bytes here, fitting the single length byte.
      FOut.WriteShortString({reinterpret_cast<const char*>(v.Raw.data()), v.Raw.size()});
      break;
    case TValueType::vaBinary:
    case TValueType::vaLString:
    case TValueType::vaUTF8String:
      FOut.WriteLE<uint32_t>(static_cast<uint32_t>(v.Raw.size()));
      FOut.WriteRaw(v.Raw);
      break;
    case TValueType::vaWString:
      // The stored count is in code units, half the byte size: Raw of 6 bytes writes a count of 3.
      FOut.WriteLE<uint32_t>(static_cast<uint32_t>(v.Raw.size() / 2));
      FOut.WriteRaw(v.Raw);
      break;
    default:
      FOut.WriteRaw(v.Raw);
      break;
    }
  }

  TBinaryWriter FOut;
};

} // namespace

bool TRecordValue::IsInteger() const {
  return IsIntegerTag(uint8_t(Tag)) || Tag == TValueType::vaInt64;
}

// Payload bytes are copied into the integer in host byte order; for example vaInt16 with Raw FE FF
// gives -2 on a little-endian host. vaInt8 goes through int8_t so 0xFF becomes -1, and an empty
// Raw makes at() throw std::out_of_range.
int64_t TRecordValue::AsInteger() const {
  switch (Tag) {
  case TValueType::vaInt8:
    return int8_t(Raw.at(0));
  case TValueType::vaInt16: {
    int16_t v;
    std::memcpy(&v, Raw.data(), std::min<std::size_t>(Raw.size(), 2));
    return v;
  }
  case TValueType::vaInt32: {
    int32_t v;
    std::memcpy(&v, Raw.data(), std::min<std::size_t>(Raw.size(), 4));
    return v;
  }
  case TValueType::vaInt64: {
    int64_t v;
    std::memcpy(&v, Raw.data(), std::min<std::size_t>(Raw.size(), 8));
    return v;
  }
  default:
    throw EPropertyConvertError(std::string(Msg::InvalidPropertyValue));
  }
}

bool TRecordValue::IsString() const {
  return Tag == TValueType::vaString || Tag == TValueType::vaLString ||
         Tag == TValueType::vaUTF8String || Tag == TValueType::vaWString;
}

std::string TRecordValue::AsText() const {
  // Only wide strings need conversion; the other string tags and vaIdent are stored as UTF-8 bytes
  // and are copied as they are.
  if (Tag == TValueType::vaWString) return Utf16ToUtf8(Raw);
  if (IsString() || Tag == TValueType::vaIdent) return {Raw.begin(), Raw.end()};
  throw EPropertyConvertError(std::string(Msg::InvalidPropertyValue));
}

// Reuses the writer's own integer encoding so tag choice matches it exactly: the first written
// byte is the tag and the rest is the payload, e.g. 300 gives vaInt16 with payload 2C 01.
TRecordValue TRecordValue::Integer(int64_t v) {
  TBinaryWriter w;
  w.WriteInteger(v);
  return Scalar(TValueType(w.Bytes()[0]), std::span(w.Bytes()).subspan(1));
}

TRecordValue TRecordValue::String(std::string_view utf8) {
  TRecordValue v;
  // An empty string becomes vaWString with an empty Raw, 255 bytes still fits vaString, and 256
  // bytes becomes vaUTF8String.
  v.Tag = utf8.empty()         ? TValueType::vaWString
          : utf8.size() <= 255 ? TValueType::vaString
                               : TValueType::vaUTF8String;
  v.Raw.assign(utf8.begin(), utf8.end());
  return v;
}

TRecordValue TRecordValue::Ident(std::string_view name) {
  TRecordValue v;
  v.Tag = TValueType::vaIdent;
  v.Raw.assign(name.begin(), name.end());
  return v;
}

TRecordValue TRecordValue::Scalar(TValueType tag, std::span<const uint8_t> payload) {
  TRecordValue v;
  v.Tag = tag;
  v.Raw.assign(payload.begin(), payload.end());
  return v;
}

TRecordObject ReadRecordTree(std::span<const uint8_t> data) {
  return TRecordReader(data).Run();
}

std::vector<uint8_t> WriteRecordTree(const TRecordObject& root) {
  return TRecordWriter().Run(root);
}

} // namespace Fmx
