#pragma once
// Assembles object streams byte by byte in tests, one call per field.

#include "platform/rtl/Filer.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fmx {

struct TStreamBytes {
  std::vector<uint8_t> B;

  // Byte by byte: GCC 12 warns falsely on inserting a range here (-Wstringop-overflow).
  TStreamBytes& Raw(std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) B.push_back(b);
    return *this;
  }
  TStreamBytes& Text(std::string_view s) { // bytes without a length
    for (char c : s) B.push_back(static_cast<uint8_t>(c));
    return *this;
  }
  TStreamBytes& Signature() { return Text("TPF0"); }
  TStreamBytes& Short(std::string_view s) { // length byte, then the bytes
    B.push_back(static_cast<uint8_t>(s.size()));
    return Text(s);
  }
  TStreamBytes& Tag(TValueType t) {
    B.push_back(static_cast<uint8_t>(t));
    return *this;
  }
  TStreamBytes& U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) B.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  TStreamBytes& End() { return Raw({0}); } // end of properties, children, lists, collections
  TStreamBytes& Object(std::string_view cls, std::string_view name) { return Short(cls).Short(name); }
  TStreamBytes& Prop(std::string_view name) { return Short(name); }
  TStreamBytes& Int8(int8_t v) { return Tag(TValueType::vaInt8).Raw({static_cast<uint8_t>(v)}); }
  TStreamBytes& Str(std::string_view s) { return Tag(TValueType::vaString).Short(s); }
  TStreamBytes& Ident(std::string_view s) { return Tag(TValueType::vaIdent).Short(s); }
  TStreamBytes& Extended(std::initializer_list<uint8_t> tenBytes) { return Tag(TValueType::vaExtended).Raw(tenBytes); }
  TStreamBytes& Append(std::span<const uint8_t> bytes) {
    B.insert(B.end(), bytes.begin(), bytes.end());
    return *this;
  }
  std::span<const uint8_t> Span() const { return B; }
};

} // namespace Fmx
