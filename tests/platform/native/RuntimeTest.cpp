// The message-dispatch runtime: selectors, method tables, exchange and sending.

#include "platform/native/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Native;

namespace {

std::vector<std::string> Calls;
NSRect LastRect;

void DrawA(TId, TSel, NSRect r) {
  Calls.push_back("A");
  LastRect = r;
}
void DrawB(TId, TSel cmd, NSRect) {
  Calls.push_back(std::string("B via ") + sel_getName(cmd));
}
int Answer(TId, TSel, int x) {
  return x * 2;
}

class TThing : public TNativeObject {
public:
  using TNativeObject::TNativeObject;
};

class RuntimeTest : public ::testing::Test {
protected:
  void SetUp() override {
    Calls.clear();
    // Each test gets classes of its own: the runtime never forgets a class.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    Base = RegisterClass(("Base_" + name).c_str(), nullptr);
    Derived = RegisterClass(("Derived_" + name).c_str(), Base);
    class_addMethod(Base, Draw, &DrawA, Types);
  }
  static constexpr const char* Types = "v@:{NSRect={NSPoint=ff}{NSSize=ff}}";
  TSel Draw = sel_getUid("drawRect:");
  TSel Saved = sel_getUid("drawRectSaved:");
  TClass* Base = nullptr;
  TClass* Derived = nullptr;
};

} // namespace

TEST_F(RuntimeTest, SelectorsAreInternedByName) {
  EXPECT_EQ(sel_getUid("drawRect:"), Draw);
  EXPECT_NE(sel_getUid("drawRect"), Draw);
  EXPECT_STREQ(sel_getName(Draw), "drawRect:");
}

TEST_F(RuntimeTest, AddMethodRefusesOnlyWhatTheClassItselfHas) {
  // Already on Base itself: refused, and the old implementation stays.
  EXPECT_FALSE(class_addMethod(Base, Draw, &DrawB, Types));
  EXPECT_EQ(method_getImplementation(class_getInstanceMethod(Base, Draw)),
            reinterpret_cast<TImp>(&DrawA));
  // Inherited by Derived: found through the superclass, and overridable.
  EXPECT_EQ(class_getInstanceMethod(Derived, Draw), class_getInstanceMethod(Base, Draw));
  EXPECT_TRUE(class_addMethod(Derived, Draw, &DrawB, Types));
  EXPECT_NE(class_getInstanceMethod(Derived, Draw), class_getInstanceMethod(Base, Draw));

  TThing base(Base), derived(Derived);
  objc_msgSend<void, NSRect>(&base, Draw, NSRect{});
  objc_msgSend<void, NSRect>(&derived, Draw, NSRect{});
  EXPECT_EQ(Calls, (std::vector<std::string>{"A", "B via drawRect:"}));
  EXPECT_EQ(class_getInstanceMethod(Derived, sel_getUid("noSuchMethod:")), nullptr);
}

TEST_F(RuntimeTest, ExchangeChangesEveryInstanceAndKeepsTheOldUnderTheAddedSelector) {
  TThing first(Derived), second(Derived);
  ASSERT_TRUE(class_addMethod(Derived, Saved, &DrawB, Types));
  method_exchangeImplementations(class_getInstanceMethod(Derived, Draw),
                                 class_getInstanceMethod(Derived, Saved));
  // Derived inherited drawRect: from Base, so the exchange reached Base's method: the runtime
  // exchanges the methods it is given, wherever they live.
  TThing base(Base);
  objc_msgSend<void, NSRect>(&first, Draw, MakeRect(1, 2, 3, 4));
  objc_msgSend<void, NSRect>(&second, Draw, NSRect{});
  objc_msgSend<void, NSRect>(&base, Draw, NSRect{});
  objc_msgSend<void, NSRect>(&first, Saved, MakeRect(5, 6, 7, 8));
  EXPECT_EQ(Calls, (std::vector<std::string>{
                       "B via drawRect:", "B via drawRect:", "B via drawRect:", "A"}));
  EXPECT_EQ(LastRect, MakeRect(5, 6, 7, 8));
  EXPECT_STREQ(method_getTypeEncoding(class_getInstanceMethod(Derived, Draw)), Types);
}

TEST_F(RuntimeTest, SendsAreCheckedAgainstTheMethod) {
  TThing thing(Derived);
  class_addMethod(Base, sel_getUid("answer:"), &Answer, "i@:i");
  EXPECT_EQ((objc_msgSend<int, int>(&thing, sel_getUid("answer:"), 21)), 42);
  // Nil answers zero; an unknown selector and a wrong signature are errors, not calls.
  EXPECT_EQ((objc_msgSend<int, int>(nullptr, sel_getUid("answer:"), 21)), 0);
  EXPECT_THROW((objc_msgSend<void, NSRect>(&thing, sel_getUid("unknown:"), NSRect{})),
               EMessageError);
  EXPECT_THROW((objc_msgSend<void, float>(&thing, Draw, 1.0f)), EMessageError);
  EXPECT_TRUE(Calls.empty());
  // An encoding that contradicts the implementation is refused when the method is added.
  EXPECT_THROW(class_addMethod(Derived, Saved, &DrawA, "v@:"), EMessageError);
  EXPECT_EQ(class_getInstanceMethod(Derived, Saved), nullptr);
}

TEST_F(RuntimeTest, ClassesAreRegisteredOnce) {
  EXPECT_EQ(objc_getClass(class_getName(Derived)), Derived);
  EXPECT_EQ(class_getSuperclass(Derived), Base);
  EXPECT_EQ(RegisterClass(class_getName(Derived), Base), Derived);
  EXPECT_THROW(RegisterClass(class_getName(Derived), nullptr), EMessageError);
  TThing thing(Derived);
  EXPECT_EQ(object_getClass(&thing), Derived);
  EXPECT_EQ(object_getClass(nullptr), nullptr);
}
