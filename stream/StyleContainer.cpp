#include "stream/StyleContainer.h"

#include "platform/rtl/ClassRegistry.h"
#include "stream/ValueGrammar.h"

#include <cstring>

namespace Fmx {

namespace {

bool StartsWith(std::span<const uint8_t> data, std::string_view prefix) {
  return data.size() >= prefix.size() && std::memcmp(data.data(), prefix.data(), prefix.size()) == 0;
}

// Past any number of container signatures, without recursion.
std::span<const uint8_t> SkipSignatures(std::span<const uint8_t> data) {
  while (StartsWith(data, StyleContainerSignature)) data = data.subspan(StyleContainerSignature.size());
  return data;
}

// Walks object records depth first, in stream order, looking for the description's
// PlatformTarget; it stops at the first description.
class TPlatformScan {
public:
  explicit TPlatformScan(std::span<const uint8_t> data) : FCursor(data) {}

  std::string Run() {
    TObjectReader::ReadSignature(FCursor);
    ScanObject(0);
    return FFound ? FTarget : std::string();
  }

private:
  void ScanObject(int depth) {
    if (depth > TObjectReader::MaxDepth) FCursor.Fail();
    if ((FCursor.PeekByte() & 0xF0) == 0xF0) {
      uint8_t flags = FCursor.ReadByte() & 0x0F;
      if (flags & uint8_t(TFilerFlag::ffChildPos)) SkipValue(depth);
    }
    bool isDescription = SameText(FCursor.ReadShortString(), "TStyleDescription");
    FCursor.ReadShortString();
    while (FCursor.PeekByte() != 0) {
      std::string name = FCursor.ReadShortString();
      if (isDescription && !FFound && SameText(name, "PlatformTarget")) {
        FTarget = ReadStringOrSkip(depth);
        FFound = true;
      } else {
        SkipValue(depth);
      }
    }
    FCursor.ReadByte();
    if (isDescription) FFound = true; // the first description decides, with or without a target
    while (!FFound && FCursor.PeekByte() != 0) ScanObject(depth + 1);
    if (!FFound) FCursor.ReadByte(); // the end of the children: the next sibling comes after it
  }

  std::string ReadStringOrSkip(int depth) {
    uint8_t tag = FCursor.PeekByte();
    if (tag == uint8_t(TValueType::vaString)) {
      FCursor.ReadByte();
      return FCursor.ReadShortString();
    }
    if (tag == uint8_t(TValueType::vaLString) || tag == uint8_t(TValueType::vaUTF8String)) {
      FCursor.ReadByte();
      auto b = FCursor.ReadLongBytes();
      return std::string(reinterpret_cast<const char*>(b.data()), b.size());
    }
    if (tag == uint8_t(TValueType::vaWString)) {
      FCursor.ReadByte();
      uint32_t count = FCursor.ReadUInt32();
      if (count > FCursor.Remaining() / 2) FCursor.Fail();
      return Utf16ToUtf8(FCursor.ReadBytes(std::size_t(count) * 2));
    }
    SkipValue(depth);
    return {};
  }

  void SkipValue(int depth) { SkipStoredValue(FCursor, depth, TObjectReader::MaxDepth); }

  TByteCursor FCursor;
  std::string FTarget;
  bool FFound = false;
};

} // namespace

std::string FindStylePlatformTarget(std::span<const uint8_t> data) {
  data = SkipSignatures(data);
  if (!StartsWith(data, "TPF0")) return {};
  try {
    return TPlatformScan(data).Run();
  } catch (const Exception&) {
    return {};
  }
}

std::unique_ptr<TComponent> LoadStyleContainer(std::span<const uint8_t> data, TReadStats* stats,
                                               std::vector<TStyleRecord>* records,
                                               TElementChildren children) {
  if (data.empty()) throw EFilerError(std::string(Msg::CannotLoadStyle));
  // The scan looks through any leading signatures, so one scan serves every round below.
  std::string target = FindStylePlatformTarget(data);
  if (!target.empty() && UpperCase(target).find("[MACOS]") == std::string::npos)
    throw EFilerError(std::string(Msg::CannotLoadStyle));
  const std::size_t resourceSize = data.size();
  // Each container signature leads to the same procedure again; a loop, not a recursion.
  while (!StartsWith(data, "TPF0")) {
    if (!StartsWith(data, StyleContainerSignature)) return nullptr;
    data = data.subspan(StyleContainerSignature.size());
    if (data.empty()) throw EFilerError(std::string(Msg::CannotLoadStyle));
  }
  TObjectReader reader(data, TReadMode::Lenient);
  if (records) reader.NoteChildRecords(records);
  if (children == TElementChildren::ReadWhenNeeded) reader.DeferElementChildren();
  std::unique_ptr<TComponent> root;
  try {
    root = reader.ReadComponent(nullptr);
  } catch (const EReadError&) {
    // Not even the root record could be read: no sheet.
  }
  if (stats) {
    *stats = reader.Stats();
    if (stats->BrokenOff) stats->BrokenAt += resourceSize - data.size(); // past the signatures
  }
  return root;
}

std::vector<uint8_t> MakeStyleContainer(std::span<const uint8_t> stream) {
  std::vector<uint8_t> out(StyleContainerSignature.size() + stream.size());
  std::memcpy(out.data(), StyleContainerSignature.data(), StyleContainerSignature.size());
  if (!stream.empty()) std::memcpy(out.data() + StyleContainerSignature.size(), stream.data(), stream.size());
  return out;
}

} // namespace Fmx
