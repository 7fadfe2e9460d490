// libFuzzer target: arbitrary bytes as a latest-version answer. Whatever decodes must encode to
// a document that decodes to the same response.
#include <cstdlib>
#include <string_view>

#include "app/network/get_latest_response_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto decoded = lumora::decodeGetLatestResponse(text);
  if (!decoded) return 0;
  auto again = lumora::decodeGetLatestResponse(lumora::encodeGetLatestResponse(*decoded));
  if (!again || lumora::toString(*again) != lumora::toString(*decoded)) std::abort();
  return 0;
}
