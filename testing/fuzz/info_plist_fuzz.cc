// libFuzzer target: arbitrary bytes as a bundle's Info.plist (XML or binary). Nothing may
// crash or exhaust the stack, whatever the nesting.
#include <string_view>

#include "platform/bundle/bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)lumora::parsePropertyListStrings(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
