// Strict reading of arbitrary bytes into the test classes: a framework error or a result,
// never a crash, a hang or unbounded memory.
#include "platform/rtl/ClassRegistry.h"
#include "stream/ObjectReader.h"
#include "tests/support/TestObjects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    Fmx::RegisterClasses({Fmx::TTestNode::StaticClass(), Fmx::TTestForm::StaticClass()});
    return true;
  }();
  (void)registered;
  std::span<const uint8_t> bytes(data, size);
  try {
    Fmx::TObjectReader(bytes, Fmx::TReadMode::Strict).ReadComponent();
  } catch (const Fmx::Exception&) {
  }
  try {
    Fmx::TTestForm form;
    Fmx::TObjectReader(bytes, Fmx::TReadMode::Strict).ReadRootComponent(form);
  } catch (const Fmx::Exception&) {
  }
  return 0;
}
