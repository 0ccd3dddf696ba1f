#include "stream/ValueGrammar.h"

#include "platform/rtl/Filer.h"

namespace Fmx {

namespace {

[[noreturn]] void InvalidFormat() { throw EReadError(std::string(Msg::InvalidStreamFormat)); }

bool IsIntegerTag(uint8_t t) { return t >= uint8_t(TValueType::vaInt8) && t <= uint8_t(TValueType::vaInt32); }

} // namespace

void SkipStoredValue(TByteCursor& cursor, int depth, int maxDepth) {
  if (depth > maxDepth) InvalidFormat();
  uint8_t tag = cursor.PeekByte();
  if (tag > MaxValueType) InvalidFormat(); // the cursor stays on the tag it cannot read
  cursor.ReadByte();
  switch (TValueType(tag)) {
  case TValueType::vaNull:
  case TValueType::vaFalse:
  case TValueType::vaTrue:
  case TValueType::vaNil: return;
  case TValueType::vaList:
    while (cursor.PeekByte() != 0) SkipStoredValue(cursor, depth + 1, maxDepth);
    cursor.ReadByte();
    return;
  case TValueType::vaInt8: cursor.Skip(1); return;
  case TValueType::vaInt16: cursor.Skip(2); return;
  case TValueType::vaInt32:
  case TValueType::vaSingle: cursor.Skip(4); return;
  case TValueType::vaExtended: cursor.Skip(10); return;
  case TValueType::vaString:
  case TValueType::vaIdent: cursor.ReadShortString(); return;
  case TValueType::vaBinary:
  case TValueType::vaLString:
  case TValueType::vaUTF8String: cursor.ReadLongBytes(); return;
  case TValueType::vaSet:
    while (!cursor.ReadShortString().empty()) {
    }
    return;
  case TValueType::vaCollection:
    while (cursor.PeekByte() != 0) {
      if (IsIntegerTag(cursor.PeekByte())) SkipStoredValue(cursor, depth + 1, maxDepth); // item index
      if (cursor.ReadByte() != uint8_t(TValueType::vaList)) InvalidFormat();
      while (cursor.PeekByte() != 0) {
        cursor.ReadShortString();
        SkipStoredValue(cursor, depth + 1, maxDepth);
      }
      cursor.ReadByte();
    }
    cursor.ReadByte();
    return;
  case TValueType::vaCurrency:
  case TValueType::vaDate:
  case TValueType::vaInt64:
  case TValueType::vaDouble: cursor.Skip(8); return;
  case TValueType::vaWString: {
    uint32_t count = cursor.ReadUInt32();
    if (count > cursor.Remaining() / 2) cursor.Fail();
    cursor.Skip(std::size_t(count) * 2);
    return;
  }
  }
}

} // namespace Fmx
