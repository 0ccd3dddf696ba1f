#pragma once
// Reads an object stream ("TPF0" and one object record) into live objects.
//
// Strict mode (window definitions) stops at the first error with the framework's messages:
// "Invalid stream format", "Stream read error", "Class %s not found", and property errors as
// "Error reading %s%s%s: %s". Lenient mode (style sheets) skips a property whose name or value
// fails, consuming its value, and skips an object whose class cannot be resolved together with
// its subtree; it counts what it skipped and goes on. A binary payload that is all there but
// that its property cannot decode is an error of that property. A stream whose bytes run out or
// hold an unknown tag cannot be read further in either mode.
//
// Limits are fixed up front: objects and values nest at most MaxDepth levels; every length is
// checked against the bytes left before anything is allocated.

#include "platform/rtl/Component.h"
#include "stream/ByteCursor.h"
#include "stream/Utf8.h"

#include <memory>
#include <span>
#include <vector>

namespace Fmx {

class TCollection;
class TPersistent;
struct TPropInfo;

enum class TReadMode : uint8_t { Strict, Lenient };

struct TReadStats {
  int ObjectsRead = 0;       // objects created or filled, the root included
  int SkippedProperties = 0; // lenient mode: properties passed over
  int SkippedObjects = 0;    // lenient mode: objects passed over, each of a subtree counted
  bool BrokenOff = false;    // lenient mode: the stream ended or broke before the root's end
  std::size_t BrokenAt = 0;  // when broken off: the offset of the byte the reader could not take
  std::string BreakMessage;  // when broken off: the reader's message, "Stream read error" or so
};

// An object directly under a stream's root, and its whole record in the stream's data: from its
// header to the end of its children.
struct TChildRecord {
  const TComponent* Element;
  std::span<const uint8_t> Record;
};

// The filer flags of an object record's optional prefix.
enum class TFilerFlag : uint8_t { ffInherited = 1, ffChildPos = 2, ffInline = 4 };

class TObjectReader final : private TValueReader {
public:
  static constexpr int MaxDepth = 200;

  TObjectReader(std::span<const uint8_t> data, TReadMode mode);
  ~TObjectReader() override;

  // Reads the stream into an existing root: the root record's class name is read but not
  // compared; the root takes the stored name, made unique among the global components with
  // "%s_%d". Children are created owned by the root and stored in its published fields.
  void ReadRootComponent(TComponent& root);
  // Reads the stream's root as a new object of the class registered under its class name.
  // In lenient mode an unreadable root gives null, and a stream that breaks off part way gives
  // the objects read before the break.
  std::unique_ptr<TComponent> ReadComponent(TComponent* owner = nullptr);

  const TReadStats& Stats() const { return FStats; }

  // Asks the next read to note, in Records, each object directly under the root that was
  // created and read to its end, with its record in the data.
  void NoteChildRecords(std::vector<TChildRecord>* records) { FChildRecords = records; }
  // Asks the next read to leave unread the children of each object directly under the root,
  // where the data lasts for the program and the object takes their records to read when they
  // are first needed (TComponent::DeferStreamedChildren). Such an object stays loading until
  // then. Children among which the stream breaks are read at once, as without the request.
  void DeferElementChildren() { FDeferElementChildren = true; }

  // Reads the children records an object deferred (ending with the end-of-children byte) into
  // it, the object's Loaded first, as its reader would have; a break keeps what was read before.
  static void ReadDeferredChildren(TComponent& parent, std::span<const uint8_t> records);

  std::size_t Position() const { return FCursor.Position(); }

  // Checks "TPF0" at the cursor.
  static void ReadSignature(TByteCursor& cursor);

private:
  struct THeader {
    uint8_t Flags = 0;
    int ChildPos = -1;
    std::string ClassName;
    std::string Name;
  };
  struct TFixup {
    TObject* Instance;
    const TPropInfo* Prop;
    std::string Name;
  };

  THeader ReadHeader();
  TClassRef ResolveClass(const std::string& className) const;
  void ReadObject(TComponent* parent, int depth);
  void ReadBody(TComponent& obj, int depth);
  void ReadProperties(TComponent& obj, int depth);
  void ReadChildren(TComponent& obj, int depth);
  bool DeferChildren(TComponent& obj, int depth);
  void ReadPropertyPair(TPersistent& target, const std::string& reportName, int depth);
  void SetStoredProperty(TPersistent& target, const std::string& name, int depth);
  bool ClaimDefinedProperty(TPersistent& target, const std::string& name);
  void ReadPropertyValue(TObject& target, const TPropInfo& prop, int depth);
  TValue ConvertValue(const TTypeInfo& type);
  void ReadCollection(TCollection& collection, int depth);
  void SkipObjectRest(int depth);          // after the header: properties and children
  void SkipValueAt(int depth);
  int64_t ReadIntegerValue(uint8_t tag);
  std::string ReadStringValue(uint8_t tag);
  uint8_t PeekTag();
  void Finish();
  void NoteBreak(const EReadError& error);

  // TValueReader, for properties that read themselves.
  TValueType NextValue() override;
  int64_t ReadInteger() override;
  double ReadFloat() override;
  std::string ReadString() override;
  std::string ReadIdent() override;
  bool ReadBoolean() override;
  std::vector<uint8_t> ReadBinary() override;
  void ReadListBegin() override;
  bool EndOfList() override;
  void ReadListEnd() override;
  void SkipValue() override;

  TByteCursor FCursor;
  TReadMode FMode;
  TComponent* FRoot = nullptr; // strict mode: the owner of everything read
  TReadStats FStats;
  std::vector<TComponent*> FLoaded; // every component read, for Loaded
  std::vector<TFixup> FFixups;
  int FValueDepth = 0;
  bool FLastingData; // the data is an embedded resource: it lives as long as the program
  std::vector<TChildRecord>* FChildRecords = nullptr;
  bool FDeferElementChildren = false;
};

} // namespace Fmx
