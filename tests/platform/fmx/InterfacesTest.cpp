// Counted interfaces and the platform-service registry.

#include "platform/fmx/PlatformServices.h"
#include "platform/rtl/Interfaces.h"

#include <gtest/gtest.h>

namespace Fmx {
namespace {

// Virtual inheritance from IInterface gives a class that implements several interfaces one shared
// IInterface base.
class IGreeter : public virtual IInterface {
  FMX_INTERFACE_ID("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}")
  virtual std::string Greet() = 0;
};

class ICounter : public virtual IInterface {
  FMX_INTERFACE_ID("{11111111-2222-3333-4444-555555555555}")
  virtual int Next() = 0;
};

// Implements both interfaces and records its destruction.
class TGreeter : public TInterfacedObject, public IGreeter, public ICounter {
public:
  // The flag must outlive the object, since the destructor writes through it.
  explicit TGreeter(bool* destroyed, std::string text = "hello") : FDestroyed(destroyed), FText(std::move(text)) {}
  ~TGreeter() override { *FDestroyed = true; }
  bool QueryInterface(const TGUID& iid, void** obj) override {
    // Each interface is tried in turn; anything else, IInterface included, falls to the base
    // class.
    return GetInterface<IGreeter>(this, iid, obj) || GetInterface<ICounter>(this, iid, obj) ||
           TInterfacedObject::QueryInterface(iid, obj);
  }
  std::string Greet() override { return FText; }
  // Pre-increment, so the first call returns 1.
  int Next() override { return ++FCount; }

private:
  bool* FDestroyed;
  std::string FText;
  int FCount = 0;
};

TEST(GUIDTest, ParsesAndPrintsTheBracedForm) {
  constexpr TGUID g = TGUID::FromString("{26C42398-9AFC-4D09-9541-9C71E769FC35}");
  // Checked at compile time: D4[0] is the first byte of the fourth group and D4[7] the last byte
  // of the fifth.
  static_assert(g.D1 == 0x26C42398 && g.D2 == 0x9AFC && g.D3 == 0x4D09 && g.D4[0] == 0x95 && g.D4[7] == 0x35);
  EXPECT_EQ(g.ToString(), "{26C42398-9AFC-4D09-9541-9C71E769FC35}");
  // Lower-case hex parses to the same value.
  EXPECT_EQ(TGUID::FromString("{26c42398-9afc-4d09-9541-9c71e769fc35}"), g);
  // Rejected cases: empty text, missing braces, a non-hex digit and a wrong separator.
  for (const char* bad : {"", "26C42398-9AFC-4D09-9541-9C71E769FC35", "{26C42398-9AFC-4D09-9541-9C71E769FC3G}",
                          "{26C42398+9AFC-4D09-9541-9C71E769FC35}"})
    EXPECT_THROW(TGUID::FromString(bad), EConvertError) << bad;
}

TEST(InterfacedObjectTest, CountStartsAtZeroAndTheLastReleaseFrees) {
  bool destroyed = false;
  auto* obj = new TGreeter(&destroyed);
  // A fresh object has no owner yet; the first counted pointer brings the count to 1.
  EXPECT_EQ(obj->RefCount(), 0);
  {
    TInterfacePtr<IGreeter> greeter(obj);
    EXPECT_EQ(obj->RefCount(), 1);
    // A successful query hands back a new counted reference, bringing the count to 2.
    TInterfacePtr<ICounter> counter = Supports<ICounter>(greeter);
    ASSERT_TRUE(counter);
    EXPECT_EQ(obj->RefCount(), 2);
    EXPECT_EQ(counter->Next(), 1);
    TInterfacePtr<IGreeter> copy = greeter;
    // Moving transfers the reference without counting, so the three holders are greeter, counter
    // and moved.
    TInterfacePtr<IGreeter> moved = std::move(copy);
    EXPECT_FALSE(copy);
    EXPECT_EQ(obj->RefCount(), 3);
    greeter.Reset();
    counter.Reset();
    // moved still holds the last reference, which goes at the end of the block.
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(moved->Greet(), "hello");
  }
  EXPECT_TRUE(destroyed);
}

class IOther : public virtual IInterface {
  FMX_INTERFACE_ID("{99999999-2222-3333-4444-555555555555}")
};

TEST(InterfacedObjectTest, QueryForAnUnimplementedInterfaceAnswersNullAndAddsNothing) {
  bool destroyed = false;
  TInterfacePtr<IGreeter> greeter(new TGreeter(&destroyed));
  EXPECT_FALSE(Supports<IOther>(greeter));
  EXPECT_TRUE(Supports<IInterface>(greeter));
  greeter.Reset();
  // Destruction after the only reset shows the failed query left no extra reference behind.
  EXPECT_TRUE(destroyed);
}

// The registry under test is the process-wide one; each test leaves it empty.
class PlatformServicesTest : public ::testing::Test {
protected:
  // Releasing the registry drops the references it holds, so registered objects are freed between
  // tests.
  void TearDown() override { TPlatformServices::ReleaseCurrent(); }
};

TEST_F(PlatformServicesTest, RefusesADuplicateAndAnswersAfterRemovalAndReRegistration) {
  bool firstGone = false, secondGone = false;
  TPlatformServices& services = TPlatformServices::Current();
  TInterfacePtr<IGreeter> first(new TGreeter(&firstGone, "first"));
  services.AddPlatformService(IGreeter::IID, first);

  TInterfacePtr<IGreeter> second(new TGreeter(&secondGone, "second"));
  try {
    services.AddPlatformService(IGreeter::IID, second);
    FAIL() << "a second registration was accepted";
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "Service {0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0} already registered");
  }
  TInterfacePtr<IGreeter> found;
  ASSERT_TRUE(services.SupportsPlatformService(found));
  EXPECT_EQ(found->Greet(), "first");

  services.RemovePlatformService(IGreeter::IID);
  EXPECT_FALSE(services.SupportsPlatformService(found));
  // A miss also clears the out parameter.
  EXPECT_FALSE(found);
  services.RemovePlatformService(IGreeter::IID); // unknown now: ignored

  services.AddPlatformService(IGreeter::IID, second);
  ASSERT_TRUE(services.SupportsPlatformService(found));
  EXPECT_EQ(found->Greet(), "second");

  // The registry holds counted references: the caller's go, the registered object stays.
  found.Reset();
  second.Reset();
  first.Reset();
  EXPECT_TRUE(firstGone);
  // The registry still holds second after every caller reference has gone, until it is released.
  EXPECT_FALSE(secondGone);
  TPlatformServices::ReleaseCurrent();
  EXPECT_TRUE(secondGone);
}

TEST_F(PlatformServicesTest, DeliversTheServiceAsTheAskedInterfaceOnly) {
  bool gone = false;
  TPlatformServices::Current().AddPlatformService(IGreeter::IID, TInterfacePtr<IGreeter>(new TGreeter(&gone)));
  TInterfacePtr<ICounter> counter;
  // Registered under IGreeter only: asking for ICounter finds no entry, whatever the object implements.
  EXPECT_FALSE(TPlatformServices::Current().SupportsPlatformService(counter));
  TInterfacePtr<IGreeter> greeter;
  EXPECT_TRUE(TPlatformServices::Current().SupportsPlatformService(greeter));
}

} // namespace
} // namespace Fmx
