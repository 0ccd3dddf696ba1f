#pragma once
// Writes live objects as an object stream that the reader reads back to the same state.
// Values equal to a property's declared default are left out. Tags are chosen as the
// project's resources use them: the smallest integer tag that holds the value (vaInt64 beyond
// 32 bits), floats as vaExtended, strings of 1 to 255 UTF-8 bytes as vaString, longer ones as
// vaUTF8String, empty strings as vaWString, Booleans as vaFalse and vaTrue.

#include "platform/rtl/Component.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fmx {

class TCollection;

class TBinaryWriter final : public TValueWriter {
public:
  std::vector<uint8_t>& Bytes() { return FBytes; }

  void WriteByte(uint8_t b) { FBytes.push_back(b); }
  void WriteRaw(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    const std::size_t at = FBytes.size();
    FBytes.resize(at + bytes.size());
    std::memcpy(FBytes.data() + at, bytes.data(), bytes.size());
  }
  template <class T> void WriteLE(T v) {
    uint8_t buf[sizeof(T)];
    std::memcpy(buf, &v, sizeof(T));
    WriteRaw(buf);
  }
  void WriteShortString(std::string_view s); // at most 255 bytes, longer names are refused
  void WriteTag(TValueType t) { WriteByte(static_cast<uint8_t>(t)); }
  void WriteSet(const std::vector<std::string>& names);

  void WriteInteger(int64_t v) override;
  void WriteFloat(double v) override;
  void WriteString(std::string_view v) override;
  void WriteIdent(std::string_view v) override;
  void WriteBoolean(bool v) override;
  void WriteBinary(std::span<const uint8_t> bytes) override;
  void WriteListBegin() override { WriteTag(TValueType::vaList); }
  void WriteListEnd() override { WriteByte(0); }

private:
  std::vector<uint8_t> FBytes;
};

class TObjectWriter {
public:
  // "TPF0" and the root's record, with every stored child below it.
  static std::vector<uint8_t> WriteRoot(const TComponent& root);
  // The record alone, appended to Out (for style copies made through a stream).
  static void WriteObject(TBinaryWriter& out, const TComponent& obj, const TComponent& root);

private:
  static void WriteProperties(TBinaryWriter& out, const TPersistent& obj, const std::string& prefix,
                              const TComponent& root);
  static void WriteCollection(TBinaryWriter& out, const TCollection& collection, const TComponent& root);
};

} // namespace Fmx
