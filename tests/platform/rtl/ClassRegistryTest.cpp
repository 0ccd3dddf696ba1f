/*
 * Tests the registry that maps class names, ignoring case, to classes. Registering a class also
 * registers its ancestors down to TPersistent, and registering it again adds nothing. Another
 * class under a taken name throws EFilerError and leaves the first in place. FindClass on an
 * unknown name throws EClassNotFound, and a list registers in order up to its first failure. Each
 * test holds a TClassRegistry::TScope for its whole body, and some clear the registry first so
 * that counts start from nothing.
 */
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/TestObjects.h"

#include <gtest/gtest.h>

namespace Fmx {
namespace {

// Another class that claims the name of a registered one.
class TTestNodeImpostor : public TPersistent {
  FMX_CLASS(TTestNodeImpostor, TPersistent)
};

} // namespace
} // namespace Fmx

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {
namespace {

FMX_IMPLEMENT_CLASS(TTestNodeImpostor)

TEST(ClassRegistry, NamesIgnoreCaseAndAncestorsComeAlong) {
  TClassRegistry::TScope scope;
  // With the registry emptied, the count below holds only what this one registration brought in.
  TClassRegistry::Instance().Clear();
  RegisterFmxClasses({TTestForm::StaticClass()});
  EXPECT_EQ(GetClass("ttestform"), TTestForm::StaticClass());
  EXPECT_EQ(GetClass("TTESTNODE"), TTestNode::StaticClass());
  EXPECT_EQ(GetClass("TComponent"), TComponent::StaticClass());
  EXPECT_EQ(GetClass("TPersistent"), TPersistent::StaticClass());
  EXPECT_EQ(GetClass("TObject"), nullptr) << "registration stops at TPersistent";
  // Four: TTestForm, TTestNode, TComponent and TPersistent, as the lookups above show.
  EXPECT_EQ(TClassRegistry::Instance().Count(), 4u);

  // Both classes are already present under their own names, so neither counts as a clash or adds
  // an entry.
  RegisterFmxClasses({TTestForm::StaticClass(), TTestNode::StaticClass()});
  EXPECT_EQ(TClassRegistry::Instance().Count(), 4u) << "registering again does nothing";
}

TEST(ClassRegistry, AnotherClassUnderATakenNameFails) {
  TClassRegistry::TScope scope;
  RegisterClass(TTestNode::StaticClass());
  // A class whose name clashes, ignoring case, with a registered one.
  TClass clash("TTESTNODE", TPersistent::StaticClass(), nullptr);
  try {
    RegisterClass(&clash);
    FAIL() << "expected a duplicate-class error";
  } catch (const EFilerError& e) {
    EXPECT_STREQ(e.what(), "A class named TTESTNODE already exists");
  }
  // The refused class does not replace the one already under the name.
  EXPECT_EQ(GetClass("TTestNode"), TTestNode::StaticClass());
}

TEST(ClassRegistry, FindFailsWithTheFrameworkMessage) {
  TClassRegistry::TScope scope;
  try {
    // Unlike GetClass, which answers nullptr, FindClass throws for a missing name.
    FindClass("TNoSuchThing");
    FAIL();
  } catch (const EClassNotFound& e) {
    EXPECT_STREQ(e.what(), "Class TNoSuchThing not found");
  }
}

TEST(ClassRegistry, ListIsRegisteredInOrder) {
  TClassRegistry::TScope scope;
  TClassRegistry::Instance().Clear();
  // The impostor's own name is taken here, so the second entry of the list below is refused.
  RegisterClass(TTestNodeImpostor::StaticClass());
  // The second class of the list fails; the first is registered by then.
  TClass clash("TTestNodeImpostor", TPersistent::StaticClass(), nullptr);
  EXPECT_THROW(RegisterFmxClasses({TTestNode::StaticClass(), &clash, TTestForm::StaticClass()}), EFilerError);
  // The first class was registered before the failure, and the third was never reached.
  EXPECT_NE(GetClass("TTestNode"), nullptr);
  EXPECT_EQ(GetClass("TTestForm"), nullptr);
}

} // namespace
} // namespace Fmx
