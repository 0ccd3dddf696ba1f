#pragma once
// The side of the object stream that objects see: the value tags, and the filer through which
// an object reads and writes the properties it stores in a form of its own (binary payloads,
// string lists, names with dots).

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fmx {

enum class TValueType : uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaSet = 11,
  vaLString = 12,
  vaNil = 13,
  vaCollection = 14,
  vaSingle = 15,
  vaCurrency = 16,
  vaDate = 17,
  vaWString = 18,
  vaInt64 = 19,
  vaUTF8String = 20,
  vaDouble = 21,
};
inline constexpr int MaxValueType = 21;
const char* ValueTypeName(TValueType t);

// Reads one stored value on the claiming object's terms. Each call consumes exactly one tagged
// value; a value of another kind fails with "Invalid property value".
class TValueReader {
public:
  virtual ~TValueReader() = default;
  virtual TValueType NextValue() = 0; // the tag of the next value, not consumed
  virtual int64_t ReadInteger() = 0;
  virtual double ReadFloat() = 0;
  virtual std::string ReadString() = 0; // any string tag, as UTF-8
  virtual std::string ReadIdent() = 0;
  virtual bool ReadBoolean() = 0;
  virtual std::vector<uint8_t> ReadBinary() = 0;
  virtual void ReadListBegin() = 0;
  virtual bool EndOfList() = 0; // true when the list's end marker is next
  virtual void ReadListEnd() = 0;
  virtual void SkipValue() = 0;
};

// Writes one value for a self-stored property.
class TValueWriter {
public:
  virtual ~TValueWriter() = default;
  virtual void WriteInteger(int64_t v) = 0;
  virtual void WriteFloat(double v) = 0;
  virtual void WriteString(std::string_view v) = 0;
  virtual void WriteIdent(std::string_view v) = 0;
  virtual void WriteBoolean(bool v) = 0;
  virtual void WriteBinary(std::span<const uint8_t> bytes) = 0;
  virtual void WriteListBegin() = 0;
  virtual void WriteListEnd() = 0;
};

// An object names the properties it stores itself in DefineProperties; the reader calls the
// read procedure of the one whose name it meets, the writer calls every write procedure whose
// property has data.
class TFiler {
public:
  virtual ~TFiler() = default;
  virtual void DefineProperty(std::string_view name, const std::function<void(TValueReader&)>& read,
                              const std::function<void(TValueWriter&)>& write, bool hasData) = 0;
  virtual void DefineBinaryProperty(std::string_view name,
                                    const std::function<void(std::span<const uint8_t>)>& read,
                                    const std::function<std::vector<uint8_t>()>& write,
                                    bool hasData) = 0;
  // Asked by a binary property's read procedure while it runs: true when the bytes it was
  // handed live as long as the program (a resource embedded in the executable), so that it may
  // keep a view of them instead of a copy. Any other bytes are gone after the call.
  virtual bool BinaryLastsForProgram() const { return false; }
};

} // namespace Fmx
