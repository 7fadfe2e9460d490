// libFuzzer target: arbitrary text as a URL. What parses must print to a text that parses to
// the same URL.
#include <cstdlib>
#include <string>

#include "platform/url/url.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto url = lumora::Url::parse(text);
  if (!url) return 0;
  auto again = lumora::Url::parse(url->absoluteString());
  if (!again || again->absoluteString() != url->absoluteString()) std::abort();
  return 0;
}
