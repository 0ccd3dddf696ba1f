#pragma once
// An object stream as a plain tree of records: classes, names, filer flags, properties with
// their tags and stored payloads, children. Nothing is created or resolved; the tree is what
// the bytes say, and writing it back gives the same bytes.
//
// Reading uses the same bounded cursor, nesting limit and messages as the object reader:
// "Invalid stream format" for a missing "TPF0", an unknown tag, a malformed collection item or
// nesting beyond TObjectReader::MaxDepth; "Stream read error" when the bytes run out. Bytes
// after the root's final end marker are not part of the stream and are ignored.

#include "platform/rtl/Filer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Fmx {

struct TRecordItem;
struct TRecordProperty;

// One tagged value. Scalar payloads are kept exactly as stored (an 80-bit float keeps its ten
// bytes, a wide string its UTF-16 code units), without the length field that precedes them.
struct TRecordValue {
  TValueType Tag = TValueType::vaNull;
  std::vector<uint8_t> Raw;          // every tag but vaList, vaSet and vaCollection
  std::vector<std::string> Elements; // vaSet
  std::vector<TRecordValue> List;    // vaList
  std::vector<TRecordItem> Items;    // vaCollection

  bool IsInteger() const;
  // The value of an integer tag (vaInt8, vaInt16, vaInt32, vaInt64), sign-extended.
  int64_t AsInteger() const;
  bool IsString() const; // vaString, vaLString, vaUTF8String, vaWString
  // The text of a string tag or vaIdent as UTF-8; wide strings are converted.
  std::string AsText() const;

  // Values as the project's writer and compiler store them.
  static TRecordValue Integer(int64_t v); // the smallest integer tag that holds V
  static TRecordValue String(
      std::string_view utf8); // by UTF-8 length: '' vaWString, 1..255 vaString, longer vaUTF8String
  static TRecordValue Ident(std::string_view name);
  static TRecordValue Scalar(TValueType tag, std::span<const uint8_t> payload);
};

struct TRecordProperty {
  std::string Name;
  TRecordValue Value;
};

struct TRecordItem {
  std::optional<TRecordValue>
      Index; // the stored index, an integer value, read and ignored by the reader
  std::vector<TRecordProperty> Properties;
};

struct TRecordObject {
  // The flags prefix byte (0xF0 to 0xFF) when the record has one; its low bits are the filer
  // flags (ffInherited 1, ffChildPos 2, ffInline 4).
  std::optional<uint8_t> Prefix;
  std::optional<TRecordValue> ChildPos; // present exactly when the prefix has ffChildPos
  std::string ClassName;
  std::string Name;
  std::vector<TRecordProperty> Properties;
  std::vector<TRecordObject> Children;

  uint8_t Flags() const { return Prefix ? uint8_t(*Prefix & 0x0F) : 0; }
};

// Reads "TPF0" and the root record at the start of Data.
TRecordObject ReadRecordTree(std::span<const uint8_t> data);
// "TPF0" and the root record, the inverse of ReadRecordTree.
std::vector<uint8_t> WriteRecordTree(const TRecordObject& root);

} // namespace Fmx
