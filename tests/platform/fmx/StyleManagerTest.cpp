// The style manager: the platform style table, selection of the platform's sheet, loading at
// the first request with the framework's messages, the cache, and the change announcements.

#include "platform/fmx/DeviceService.h"
#include "platform/fmx/PlatformServices.h"
#include "platform/fmx/StyleBook.h"
#include "platform/fmx/StyleChangedMessage.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleCopyCache.h"
#include "platform/fmx/StyleDescription.h"
#include "platform/fmx/StyleManager.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/ClassRegistry.h"
#include "stream/ObjectWriter.h"
#include "stream/Resources.h"
#include "stream/StyleContainer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Fmx {
namespace {

// A sheet element that counts its constructions, to see when a sheet is read.
class TCountedElement : public TFmxObject {
  FMX_CLASS(TCountedElement, TFmxObject)
public:
  // Each construction bumps the counter, so it counts how many times a sheet holding a "counted"
  // element has been read. With one such element per sheet, 0 means no read has happened and 1
  // means exactly one.
  explicit TCountedElement(TComponent* owner = nullptr) : TFmxObject(owner) { ++Constructed; }
  // The counter is shared by every test in the process, so SetUp sets it back to 0 after
  // registering classes.
  static inline int Constructed = 0;
};

// A sheet element that notes, in the order they run, the Loaded calls of its kind.
class TNotedElement : public TFmxObject {
  FMX_CLASS(TNotedElement, TFmxObject)
public:
  explicit TNotedElement(TComponent* owner = nullptr) : TFmxObject(owner) {}
  // The base Loaded runs first and the name is noted after it. LoadOrder therefore shows the order
  // in which the reader finishes elements. Eager reading gives parent before child, and a deferred
  // element is noted only when its children are finally read.
  void Loaded() override {
    TFmxObject::Loaded();
    LoadOrder.push_back(StyleName());
  }
  // Tests clear this list before each read they want to observe.
  static inline std::vector<std::string> LoadOrder;
};

} // namespace

FMX_IMPLEMENT_CLASS(TCountedElement, )
FMX_IMPLEMENT_CLASS(TNotedElement, )

namespace {

// A sheet: a container holding a description for Target and one counted "buttonstyle".
std::vector<uint8_t> SheetBytes(const std::string& target) {
  // The description carries the platform target. A sheet whose target is not the current
  // platform's is rejected with "Cannot load style from resource", as the "a sheet for another
  // platform" case shows.
  TStyleContainer root;
  auto description = std::make_unique<TStyleDescription>();
  description->SetPlatformTarget(target);
  description->SetTitle("Test sheet");
  root.AddObject(std::move(description));
  auto element = std::make_unique<TFmxObject>();
  element->SetStyleName("buttonstyle");
  root.AddObject(std::move(element));
  auto counted = std::make_unique<TCountedElement>();
  counted->SetStyleName("counted");
  root.AddObject(std::move(counted));
  // The whole tree is written as one object stream. MakeStyleContainer then turns that stream into
  // the bytes that are registered and later loaded as a resource.
  std::vector<uint8_t> stream = TObjectWriter::WriteRoot(root);
  return MakeStyleContainer(stream);
}

std::unique_ptr<TNotedElement> Noted(const std::string& styleName) {
  auto element = std::make_unique<TNotedElement>();
  element->SetStyleName(styleName);
  return element;
}

// A sheet with a nested style: "panel" holds "face", which holds "glyph"; "plain" holds nothing.
std::vector<uint8_t> NestedSheetBytes() {
  TStyleContainer root;
  // AddObject returns the added child, which lets the next line chain "face" and "glyph" under
  // "panel".
  TFmxObject* panel = root.AddObject(Noted("panel"));
  panel->AddObject(Noted("face"))->AddObject(Noted("glyph"));
  root.AddObject(Noted("plain"));
  return MakeStyleContainer(TObjectWriter::WriteRoot(root));
}

// The same sheet, broken off inside "glyph".
std::vector<uint8_t> NestedSheetCutBytes() {
  // The search finds the first "glyph" in the stream. Erasing from two bytes into that name to the
  // end leaves a stream that stops inside the innermost element's record.
  std::vector<uint8_t> bytes = NestedSheetBytes();
  const std::string_view glyph = "glyph";
  auto at = std::search(bytes.begin(), bytes.end(), glyph.begin(), glyph.end());
  bytes.erase(at + 2, bytes.end());
  return bytes;
}

// Embedded once per process: the resource table keeps the bytes' address.
void RegisterTestResources() {
  // Static locals keep each byte vector alive for the whole process. This matters because the
  // resource table keeps the data pointer handed to it.
  static const std::vector<uint8_t> mac = SheetBytes("[MACOS]");
  static const std::vector<uint8_t> windows = SheetBytes("[MSWINDOWS]");
  // These bytes are not a style container. Loading them gives a null sheet rather than an
  // exception, which AnUnrecognisedResourceGivesNoSheet relies on.
  static const std::vector<uint8_t> junk = {'J', 'U', 'N', 'K', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  static const std::vector<uint8_t> nested = NestedSheetBytes();
  static const std::vector<uint8_t> nestedCut = NestedSheetCutBytes();
  // The lambda runs only once, so calling SetUp for every test never registers a name twice. Names
  // are registered in upper case but loaded as "macsheet" or "nestedsheet", so resource look-up
  // ignores case.
  static const bool done = [] {
    TResources::Register({"MACSHEET", mac.data(), mac.size()});
    TResources::Register({"WINSHEET", windows.data(), windows.size()});
    TResources::Register({"JUNKSHEET", junk.data(), junk.size()});
    TResources::Register({"NESTEDSHEET", nested.data(), nested.size()});
    TResources::Register({"NESTEDCUTSHEET", nestedCut.data(), nestedCut.size()});
    return true;
  }();
  (void)done;
}

// A device service reporting a fixed platform, or refusing the system as unknown.
class TFakeDevice : public TInterfacedObject, public IDeviceBehaviorService {
public:
  // An empty platform makes GetOSPlatform throw instead of answering.
  explicit TFakeDevice(std::optional<TOSPlatform> platform) : FPlatform(platform) {}
  bool QueryInterface(const TGUID& iid, void** obj) override {
    // The fake offers IDeviceBehaviorService itself and leaves every other interface to the base
    // class.
    return GetInterface<IDeviceBehaviorService>(this, iid, obj) || TInterfacedObject::QueryInterface(iid, obj);
  }
  TDeviceClass GetDeviceClass() override { return TDeviceClass::Desktop; }
  TOSPlatform GetOSPlatform() override {
    // The formatted message reaches the caller of ActiveStyle unchanged, and the failure test
    // compares against it word for word.
    if (!FPlatform) throw EUnsupportedOSVersion(Format(Msg::UnsupportedOSVersion, {"Plan 9"}));
    return *FPlatform;
  }

private:
  std::optional<TOSPlatform> FPlatform;
};

class StyleManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterTestResources();
    RegisterFmxClasses({TStyleContainer::StaticClass(), TStyleDescription::StaticClass(),
                        TCountedElement::StaticClass(), TNotedElement::StaticClass()});
    // Every announced style change is collected in order, so tests can compare exactly which
    // sheets were announced.
    FChanges = TMessageManager::DefaultManager().SubscribeToMessage<TStyleChangedMessage>(
        [this](const TObject*, const TMessageBase& m) {
          Announced.push_back(static_cast<const TStyleChangedMessage&>(m).Value());
        });
    // Resetting the counter here, after class registration, means each test counts only its own
    // reads.
    TCountedElement::Constructed = 0;
  }
  void TearDown() override {
    TMessageManager::DefaultManager().Unsubscribe<TStyleChangedMessage>(FChanges);
    // UnInitialize drops both the registration table and the cached sheet. Together with
    // ReleaseCurrent, which drops the services including any fake device, the next test starts
    // from nothing.
    TStyleManager::UnInitialize();
    TPlatformServices::ReleaseCurrent();
  }
  void SetDevice(std::optional<TOSPlatform> platform) {
    // Any earlier device service is removed first, so the fake added next is the one the manager
    // finds.
    TPlatformServices::Current().RemovePlatformService(IDeviceBehaviorService::IID);
    TPlatformServices::Current().AddPlatformService(IDeviceBehaviorService::IID,
                                                    TInterfacePtr<IDeviceBehaviorService>(new TFakeDevice(platform)));
  }
  // This returns the what() text of an Exception, or "no failure" when the action completes.
  // Exceptions of other types are not caught here and propagate to the test.
  static std::string FailureOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const Exception& e) {
      return e.what();
    }
    return "no failure";
  }

  TClassRegistry::TScope FClasses;
  TMessageManager::TSubscriptionId FChanges = 0;
  // These are the values of the TStyleChangedMessage announcements, in arrival order.
  std::vector<TFmxObject*> Announced;
};

TEST_F(StyleManagerTest, RegistrationLoadsNothingAndTheFirstRequestLoadsOnce) {
  // Registering only records the name. The counter still at 0 shows the sheet has not been read
  // yet.
  TStyleManager::RegisterPlatformStyleResource(TOSPlatform::OSX, "macsheet");
  EXPECT_EQ(TCountedElement::Constructed, 0);

  TFmxObject* sheet = TStyleManager::ActiveStyle();
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->Is<TStyleContainer>());
  // The sheet stores "buttonstyle", so finding it as "ButtonStyle" shows that the style search
  // ignores case.
  EXPECT_NE(sheet->FindStyleResource("ButtonStyle"), nullptr);
  EXPECT_EQ(TCountedElement::Constructed, 1);

  // Later requests return the same cached sheet without reading it again, and a null scene falls
  // back to the active style. The counter stays at 1.
  EXPECT_EQ(TStyleManager::ActiveStyle(), sheet);
  EXPECT_EQ(TStyleManager::ActiveStyleForScene(nullptr), sheet);
  EXPECT_EQ(TCountedElement::Constructed, 1);
  EXPECT_TRUE(Announced.empty()); // loading the default is not a change of style
}

TEST_F(StyleManagerTest, TheFirstRegistrationOfANameStays) {
  TStyleManager::RegisterPlatformStyleResource(TOSPlatform::OSX, "macsheet");
  // This is the same name in another case, so it counts as already registered and is dropped. The
  // Windows entry comes from "winsheet" on the next line.
  TStyleManager::RegisterPlatformStyleResource(TOSPlatform::Windows, "MACSHEET");
  TStyleManager::RegisterPlatformStyleResource(TOSPlatform::Windows, "winsheet");
  SetDevice(TOSPlatform::OSX);
  EXPECT_NE(TStyleManager::ActiveStyle(), nullptr);
  TStyleManager::UnInitialize();

  // With the table dropped the Windows name is the only one for Windows.
  TStyleManager::RegisterPlatformStyleResource(TOSPlatform::Windows, "macsheet");
  // "macsheet" now belongs to Windows, so this registration is dropped and the OSX platform has no
  // entry. That gives the "current platform" failure below.
  TStyleManager::RegisterPlatformStyleResource(TOSPlatform::OSX, "macsheet");
  SetDevice(TOSPlatform::OSX);
  EXPECT_EQ(FailureOf([] { TStyleManager::ActiveStyle(); }), "No platform style found for the current platform");
}

TEST_F(StyleManagerTest, EachFailureOfTheFirstRequestCarriesItsMessage) {
  struct TCase {
    const char* Name;
    std::function<void()> Arrange;
    std::string Expected;
  };
  std::vector<TCase> cases = {
      {"no table at all", [] {}, "No platform styles found"},
      {"no entry for the platform", [] { TStyleManager::RegisterPlatformStyleResource(TOSPlatform::Windows, "winsheet"); },
       "No platform style found for the current platform"},
      {"a system outside the platforms",
       [this] {
         TStyleManager::RegisterPlatformStyleResource(TOSPlatform::OSX, "macsheet");
         SetDevice(std::nullopt);
       },
       "Unsupported OS version: Plan 9"},
      {"a sheet for another platform", [] { TStyleManager::RegisterPlatformStyleResource(TOSPlatform::OSX, "winsheet"); },
       "Cannot load style from resource"},
      {"no such resource", [] { TStyleManager::RegisterPlatformStyleResource(TOSPlatform::OSX, "nosheet"); },
       "Resource nosheet not found"},
  };
  // Each case starts with an empty table and fresh services, so one case's registrations and fake
  // device cannot reach the next.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TStyleManager::UnInitialize();
    TPlatformServices::ReleaseCurrent();
    c.Arrange();
    // The request is made twice. The repeated identical message shows that a failed first request
    // leaves nothing cached.
    EXPECT_EQ(FailureOf([] { TStyleManager::ActiveStyle(); }), c.Expected);
    // Nothing was cached: the failure repeats.
    EXPECT_EQ(FailureOf([] { TStyleManager::ActiveStyle(); }), c.Expected);
  }
}

TEST_F(StyleManagerTest, AnUnrecognisedResourceGivesNoSheet) {
  // The junk resource exists but is not a sheet, so the request yields null instead of throwing.
  TStyleManager::RegisterPlatformStyleResource(TOSPlatform::OSX, "junksheet");
  EXPECT_EQ(TStyleManager::ActiveStyle(), nullptr);
}

TEST_F(StyleManagerTest, ASelectionRoutineComesBeforeTheTable) {
  TStyleManager::RegisterPlatformStyleResource(TOSPlatform::OSX, "junksheet");
  int asked = 0;
  // The routine's answer overrides the junk entry in the table. Its mixed-case name still finds
  // the resource registered as "MACSHEET".
  TStyleManager::RegisterPlatformStyleSelection(TOSPlatform::OSX, [&] {
    ++asked;
    return std::string("MacSheet");
  });
  EXPECT_NE(TStyleManager::ActiveStyle(), nullptr);
  // The routine is asked only once. Its result is used for the first load and then cached with the
  // sheet.
  EXPECT_EQ(asked, 1);
}

TEST_F(StyleManagerTest, SettingAStyleAnnouncesEveryChange) {
  TStyleManager::RegisterPlatformStyleResource(TOSPlatform::OSX, "macsheet");
  // This first load of the platform sheet is not announced. Only the two SetStyle calls below
  // appear in Announced.
  TFmxObject* platformSheet = TStyleManager::ActiveStyle();

  auto own = std::make_unique<TStyleContainer>();
  TFmxObject* ownSheet = own.get();
  // Ownership moves to the manager. The raw pointer is kept only so the test can compare against
  // it.
  TStyleManager::SetStyle(std::move(own));
  EXPECT_EQ(TStyleManager::ActiveStyle(), ownSheet);
  // A null style goes back to the cached platform sheet, and that return is announced too.
  TStyleManager::SetStyle(nullptr);
  EXPECT_EQ(TStyleManager::ActiveStyle(), platformSheet);
  EXPECT_EQ(Announced, (std::vector<TFmxObject*>{ownSheet, platformSheet}));
}

TEST_F(StyleManagerTest, FindStyleDescriptorSearchesDepthFirst) {
  TFmxObject root;
  // The descriptor nested under the first child is met before the top-level one added later. That
  // is how the search proves it goes depth-first.
  auto* holder = root.AddObject(std::make_unique<TFmxObject>());
  auto* deep = static_cast<TStyleDescription*>(holder->AddObject(std::make_unique<TStyleDescription>()));
  root.AddObject(std::make_unique<TStyleDescription>());
  EXPECT_EQ(TStyleManager::FindStyleDescriptor(&root), deep);
  // Given the descriptor itself, the search returns it. A tree without one, or a null root, gives
  // null.
  EXPECT_EQ(TStyleManager::FindStyleDescriptor(holder->Children(0)), deep);
  TFmxObject bare;
  EXPECT_EQ(TStyleManager::FindStyleDescriptor(&bare), nullptr);
  EXPECT_EQ(TStyleManager::FindStyleDescriptor(nullptr), nullptr);
}

// The top-level element of Sheet whose StyleName is Name, found without asking for children.
TFmxObject* TopLevel(TComponent& sheet, std::string_view name) {
  // The loop reads the root's children directly. Calling FindStyleResource would force deferred
  // children to be read, as the later part of the nested-sheet test shows.
  auto& root = static_cast<TFmxObject&>(sheet);
  for (int i = 0; i < root.ChildrenCount(); ++i)
    if (root.Children(i)->StyleName() == name) return root.Children(i);
  return nullptr;
}

TEST_F(StyleManagerTest, AStylesChildrenAreReadWhenFirstAskedFor) {
  const std::span<const uint8_t> data = TResources::Load("nestedsheet");
  TNotedElement::LoadOrder.clear();
  // With no extra arguments, reading is eager. Each parent's Loaded runs before its children's, in
  // document order.
  std::unique_ptr<TComponent> eager = LoadStyleContainer(data);
  EXPECT_EQ(TNotedElement::LoadOrder, (std::vector<std::string>{"panel", "face", "glyph", "plain"}));

  TNotedElement::LoadOrder.clear();
  std::vector<TStyleRecord> records;
  // With ReadWhenNeeded, "panel" keeps its children unread. The loader returns records holding the
  // bytes each such element still has to read.
  std::unique_ptr<TComponent> sheet = LoadStyleContainer(data, nullptr, &records, TElementChildren::ReadWhenNeeded);
  TFmxObject* panel = TopLevel(*sheet, "panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->ChildrenDeferred());
  // A deferred element stays in the loading state, and its Loaded is postponed until its children
  // are read.
  EXPECT_TRUE(panel->IsLoading()); // loaded with its children
  EXPECT_FALSE(TopLevel(*sheet, "plain")->ChildrenDeferred());
  EXPECT_EQ(TNotedElement::LoadOrder, (std::vector<std::string>{"plain"}));
  ASSERT_EQ(records.size(), 2u); // each element's whole record, its children's included
  EXPECT_EQ(records[0].Element, panel);
  // The record lies strictly inside the resource bytes rather than in a copy. The bytes therefore
  // have to outlive the records that point at them.
  EXPECT_TRUE(records[0].Record.data() > data.data() &&
              records[0].Record.data() + records[0].Record.size() < data.data() + data.size());
  // A copy is read from the record, and leaves the element's children unread.
  TStyleCopyCache::Instance().AdoptRecords(static_cast<TFmxObject&>(*sheet), records);
  std::unique_ptr<TFmxObject> copy = TStyleCopyCache::Instance().Take(*panel);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->FindStyleResource("glyph"), nullptr);
  EXPECT_TRUE(panel->ChildrenDeferred());
  // Clearing the cache leaves no records pointing at this sheet, which is destroyed at the end of
  // the test.
  TStyleCopyCache::Instance().Clear();

  // The first question that needs them reads them, the element's own Loaded first.
  TNotedElement::LoadOrder.clear();
  // Searching needs the children, so this search reads them. Panel's postponed Loaded runs before
  // those of "face" and "glyph".
  EXPECT_NE(static_cast<TFmxObject&>(*sheet).FindStyleResource("glyph"), nullptr);
  EXPECT_EQ(TNotedElement::LoadOrder, (std::vector<std::string>{"panel", "face", "glyph"}));
  EXPECT_FALSE(panel->ChildrenDeferred());
  EXPECT_FALSE(panel->IsLoading());
  // Once read, the lazily loaded sheet writes out byte for byte like the eager one.
  EXPECT_EQ(TObjectWriter::WriteRoot(*sheet), TObjectWriter::WriteRoot(*eager));

  // A child added before they are read comes after them.
  std::unique_ptr<TComponent> again = LoadStyleContainer(data, nullptr, nullptr, TElementChildren::ReadWhenNeeded);
  TFmxObject* panelAgain = TopLevel(*again, "panel");
  // AddObject on an element whose children are still unread ends with the read children ahead of
  // the added one. The order below shows "face" first.
  panelAgain->AddObject(Noted("added"));
  ASSERT_EQ(panelAgain->ChildrenCount(), 2);
  EXPECT_EQ(panelAgain->Children(0)->StyleName(), "face");
  EXPECT_EQ(panelAgain->Children(1)->StyleName(), "added");
}

TEST_F(StyleManagerTest, ChildrenAreReadAtOnceWhereTheStreamBreaksAmongThemOrItsBytesDoNotLast) {
  const std::span<const uint8_t> cut = TResources::Load("nestedcutsheet");
  // "passing" is a copy in a vector owned by the test, not the registered resource bytes. The loop
  // checks that children are read at once for both the cut stream and this copy.
  const std::vector<uint8_t> passing(TResources::Load("nestedsheet").begin(), TResources::Load("nestedsheet").end());
  for (std::span<const uint8_t> data : {cut, std::span<const uint8_t>(passing)}) {
    std::unique_ptr<TComponent> eager = LoadStyleContainer(data);
    std::unique_ptr<TComponent> sheet = LoadStyleContainer(data, nullptr, nullptr, TElementChildren::ReadWhenNeeded);
    TFmxObject* panel = TopLevel(*sheet, "panel");
    ASSERT_NE(panel, nullptr);
    // In neither case does the element keep its children deferred. Even from the cut stream,
    // "face" is read, and the result matches eager reading.
    EXPECT_FALSE(panel->ChildrenDeferred());
    ASSERT_EQ(panel->ChildrenCount(), 1);
    EXPECT_EQ(panel->Children(0)->StyleName(), "face");
    EXPECT_EQ(TObjectWriter::WriteRoot(*sheet), TObjectWriter::WriteRoot(*eager));
  }
}

TEST_F(StyleManagerTest, AStyleBookAnnouncesItsSheet) {
  TStyleBook book;
  // SetResource reads the named resource into the book and announces the new sheet, as the
  // Announced check below shows.
  book.SetResource("macsheet");
  ASSERT_NE(book.GetStyle(), nullptr);
  EXPECT_NE(TStyleManager::FindStyleDescriptor(book.GetStyle()), nullptr);
  EXPECT_EQ(Announced, (std::vector<TFmxObject*>{book.GetStyle()}));
  // Loading the Windows-target sheet into the book throws EFilerError.
  EXPECT_THROW(book.SetResource("winsheet"), EFilerError);
}

} // namespace
} // namespace Fmx
