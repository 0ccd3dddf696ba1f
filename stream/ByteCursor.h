#pragma once
// A bounded cursor over a stream's bytes. Every read checks the bytes left first; running out
// fails with "Stream read error". Lengths and counts are compared with what is left before
// anything is allocated for them.

#include "platform/rtl/SysUtils.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace Fmx {

class TByteCursor {
public:
  explicit TByteCursor(std::span<const uint8_t> data) : FData(data) {}

  std::size_t Position() const { return FPos; }
  void Seek(std::size_t pos) {
    if (pos > FData.size()) Fail();
    FPos = pos;
  }
  std::size_t Remaining() const { return FData.size() - FPos; }
  bool AtEnd() const { return FPos >= FData.size(); }
  std::span<const uint8_t> Data() const { return FData; }

  uint8_t PeekByte() const {
    if (AtEnd()) Fail();
    return FData[FPos];
  }
  uint8_t ReadByte() {
    uint8_t b = PeekByte();
    ++FPos;
    return b;
  }
  std::span<const uint8_t> ReadBytes(std::size_t count) {
    if (count > Remaining()) Fail();
    auto out = FData.subspan(FPos, count);
    FPos += count;
    return out;
  }
  void Skip(std::size_t count) { ReadBytes(count); }

  template <class T> T ReadLE() {
    auto bytes = ReadBytes(sizeof(T));
    T v;
    std::memcpy(&v, bytes.data(), sizeof(T)); // little-endian hosts only
    return v;
  }
  int8_t ReadInt8() { return static_cast<int8_t>(ReadByte()); }
  int16_t ReadInt16() { return ReadLE<int16_t>(); }
  int32_t ReadInt32() { return ReadLE<int32_t>(); }
  int64_t ReadInt64() { return ReadLE<int64_t>(); }
  uint32_t ReadUInt32() { return ReadLE<uint32_t>(); }
  float ReadSingle() { return ReadLE<float>(); }
  double ReadDouble() { return ReadLE<double>(); }
  std::array<uint8_t, 10> ReadExtendedBytes() {
    std::array<uint8_t, 10> out;
    auto bytes = ReadBytes(10);
    std::memcpy(out.data(), bytes.data(), 10);
    return out;
  }

  // A length byte, then that many bytes.
  std::string ReadShortString() {
    std::size_t len = ReadByte();
    auto bytes = ReadBytes(len);
    return std::string(reinterpret_cast<const char*>(bytes.data()), len);
  }
  // A u32 length, then that many bytes; the length is checked before anything is allocated.
  std::span<const uint8_t> ReadLongBytes() {
    uint32_t len = ReadUInt32();
    return ReadBytes(len);
  }

  [[noreturn]] static void Fail() { throw EReadError(std::string(Msg::ReadError)); }

private:
  std::span<const uint8_t> FData;
  std::size_t FPos = 0;
};

} // namespace Fmx
