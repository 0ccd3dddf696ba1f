#include "platform/rtl/SysUtils.h"
#include "tests/support/TestObjects.h"

#include <gtest/gtest.h>

namespace Fmx {
namespace {

// Counts its own destructions.
struct TCounted : TComponent {
  int* Destroyed;
  TCounted(TComponent* owner, int* destroyed) : TComponent(owner), Destroyed(destroyed) {}
  ~TCounted() override { ++*Destroyed; }
};

TEST(Component, OwnerFreesWhatItHoldsAndForgetsWhatOthersHold) {
  int destroyed = 0;
  auto owner = std::make_unique<TTestNode>();
  owner->Adopt(std::make_unique<TCounted>(owner.get(), &destroyed));
  // Owned as a name, held by a child tree of another object.
  auto other = std::make_unique<TTestNode>();
  auto named = std::make_unique<TTestNode>(owner.get());
  named->SetName("Named");
  TTestNode* namedPtr = named.get();
  other->AddChild(std::move(named));
  EXPECT_EQ(owner->ComponentCount(), 2);
  EXPECT_EQ(owner->FindComponent("NAMED"), namedPtr);

  owner.reset();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(namedPtr->Owner(), nullptr);
  other.reset(); // frees the named node through its holder, without touching the dead owner
}

TEST(Component, NamesAreUniqueAmongTheOwnersComponents) {
  TTestNode owner;
  auto a = std::make_unique<TTestNode>(&owner);
  auto b = std::make_unique<TTestNode>(&owner);
  a->SetName("Edit1");
  try {
    b->SetName("EDIT1");
    FAIL();
  } catch (const EComponentError& e) {
    EXPECT_STREQ(e.what(), "A component named EDIT1 already exists");
  }
  a->SetName("edit1"); // renaming itself in another case is allowed
  EXPECT_EQ(a->Name(), "edit1");
  b.reset();
  EXPECT_EQ(owner.ComponentCount(), 1) << "a freed component leaves its owner's list";
}

TEST(Collection, AddDeleteAndAssign) {
  TCollection source(nullptr, TTestItem::StaticClass());
  static_cast<TTestItem*>(source.Add())->FScale = 2;
  static_cast<TTestItem*>(source.Add())->FCaption = std::string(1, 'b'); // GCC 12 warns falsely on = "b"
  TCollection copy(nullptr, TTestItem::StaticClass());
  copy.Add();
  copy.Assign(&source);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.ItemAs<TTestItem>(0)->FScale, 2);
  EXPECT_EQ(copy.ItemAs<TTestItem>(1)->FCaption, "b");
  EXPECT_EQ(copy.Items(1)->Index(), 1);
  copy.Delete(0);
  EXPECT_EQ(copy.ItemAs<TTestItem>(0)->FCaption, "b");
  EXPECT_THROW(copy.Items(5), EListError);
}

} // namespace
} // namespace Fmx
