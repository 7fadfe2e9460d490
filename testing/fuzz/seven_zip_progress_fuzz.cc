// libFuzzer target: arbitrary bytes as a chunk of 7za's progress output. A fraction, when one
// is found, lies between 0 and 1.
#include <cstdlib>
#include <string_view>

#include "app/package/seven_zip_progress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto fraction =
      lumora::sevenZipProgress(std::string_view(reinterpret_cast<const char*>(data), size));
  if (fraction && !(*fraction >= 0.0 && *fraction <= 1.0)) std::abort();
  return 0;
}
