// Lenient loading of arbitrary bytes as a style container.
#include "platform/rtl/ClassRegistry.h"
#include "stream/StyleContainer.h"
#include "tests/support/TestObjects.h"

// The static's initializer registers the test classes once per process, before the first input is
// loaded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    Fmx::RegisterClasses({Fmx::TTestNode::StaticClass(), Fmx::TTestForm::StaticClass()});
    return true;
  }();
  (void)registered;
  try {
    Fmx::TReadStats stats;
    // Stats are gathered only to run that path; any framework exception counts as an accepted
    // outcome.
    Fmx::LoadStyleContainer({data, size}, &stats);
  } catch (const Fmx::Exception&) {
  }
  return 0;
}
